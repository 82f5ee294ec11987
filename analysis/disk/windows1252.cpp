/*
 * Maps between Windows-1252 bytes and Unicode. Bytes below 0x80 and from 0xA0 keep their own
 * number. Bytes 0x80 to 0x9F go through kHighControls, looked up by index when reading and
 * searched in order when writing.
 */
#include "disk/windows1252.h"

#include <array>
#include <cstddef>
#include <utility>

#include "circuit/utf8_text.h"

namespace volterna {
namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is
// Latin-1, the byte's own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kByteOrderMark = 0xFEFF;

// The byte of `character`, or -1 where the code page has none.
int ByteOf(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<int>(character);
  }
  // A character at index i of the table is byte 0x80 + i; the search runs over all 32 entries.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) return 0x80 + static_cast<int>(i);
  }
  return -1;
}

}  // namespace

char32_t Windows1252Character(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

bool HeldByWindows1252(char32_t character) {
  return character == kByteOrderMark || ByteOf(character) >= 0;
}

void AppendWindows1252(std::string& bytes, char32_t character) {
  // U+FEFF is dropped before the lookup, which would find no byte for it and write "?".
  if (character == kByteOrderMark) return;
  const int byte = ByteOf(character);
  bytes += byte >= 0 ? static_cast<char>(byte) : '?';
}

std::string FromWindows1252(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    AppendUtf8(text, Windows1252Character(static_cast<unsigned char>(byte)));
  }
  return text;
}

std::string ToWindows1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t p = 0; p < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[p]);
    // ASCII bytes are copied without decoding. Any other byte goes through NextUtf8Character, so a
    // malformed byte becomes U+FFFD, which has no byte and is written as "?".
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
      ++p;
      continue;
    }
    const auto [c, length] = NextUtf8Character(utf8, p);
    AppendWindows1252(bytes, c);
    p += length;
  }
  return bytes;
}

}  // namespace volterna
