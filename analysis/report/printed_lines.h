#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "format/print_channel.h"

namespace volterna {

// One item of a printed line: a text, or blanks that bring the print column
// to a column (a tab or a zone move). A layout in a proportional font places
// each text where the window would.
struct PrintedItem {
  std::string text;  // UTF-8; empty for blanks
  int blanks = 0;
  int toColumn = 0;
  Mark mark = Mark::None;

  bool operator==(const PrintedItem&) const = default;
};
using PrintedLine = std::vector<PrintedItem>;

// Lines that a page keeps together; a heading also keeps to the page of the
// group after it. A table's column headings are repeated at the top of a
// page that continues the table, up to the next heading.
struct PrintedGroup {
  std::vector<PrintedLine> lines;
  bool keepWithNext = false;
  bool columnHeadings = false;
};

// A print channel that keeps what it is given as lines in groups, for a
// layout on pages.
class PrintedLines : public PrintChannel {
 public:
  void WriteText(std::string_view text) override;
  void WriteMarkedText(std::string_view text, Mark mark) override;
  void WriteBlanks(int count, int toColumn) override;
  void EndLine() override;
  void EndGroup(LineGroup group) override;

  // The groups so far. Lines after the last mark, an open line among them,
  // are a group each.
  std::vector<PrintedGroup> Groups() const;

 private:
  std::vector<PrintedGroup> groups_;
  std::vector<PrintedLine> ungrouped_;
  PrintedLine open_;
  bool line_open_ = false;
};

// A printed line as a file holds it: its texts with the blanks between them.
std::string PlainText(const PrintedLine& line);

}  // namespace volterna
