/*
 * Converts text to and from percent-encoding. PercentEncoded keeps the bytes StaysAsItIs accepts
 * and writes every other byte as "%" and two upper-case hexadecimal digits. PercentDecoded turns
 * each such triple back into its byte, and refuses the whole text when any escape is malformed.
 */
#include "link/percent_encoding.h"

namespace volterna {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool StaysAsItIs(char c) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

// The value of a hexadecimal digit, either case, or -1.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    if (StaysAsItIs(c)) {
      encoded += c;
      continue;
    }
    // Cast to unsigned so that a byte above 0x7F gives two table indices from 0 to 15 rather than
    // a negative value: "é", bytes C3 A9, becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    encoded += '%';
    encoded += kHexDigits[byte >> 4];
    encoded += kHexDigits[byte & 0xF];
  }
  return encoded;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      bytes += text[i];
      continue;
    }
    // Each digit is checked against the end of the text first, so a trailing "%" or "%4" gives -1
    // and fails, while "%4a" gives 4 * 16 + 10 = 74, the byte 'J'.
    const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return bytes;
}

}  // namespace volterna
