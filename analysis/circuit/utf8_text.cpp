/*
 * Encodes and decodes UTF-8 one code point at a time. The decoder also returns each character's
 * byte length, so a caller can step through a text with it.
 */
#include "circuit/utf8_text.h"

namespace volterna {

void AppendUtf8(std::string& utf8, char32_t character) {
  if (character < 0x80) {
    utf8 += static_cast<char>(character);
  } else if (character < 0x800) {
    utf8 += static_cast<char>(0xC0 | (character >> 6));
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (character >> 12));
    utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (character >> 18));
    utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (character & 0x3F));
  }
}

std::pair<char32_t, std::size_t> NextUtf8Character(std::string_view utf8, std::size_t p) {
  const auto lead = static_cast<unsigned char>(utf8[p]);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A lone continuation byte, or a lead whose sequence would run past the end of the text, moves
  // on by one byte only.
  if (length == 1 || p + length > utf8.size()) return {0xFFFD, 1};
  // Keeps the lead byte's low 7 - length bits: lead 0xC3 masks to 3, continuation 0xA9 adds 0x29,
  // and (3 << 6) | 0x29 gives U+00E9.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(utf8[p + i]) & 0x3F);
  }
  return {c, length};
}

}  // namespace volterna
