#pragma once

#include <string>
#include <string_view>

#include "format/print_channel.h"

namespace volterna {

// The print rules on one print channel: keeps the channel's
// print column (counted from 1, in characters, i.e. UTF-8 code points) and
// turns number items, tabs, zone moves and line ends into channel calls.
class ColumnPrinter {
 public:
  ColumnPrinter(PrintChannel& channel, std::string decimalSeparator);

  int Column() const { return column_; }
  const std::string& DecimalSeparator() const { return separator_; }

  // A text item, character for character. It must hold no line break.
  void Text(std::string_view text);
  void Text(std::string_view text, Mark mark);
  // A number as a print item, every digit kept (a node number as read),
  // with this printer's decimal separator.
  void Number(double value);
  // Tab to column n: blanks up to n; nothing at n; beyond n a line end and
  // n - 1 blanks.
  void Tab(int column);
  // Zone move: blanks up to the first zone start (1, 15, 29, ...) after the
  // current column.
  void ZoneMove();
  void EndLine();
  // Closes a group of lines (after a line end).
  void EndGroup(LineGroup group) { channel_.EndGroup(group); }

 private:
  void Blanks(int count, int toColumn);

  PrintChannel& channel_;
  std::string separator_;
  int column_ = 1;
};

}  // namespace volterna
