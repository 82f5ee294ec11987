#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "format/number_format.h"

namespace volterna {

// A complex value's form as the pieces a printer writes one after the
// other: the tables write each piece as an item of its own.
using FormPieces = std::vector<std::string>;

// The rectangular form: the real part; in AC " + j" when the imaginary part
// is above 0 and " - j" otherwise (by the unrounded value, so a positive
// part that rounds to 0 keeps its "+"), then the imaginary part's
// magnitude, both numbers in `style`. With item blanks the numbers bring
// the blanks (" 12.5 ", " - j", " 3.25 "); without them the sign's piece
// holds the blank before the number ("12.5", " - j ", "3.25"). In DC only
// the real part.
FormPieces RectangularForm(Complex value, CircuitKind kind, NumberStyle style,
                           std::string_view decimalSeparator);

// How a polar form takes its angle: as the results tables do
// (AngleDegrees), or exactly, the angle of the value itself at any scale
// (ExactAngleDegrees).
enum class AngleRule { Tables, Exact };

// The polar form, only in AC (in DC there are no pieces): the magnitude in
// `style`; unless the angle is 0, " Exp (", " " or "-" by the angle's sign,
// "j", the angle's magnitude in degrees with two decimals and ")". With
// item blanks " 3.71 ", " Exp (", " ", "j", " 35.65 ", ")"; without them
// "3.71 Exp ( j 35.65 )" (the pieces around the angle hold its blanks).
FormPieces PolarForm(Complex value, CircuitKind kind, NumberStyle style,
                     std::string_view decimalSeparator, AngleRule angle = AngleRule::Tables);

// The pieces run together.
std::string Joined(const FormPieces& pieces);

// A complex value as it is typed in the input, every digit kept: "10 + j2",
// "-j4", "5" (an imaginary part of 0 is left out).
std::string TypedForm(Complex value);

// The magnitude as the polar form computes it: sqrt(re*re + im*im), or,
// only when those squares overflow, std::hypot.
double Magnitude(double re, double im);

// The angle in degrees as the polar form computes it, with two refinements
// (a negative real value with imaginary part 0 gets 180; no quadrant
// correction for a real part of magnitude below 1e-06).
double AngleDegrees(double re, double im);

// The angle in degrees of re + j im, from -180 (excluded) to 180, with the
// full value of pi and no axis taken for a small real part; 0 for 0.
double ExactAngleDegrees(double re, double im);

}  // namespace volterna
