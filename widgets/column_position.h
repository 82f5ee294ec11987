#pragma once

#include <algorithm>

namespace volterna {

// Where the text after a tab or a zone move starts when a report's line is
// set in a proportional font, in whatever unit the widths are given: at the
// print column's own x, one character cell (the width of a digit) per
// column, so that the columns of successive lines line up; but text wider
// than its cells is never overprinted, as it keeps at least the blanks' own
// width (`blanksWidth`) before the next text.
inline double ColumnX(double x, double blanksWidth, int toColumn, double cellWidth) {
  return std::max((toColumn - 1) * cellWidth, x + blanksWidth);
}

}  // namespace volterna
