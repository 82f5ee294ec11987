#pragma once

#include <array>
#include <string>
#include <string_view>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"

namespace volterna {

// A value's rectangular form as the results tables write it, as three text
// items in order: the real part rounded to 2 decimals as a number item; in
// AC " + j" when the imaginary part is above 0 and " - j" otherwise (by the
// unrounded value, so a positive part that rounds to 0 keeps its "+"), then
// the imaginary part's magnitude rounded, as a number item. In DC the last
// two are empty.
std::array<std::string, 3> RectangularItems(Complex value, CircuitKind kind,
                                            std::string_view decimalSeparator);

// The three items run together.
std::string RectangularText(Complex value, CircuitKind kind, std::string_view decimalSeparator);

}  // namespace volterna
