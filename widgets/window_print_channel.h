#pragma once

#include <string_view>

#include "format/print_channel.h"

namespace volterna {

class PrintSurface;

// A report's window channel. The window's font is proportional, so a blank is
// narrower than a digit: a move to a print column places the next text at that
// column's own x (ColumnX), and the columns of successive lines line up. Its lines are a whole
// number of pixels apart, with a pixel of air between them.
class WindowPrintChannel : public PrintChannel {
 public:
  explicit WindowPrintChannel(PrintSurface& surface) : surface_(surface) {}

  void WriteText(std::string_view text) override;
  // The window marks a step's pivot and changed entries by colour.
  void WriteMarkedText(std::string_view text, Mark mark) override;
  void WriteBlanks(int count, int toColumn) override;
  void EndLine() override;

 private:
  PrintSurface& surface_;
};

}  // namespace volterna
