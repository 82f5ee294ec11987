/*
 * Formats complex values for the equations view with four significant digits: as spaced print
 * items, as sentence text, or, for matrix and sentence entries, with exact 0 and 1 written as
 * plain numbers.
 */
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

namespace {

// The comparison is exact, so it matches the zeros that WithoutNoise produces and the pivots that
// ShownStep sets to 1.
bool ZeroOrOne(Complex value) { return value.im == 0 && (value.re == 0 || value.re == 1); }

}  // namespace

std::string MatrixEntryText(Complex value, CircuitKind kind, std::string_view separator) {
  if (ZeroOrOne(value)) return FormatNumber(value.re, kViewNumber, separator);
  return ViewRectangular(value, kind, separator);
}

std::string SentenceEntryText(Complex value, CircuitKind kind, std::string_view separator) {
  if (ZeroOrOne(value)) return FormatNumber(value.re, kSentenceNumber, separator);
  return SentenceValue(value, kind, separator);
}

}  // namespace volterna
