#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace volterna {

// A circuit carried by a link: BASE#qarku=DATA or BASE#qarku=DATA&emri=NAME.
// DATA is the zlib stream (RFC 1950) of the field's text (UTF-8, lines ended
// by "\n") in base64url without padding; NAME the circuit file's name,
// percent-encoded. All of it stands after the "#", which a browser never
// sends to a server. Each platform compresses and inflates with its own
// zlib; the rest of the rule is here.

// The most bytes of text a link carries: a circuit of the calculation's
// capacity with a long description needs a few kilobytes; the limit keeps
// a crafted link from making the page inflate without end.
inline constexpr std::size_t kLinkTextLimit = 65536;

// The most bytes of a zlib stream of kLinkTextLimit bytes of text: even text
// that does not compress grows by less than this.
inline constexpr std::size_t kLinkStreamLimit = kLinkTextLimit + kLinkTextLimit / 64 + 64;

// The longest file name a link carries, in bytes, as most file systems allow.
inline constexpr std::size_t kLinkNameLimit = 255;

// Links longer than this may be cut or refused in a chat message.
inline constexpr std::size_t kChatLinkLength = 2000;

// Why `base` cannot begin a link, or nothing: it must be an http:// or
// https:// address and hold no "#", which would end it before the circuit.
std::optional<std::string> LinkBaseRefusal(std::string_view base);

// Why the field's text `text` cannot go into a link (it is over
// kLinkTextLimit), or nothing.
std::optional<std::string> LinkTextRefusal(std::string_view text);

// The link to a circuit: `base`, then the fragment for the zlib stream
// `stream` and the file name `name` (UTF-8). A name that no link carries
// (empty, over kLinkNameLimit bytes, not UTF-8, or holding a control
// character) is left out, and the page names the circuit as it names an
// unnamed one.
std::string CircuitLink(std::string_view base, std::string_view stream, std::string_view name);

// The note for a link over kChatLinkLength characters (UTF-8; it opens all
// the same), or nothing.
std::optional<std::string> LongLinkNote(std::string_view link);

// What an address's fragment (after "#", without it) carries.
struct CircuitFragment {
  // Whether it is a circuit's at all ("qarku=..."); any other is left alone.
  bool carriesCircuit = false;
  // Why the circuit cannot be read from it, or empty.
  std::string fault;
  // The zlib stream, and the file's name (UTF-8; empty when it names none).
  std::string stream;
  std::string name;
};
CircuitFragment ReadCircuitFragment(std::string_view fragment);

// The field's text that the inflated stream of a link gives, or why there is
// none. `inflated` is nothing when the stream could not be inflated; its
// inflation may stop one byte past kLinkTextLimit, which says enough.
struct LinkedText {
  std::string text;
  std::string fault;
};
LinkedText ReadLinkedText(const std::optional<std::string>& inflated);

}  // namespace volterna
