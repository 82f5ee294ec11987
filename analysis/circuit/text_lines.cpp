/*
 * Splits circuit-file text into lines and converts between UTF-8 byte offsets and character
 * columns. The views that SplitLines returns point into the caller's text, so they must not
 * outlive it. LineCharacters records where each character starts so that a column range maps to a
 * byte substring.
 */
#include "circuit/text_lines.h"

namespace volterna {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      // A CR LF pair counts as one break, so "a\r\nb" gives two lines while "a\n\nb" gives three,
      // with an empty one in the middle.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      start = i;
    } else {
      ++i;
    }
  }
  // A last line without a break still counts; text ending in a break adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view LineText(const std::vector<std::string_view>& lines, int line) {
  if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return {};
  return lines[static_cast<std::size_t>(line) - 1];
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Counts every byte except UTF-8 continuation bytes, which have the form 10xxxxxx.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

LineCharacters::LineCharacters(std::string_view line) : line_(line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts_.push_back(i);
  }
  // This sentinel lets Text accept an end equal to the character count.
  starts_.push_back(line.size());
}

std::string_view LineCharacters::Text(int begin, int end) const {
  // begin and end must lie between 0 and the character count, with end not before begin.
  const std::size_t from = starts_[static_cast<std::size_t>(begin)];
  return line_.substr(from, starts_[static_cast<std::size_t>(end)] - from);
}

bool LineCharacters::IsBlank(int column) const { return Is(column, ' ') || Is(column, '\t'); }

bool LineCharacters::Is(int column, char c) const {
  return line_[starts_[static_cast<std::size_t>(column)]] == c;
}

std::pair<int, int> LineCharacters::Trimmed(int begin, int end) const {
  while (begin < end && IsBlank(begin)) ++begin;
  while (end > begin && IsBlank(end - 1)) --end;
  return {begin, end};
}

}  // namespace volterna
