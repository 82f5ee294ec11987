#pragma once

#include <cstddef>
#include <string_view>

namespace volterna {

// LeadingNumber with what ReIm needs to know besides the value.
struct NumberScan {
  double value = 0;
  // Whether the text begins with a number (at least one mantissa digit).
  bool found = false;
  // Index of the number's first character, its sign or its first digit (0
  // when none is found).
  std::size_t begin = 0;
  // Index just after the last character that makes up the number (0 when
  // none is found).
  std::size_t end = 0;
};

// The number a text begins with. Blanks, tabs and line feeds are skipped
// anywhere; then an optional sign, digits with at most one ".", an optional
// exponent (E or D in either case, optional sign, digits). A text that does
// not begin with a number gives 0. Throws std::range_error when the number
// lies beyond double range; a number too small for it reads as 0.
NumberScan ScanLeadingNumber(std::string_view text);

// The value alone. Throws like ScanLeadingNumber.
double LeadingNumber(std::string_view text);

}  // namespace volterna
