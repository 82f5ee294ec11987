/*
 * Builds and reads the link fragment that carries a circuit's compressed text and an optional file
 * name. CircuitLink appends the base64url stream, and the percent-encoded name when that name
 * qualifies. ReadCircuitFragment splits a fragment the same way, limits the encoded length and
 * decodes both parts, and ReadLinkedText then checks the inflated text's size and UTF-8. The
 * refusal and note functions return a message for the user, or nothing.
 */
#include "link/circuit_link.h"

#include <algorithm>

#include "link/base64url.h"
#include "link/percent_encoding.h"
#include "link/well_formed_utf8.h"

namespace volterna {
namespace {

// The data follows the circuit field; the name field, with its leading "&", can only follow the
// data.
constexpr std::string_view kCircuitField = "qarku=";
constexpr std::string_view kNameField = "&emri=";

std::string Unreadable() {
  return "Lidhja nuk hapet: qarku në të është i dëmtuar ose i cunguar.";
}

std::string TooLong() {
  return "Lidhja nuk hapet: qarku në të është më i gjatë se " + std::to_string(kLinkTextLimit) +
         " bajt.";
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::equal(start.begin(), start.end(), text.begin(), [](char a, char b) {
           // Only the text's character is lowered, so `start` must already be in lower case.
           return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
         });
}

bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // C0 controls and DEL are refused; bytes from 0x80 up, which carry UTF-8's non-ASCII
    // characters, pass.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

// Whether a link carries `name`: a file's name to show and save under.
bool IsCarriedName(std::string_view name) {
  return !name.empty() && name.size() <= kLinkNameLimit && IsWellFormedUtf8(name) &&
         !HoldsControlCharacter(name);
}

// The file name a fragment's NAME stands for, or nothing when a link
// carries no such name.
std::optional<std::string> NameOf(std::string_view encoded) {
  std::optional<std::string> name = PercentDecoded(encoded);
  if (!name || !IsCarriedName(*name)) return std::nullopt;
  return name;
}

// How many characters a UTF-8 text holds: its bytes that begin one.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

std::optional<std::string> LinkBaseRefusal(std::string_view base) {
  const bool web = (StartsWithNoCase(base, "http://") && base.size() > 7) ||
                   (StartsWithNoCase(base, "https://") && base.size() > 8);
  if (!web) {
    return "Adresa e lidhjes duhet të fillojë me http:// ose https://: " + std::string(base);
  }
  if (base.find('#') != std::string_view::npos) {
    return "Adresa e lidhjes nuk mund të mbajë '#': " + std::string(base);
  }
  return std::nullopt;
}

std::optional<std::string> LinkTextRefusal(std::string_view text) {
  if (text.size() <= kLinkTextLimit) return std::nullopt;
  return "Qarku është më i gjatë se " + std::to_string(kLinkTextLimit) +
         " bajt që mban një lidhje.";
}

std::string CircuitLink(std::string_view base, std::string_view stream, std::string_view name) {
  std::string link(base);
  link.append("#").append(kCircuitField).append(Base64UrlEncoded(stream));
  if (IsCarriedName(name)) link.append(kNameField).append(PercentEncoded(name));
  return link;
}

std::optional<std::string> LongLinkNote(std::string_view link) {
  const std::size_t length = CharacterCount(link);
  // The length counts characters, not bytes, and a link of exactly kChatLinkLength characters gets
  // no note.
  if (length <= kChatLinkLength) return std::nullopt;
  return "Lidhja ka " + std::to_string(length) + " shenja, më shumë se " +
         std::to_string(kChatLinkLength) +
         ": është e gjatë për një mesazh bisede, por hapet njësoj.";
}

CircuitFragment ReadCircuitFragment(std::string_view fragment) {
  // Any other fragment gives carriesCircuit false and no fault, so the caller leaves it alone.
  if (!fragment.starts_with(kCircuitField)) return {};
  CircuitFragment circuit;
  circuit.carriesCircuit = true;
  std::string_view data = fragment.substr(kCircuitField.size());
  const std::size_t nameAt = data.find(kNameField);
  // An empty string means the link names no file; the name turns into nothing only when a NAME is
  // present but not carried, and that makes the whole link unreadable.
  std::optional<std::string> name = std::string();
  if (nameAt != std::string_view::npos) {
    // The base64url alphabet holds no "&", so the first match is where the name field begins.
    name = NameOf(data.substr(nameAt + kNameField.size()));
    data = data.substr(0, nameAt);
  }
  // The encoded length is checked before decoding: (kLinkStreamLimit · 4 + 2) / 3 is the base64url
  // length of kLinkStreamLimit bytes, and 3 bytes, for example, give (12 + 2) / 3 = 4 characters.
  if (data.size() > (kLinkStreamLimit * 4 + 2) / 3) {
    circuit.fault = TooLong();
    return circuit;
  }
  std::optional<std::string> stream = Base64UrlDecoded(data);
  // An empty stream counts as unreadable too.
  if (!stream || stream->empty() || !name) {
    circuit.fault = Unreadable();
    return circuit;
  }
  circuit.stream = std::move(*stream);
  circuit.name = std::move(*name);
  return circuit;
}

LinkedText ReadLinkedText(const std::optional<std::string>& inflated) {
  if (!inflated) return {{}, Unreadable()};
  // Size is checked before UTF-8, so an inflation stopped one byte past the limit, which may cut a
  // character, reports the text as too long rather than unreadable.
  if (inflated->size() > kLinkTextLimit) return {{}, TooLong()};
  if (!IsWellFormedUtf8(*inflated)) return {{}, Unreadable()};
  return {*inflated, {}};
}

}  // namespace volterna
