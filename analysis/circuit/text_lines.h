#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace volterna {

// The lines of a text. CR LF, a lone CR and a lone LF each end a line; a
// last line without a line end still counts, an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text of `line` (from 1) of `lines`; empty for a line they do not have.
std::string_view LineText(const std::vector<std::string_view>& lines, int line);

// Characters (UTF-8 code points) in a text.
int CharacterCount(std::string_view text);

// One line's characters by their columns (from 0), as the reader counts them.
class LineCharacters {
 public:
  explicit LineCharacters(std::string_view line);
  int Size() const { return static_cast<int>(starts_.size()) - 1; }
  // The text of the columns [begin, end).
  std::string_view Text(int begin, int end) const;
  // A blank or a tab, which numbers and fields may hold around them.
  bool IsBlank(int column) const;
  bool Is(int column, char c) const;
  // [begin, end) without the blanks at either end; empty at `begin` when it
  // holds nothing else.
  std::pair<int, int> Trimmed(int begin, int end) const;

 private:
  std::string_view line_;
  // Where each character starts, and the line's end.
  std::vector<std::size_t> starts_;
};

}  // namespace volterna
