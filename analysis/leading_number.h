#pragma once

#include <cstddef>
#include <string_view>

namespace volterna {

// LeadingNumber with what ReIm needs to know besides the value.
struct NumberScan {
  double value = 0;
  // Whether the text begins with a number (at least one mantissa digit).
  bool found = false;
  // Index just after the last character that makes up the number (0 when
  // none is found).
  std::size_t end = 0;
};

// Blanks, tabs and line feeds are skipped anywhere; an optional
// sign, digits with at most one ".", an optional exponent (E or D in either
// case, optional sign, digits). Throws std::range_error when the number lies
// beyond double range; a number too small for it reads as 0.
NumberScan ScanLeadingNumber(std::string_view text);

}  // namespace volterna
