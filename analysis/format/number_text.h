#pragma once

#include <string>
#include <string_view>

namespace volterna {

// Plain number text of a magnitude (the sign is the caller's business; the
// absolute value is written). Shared by the number items of the print rules
// and by everything else that writes a number as text.
//
// - At most 15 significant digits, rounded half to even on the exact binary
//   value (as printf does), no trailing zeros, no separator for a whole
//   number, no 0 before the separator below 1 (0.5 -> ".5"); 0 -> "0".
// - Exponent form (mantissa, "E", sign, at least two digits: "1E+15",
//   "1.5E-16") whenever the plain form would need more than 15 digits:
//   from 1E+15 up, and below 1 when the last significant digit would stand
//   beyond the 15th decimal place (so 1E-15 is ".000000000000001" but
//   1E-16 is "1E-16" and 0.1 / 3 is "3.33333333333333E-02").
// - `separator` is the decimal separator (the locale's); the
//   formatting itself never depends on the C locale.
// - A value that is not finite is never printed by the core (the report
//   refuses such results first); should one arrive, it is written as "0".
std::string NumberText(double value, std::string_view separator = ".");

// Rounding to 2 decimals: times 100, to the nearest whole number
// with halves to even, divided by 100. A value whose product with 100
// overflows is returned unrounded.
double RoundTo2Decimals(double value);

}  // namespace volterna
