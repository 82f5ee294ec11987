/*
 * Converts between the fields' UTF-16 text and the core's UTF-8. Surrogate pairs are joined into
 * one code point going to UTF-8, and code points above U+FFFF are split into pairs coming back.
 */
#include "field/utf16_text.h"

#include "circuit/utf8_text.h"

namespace volterna {
namespace {

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c < 0xDC00; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c < 0xE000; }

}  // namespace

std::string Utf8Of(std::u16string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and ++i skips the low half.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = 0xFFFD;
    }
    AppendUtf8(utf8, code);
  }
  return utf8;
}

std::u16string Utf16Of(std::string_view utf8) {
  std::u16string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [code, length] = NextUtf8Character(utf8, i);
    i += length;
    if (code < 0x10000) {
      text += static_cast<char16_t>(code);
    } else {
      // U+1F600 splits back into 0xD800 + 0x3D and 0xDC00 + 0x200.
      text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
  }
  return text;
}

}  // namespace volterna
