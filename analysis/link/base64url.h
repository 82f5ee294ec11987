#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace volterna {

// Base 64 with the URL- and file-name-safe alphabet ("-" and "_" for "+" and
// "/"), without padding: RFC 4648, section 5.

// `bytes` in base64url, no "=" at the end.
std::string Base64UrlEncoded(std::string_view bytes);

// The bytes that `text` encodes, or nothing when it is not base64url as
// Base64UrlEncoded writes it: a character outside the alphabet, padding, a
// length that leaves one character over, or bits set in the last
// character beyond the last byte.
std::optional<std::string> Base64UrlDecoded(std::string_view text);

}  // namespace volterna
