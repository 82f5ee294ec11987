/*
 * Builds a complex value's rectangular form as three text items: the rounded real part, a sign
 * picked from the unrounded imaginary part, and that part's rounded magnitude. RectangularText
 * joins them.
 */
#include "format/rectangular_form.h"

#include <cmath>

#include "format/number_text.h"
#include "format/print_rules.h"

namespace volterna {

std::array<std::string, 3> RectangularItems(Complex value, CircuitKind kind,
                                            std::string_view decimalSeparator) {
  std::array<std::string, 3> items;
  items[0] = NumberItem(RoundTo2Decimals(value.re), decimalSeparator);
  if (kind == CircuitKind::AC) {
    // An imaginary part of exactly 0 also takes " - j".
    items[1] = value.im > 0 ? " + j" : " - j";
    items[2] = NumberItem(RoundTo2Decimals(std::fabs(value.im)), decimalSeparator);
  }
  return items;
}

std::string RectangularText(Complex value, CircuitKind kind, std::string_view decimalSeparator) {
  const std::array<std::string, 3> items = RectangularItems(value, kind, decimalSeparator);
  return items[0] + items[1] + items[2];
}

}  // namespace volterna
