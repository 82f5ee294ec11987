#pragma once

#include <string>
#include <string_view>

namespace volterna {

// How many digits a printed number keeps. Every form writes no trailing
// zeros, no separator for a whole number and no 0 before the separator
// below 1 (0.5 -> ".5"); 0 is "0". The exponent form is mantissa, "E", sign
// and at least two digits ("1E+15", "4.545E-04").
enum class Digits {
  // At most 15 significant digits, rounded half to even on the exact binary
  // value (as printf does): a number as the input gave it. Plain up to
  // 1E+15; below 1 plain while the last digit stands at most at the 15th
  // decimal place (1E-15 is ".000000000000001", 1E-16 is "1E-16").
  Fifteen,
  // Rounded to 2 decimals first (RoundTo2Decimals), then as Fifteen: the
  // results tables.
  TwoDecimals,
  // Four significant digits, plain while the exponent is -4 to 3 (as
  // printf's %g chooses): the nodal equations view, which shows a system
  // of any scale.
  FourSignificant,
  // At most two decimals, halves away from zero, a 0 before the separator
  // below 1 and no trailing zeros (0.125 -> "0.13", 2.5 -> "2.5"): the
  // coordinates of a drawing's SVG file, as SVG readers take them. A value
  // that is not a number is "nan", an infinite one "inf".
  Coordinate,
};

// What stands around the number. No number written as "0" gets a sign.
enum class Spacing {
  // A print item: "-" for a value below 0 (after rounding; -0 is not below
  // 0), else a blank; the number; a blank.
  ItemBlanks,
  // "-" for a value below 0 and the number, nothing more: a number inside a
  // sentence, a label or a file's markup.
  NoBlanks,
};

struct NumberStyle {
  Digits digits;
  Spacing spacing;
};

// The one way a number becomes text. `separator` is the decimal separator
// (the locale's, or "." where the input's own notation is quoted); the C
// locale never matters. A value that is not finite is never printed by the
// tables, which refuse such results first; the equations view shows a power
// beyond a double's range as "∞", every other style as "0".
std::string FormatNumber(double value, NumberStyle style, std::string_view separator);

// Rounding to 2 decimals: times 100, to the nearest whole number with
// halves to even, divided by 100. A value whose product with 100 overflows
// is returned unrounded.
double RoundTo2Decimals(double value);

}  // namespace volterna
