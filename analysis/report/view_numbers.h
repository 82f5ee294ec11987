#pragma once

#include <string>
#include <string_view>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "format/number_format.h"

namespace volterna {

// The equations view shows a system at any scale, a kilo-ohm circuit's
// admittances of 1E-03 S as well as its volts, so its numbers keep four
// significant digits instead of the tables' two decimals: as print items,
// or inside a sentence without their blanks.
inline constexpr NumberStyle kViewNumber{Digits::FourSignificant, Spacing::ItemBlanks};
inline constexpr NumberStyle kSentenceNumber{Digits::FourSignificant, Spacing::NoBlanks};

// The tables' rectangular form with the view's numbers.
std::string ViewRectangular(Complex value, CircuitKind kind, std::string_view separator);

// The polar form of the value the rectangular form beside it shows: its
// magnitude in the view's numbers and its exact angle.
std::string ViewPolar(Complex value, CircuitKind kind, std::string_view separator);

// The rectangular form inside a sentence: "-.0641 + j .01282".
std::string SentenceValue(Complex value, CircuitKind kind, std::string_view separator);

// An entry of a matrix: exactly 0 as " 0 ", exactly 1 as " 1 ", any other
// value in the view's rectangular form.
std::string MatrixEntryText(Complex value, CircuitKind kind, std::string_view separator);

// An entry inside a sentence: exactly 0 as "0", exactly 1 as "1", any
// other value as SentenceValue writes it.
std::string SentenceEntryText(Complex value, CircuitKind kind, std::string_view separator);

}  // namespace volterna
