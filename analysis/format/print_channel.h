#pragma once

#include <string_view>

namespace volterna {

// How the lines written since the previous mark belong together on a paged
// medium: a table's row (its lines stay on one page), a heading (stays on
// the page of the group after it), or a table's column headings (a heading
// that a page continuing the table repeats at its top).
enum class LineGroup { Row, Heading, ColumnHeadings };

// How an entry of a matrix stands out in a step of an elimination: the
// step's pivot, an entry the step changed, or one it kept as it was. Every
// other text is unmarked.
enum class Mark { None, Kept, Changed, Pivot };

// One of the two print channels of a report: the window's printed text or
// the results file. Print columns are counted by the caller; a channel only
// renders what it is given. Texts are UTF-8 and never hold a line break.
class PrintChannel {
 public:
  virtual ~PrintChannel() = default;
  virtual void WriteText(std::string_view text) = 0;
  // A text with its mark; a channel that shows no marks writes it plainly.
  virtual void WriteMarkedText(std::string_view text, Mark) { WriteText(text); }
  // `count` blanks that bring the print column to `toColumn` (a tab or a
  // zone move). A file writes the blanks; a window in a proportional font
  // may instead place the next text at that column.
  virtual void WriteBlanks(int count, int toColumn) = 0;
  virtual void EndLine() = 0;
  // Marks, after a line end, where a paged medium may turn the page. The
  // results file and the window have no pages and ignore it.
  virtual void EndGroup(LineGroup) {}
};

// A channel that prints nowhere: it stands in for a window where there is
// none, or for a results file that could not be created.
class NoChannel final : public PrintChannel {
 public:
  void WriteText(std::string_view) override {}
  void WriteBlanks(int, int) override {}
  void EndLine() override {}
};

}  // namespace volterna
