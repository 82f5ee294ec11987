#include "format/complex_forms.h"

#include <cmath>
#include <numbers>

namespace volterna {

namespace {

// Radians to degrees goes through this rounded value of pi, not the full
// one: the results files' angles are defined with it (atan(1) gives
// 45.000038 degrees, still printed as 45).
constexpr double kRoundedPi = 3.14159;

// A real part smaller than this counts as lying on the imaginary axis.
constexpr double kOnImaginaryAxis = 0.000001;

// The blank that a number item brings, written by the text beside the
// number when the numbers come without their blanks.
std::string_view Gap(NumberStyle style) { return style.spacing == Spacing::ItemBlanks ? "" : " "; }

// The two texts one after the other. (Appending, rather than adding strings
// with "+", keeps GCC 12 from a false overlap warning.)
std::string Then(std::string_view first, std::string_view second) {
  return std::string(first).append(second);
}

}  // namespace

double Magnitude(double re, double im) {
  const double squares = re * re + im * im;
  if (std::isfinite(squares)) return std::sqrt(squares);
  return std::hypot(re, im);
}

double AngleDegrees(double re, double im) {
  if (std::fabs(re) < kOnImaginaryAxis) {
    return im > 0 ? 90.0 : (im < 0 ? -90.0 : 0.0);
  }
  double theta = std::atan(im / re) / 2 / kRoundedPi * 360;
  if (re < 0 && im > 0) theta = theta + 180;
  if (re < 0 && im < 0) theta = theta - 180;
  if (re < 0 && im == 0) theta = 180;
  return theta;
}

FormPieces RectangularForm(Complex value, CircuitKind kind, NumberStyle style,
                           std::string_view decimalSeparator) {
  FormPieces pieces{FormatNumber(value.re, style, decimalSeparator)};
  if (kind == CircuitKind::AC) {
    pieces.push_back(Then(value.im > 0 ? " + j" : " - j", Gap(style)));
    pieces.push_back(FormatNumber(std::fabs(value.im), style, decimalSeparator));
  }
  return pieces;
}

double ExactAngleDegrees(double re, double im) {
  if (re == 0 && im == 0) return 0;
  return std::atan2(im, re) * 180 / std::numbers::pi;
}

FormPieces PolarForm(Complex value, CircuitKind kind, NumberStyle style,
                     std::string_view decimalSeparator, AngleRule angle) {
  if (kind == CircuitKind::DC) return {};
  FormPieces pieces{FormatNumber(Magnitude(value.re, value.im), style, decimalSeparator)};
  const double theta = angle == AngleRule::Tables ? AngleDegrees(value.re, value.im)
                                                  : ExactAngleDegrees(value.re, value.im);
  if (theta != 0) {
    const NumberStyle degrees{Digits::TwoDecimals, style.spacing};
    pieces.push_back(" Exp (");
    pieces.push_back(theta > 0 ? " " : "-");
    pieces.push_back(Then("j", Gap(style)));
    pieces.push_back(FormatNumber(std::fabs(theta), degrees, decimalSeparator));
    pieces.push_back(Then(Gap(style), ")"));
  }
  return pieces;
}

std::string Joined(const FormPieces& pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

std::string TypedForm(Complex value) {
  // The input writes numbers with a point, and every digit as read.
  constexpr NumberStyle kTyped{Digits::Fifteen, Spacing::NoBlanks};
  const std::string real = FormatNumber(value.re, kTyped, ".");
  if (value.im == 0) return real;
  const std::string magnitude = FormatNumber(std::fabs(value.im), kTyped, ".");
  if (value.re == 0) return Then(value.im < 0 ? "-j" : "j", magnitude);
  return Then(real, value.im < 0 ? " - j" : " + j").append(magnitude);
}

}  // namespace volterna
