#include "format/complex_format.h"

#include <cmath>

#include "format/number_text.h"

namespace volterna {

namespace {

// Radians to degrees goes through this rounded value of pi, not the full
// one: the results files' angles are defined with it (atan(1) gives
// 45.000038 degrees, still printed as 45).
constexpr double kRoundedPi = 3.14159;

// A real part smaller than this counts as lying on the imaginary axis.
constexpr double kOnImaginaryAxis = 0.000001;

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

namespace {

void Write(ColumnPrinter& printer, double magnitude, double theta) {
  printer.Number(RoundTo2Decimals(magnitude));
  if (theta != 0) {
    printer.Text(" Exp (");
    printer.Text(theta > 0 ? " " : "-");
    printer.Text("j");
    printer.Number(RoundTo2Decimals(std::fabs(theta)));
    printer.Text(")");
  }
}

}  // namespace

void WritePolarForm(ColumnPrinter& printer, Complex value) {
  Write(printer, Magnitude(value.re, value.im), AngleDegrees(value.re, value.im));
}

void FormatComplex(Complex value, CircuitKind kind, ColumnPrinter& window, ColumnPrinter& file) {
  if (kind == CircuitKind::DC) return;
  const double magnitude = Magnitude(value.re, value.im);
  const double theta = AngleDegrees(value.re, value.im);
  Write(window, magnitude, theta);
  Write(file, magnitude, theta);
}

}  // namespace volterna
