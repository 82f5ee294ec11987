/*
 * Splits a text at its line ends into views of it, which stay valid only while the text does, and
 * counts its UTF-8 code points.
 */
#include "text_lines.h"

namespace volterna {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Every byte but a continuation byte (10xxxxxx) counts: "é" is two bytes and one count.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace volterna
