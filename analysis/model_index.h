#pragma once

#include <optional>

namespace volterna {

// A stored number used as an index is rounded to the nearest whole
// number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). Gives nothing
// when the rounded value lies outside first ... last (or is not finite), so
// no caller ever indexes outside the model's arrays.
std::optional<int> IndexIn(double stored, int first, int last);

// The rounded value itself (halves to even), as a double.
double RoundHalfEven(double value);

}  // namespace volterna
