#include "report/view_numbers.h"

#include "format/complex_forms.h"

namespace volterna {

std::string ViewRectangular(Complex value, CircuitKind kind, std::string_view separator) {
  return Joined(RectangularForm(value, kind, kViewNumber, separator));
}

std::string ViewPolar(Complex value, CircuitKind kind, std::string_view separator) {
  return Joined(PolarForm(value, kind, kViewNumber, separator, AngleRule::Exact));
}

std::string SentenceValue(Complex value, CircuitKind kind, std::string_view separator) {
  return Joined(RectangularForm(value, kind, kSentenceNumber, separator));
}

std::string MatrixEntryText(Complex value, CircuitKind kind, std::string_view separator) {
  if (value.im == 0 && (value.re == 0 || value.re == 1)) {
    return FormatNumber(value.re, kViewNumber, separator);
  }
  return ViewRectangular(value, kind, separator);
}

}  // namespace volterna
