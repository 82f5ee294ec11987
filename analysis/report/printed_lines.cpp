/*
 * Collects printed items into lines and lines into groups for page layout. Items build up in the
 * open line. EndLine moves that line to the ungrouped lines, and EndGroup wraps all ungrouped
 * lines into one group carrying its keep and column-heading flags. Groups() adds any leftover
 * lines as single-line groups and leaves the state unchanged.
 */
#include "report/printed_lines.h"

#include <utility>

namespace volterna {

void PrintedLines::WriteText(std::string_view text) { WriteMarkedText(text, Mark::None); }

void PrintedLines::WriteMarkedText(std::string_view text, Mark mark) {
  open_.push_back({std::string(text), 0, 0, mark});
  line_open_ = true;
}

void PrintedLines::WriteBlanks(int count, int toColumn) {
  open_.push_back({std::string(), count, toColumn, Mark::None});
  line_open_ = true;
}

void PrintedLines::EndLine() {
  ungrouped_.push_back(std::move(open_));
  open_.clear();
  line_open_ = false;
}

void PrintedLines::EndGroup(LineGroup group) {
  // A mark with no lines before it adds no group, so two marks in a row act as one.
  if (ungrouped_.empty()) return;
  groups_.push_back(
      {std::move(ungrouped_), group != LineGroup::Row, group == LineGroup::ColumnHeadings});
  ungrouped_.clear();
}

std::vector<PrintedGroup> PrintedLines::Groups() const {
  std::vector<PrintedGroup> groups = groups_;
  for (const PrintedLine& line : ungrouped_) groups.push_back({{line}, false});
  if (line_open_) groups.push_back({{open_}, false});
  return groups;
}

std::string PlainText(const PrintedLine& line) {
  std::string text;
  for (const PrintedItem& item : line) {
    text += item.text;
    text.append(static_cast<std::size_t>(item.blanks), ' ');
  }
  return text;
}

}  // namespace volterna
