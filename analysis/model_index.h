#pragma once

#include <optional>

namespace volterna {

// A stored number used as an index is rounded to the nearest whole
// number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Whether the stored number, rounded, lies within first ... last (never
// for a number that is not finite).
bool RoundsInto(double stored, double first, double last);

// The rounded index, or nothing when it lies outside first ... last, so no
// caller ever indexes outside the model's arrays.
std::optional<int> IndexIn(double stored, int first, int last);

}  // namespace volterna
