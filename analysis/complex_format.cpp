/*
 * Writes a complex value in polar form: the magnitude, then the angle in degrees, each rounded to
 * two decimals. Magnitude and AngleDegrees compute the two parts, and Write prints them on a
 * ColumnPrinter.
 */
#include "complex_format.h"

#include <cmath>

#include "number_text.h"

namespace volterna {

double Magnitude(double re, double im) {
  const double squares = re * re + im * im;
  if (std::isfinite(squares)) return std::sqrt(squares);
  return std::hypot(re, im);
}

double AngleDegrees(double re, double im) {
  if (std::fabs(re) < 0.000001) {
    return im > 0 ? 90.0 : (im < 0 ? -90.0 : 0.0);
  }
  // atan alone gives only -90 to 90 degrees: re = -1, im = 1 gives -45 here, and the next line
  // moves it to 135.
  double theta = std::atan(im / re) / 2 / 3.14159 * 360;
  if (re < 0 && im > 0) theta = theta + 180;
  if (re < 0 && im < 0) theta = theta - 180;
  if (re < 0 && im == 0) theta = 180;
  return theta;
}

namespace {

void Write(ColumnPrinter& printer, double magnitude, double theta) {
  printer.Number(RoundTo2Decimals(magnitude));
  // An angle of 0 prints the magnitude alone. Otherwise a negative angle gets "-" before the j and
  // a positive one a blank, and the number after j is always positive.
  if (theta != 0) {
    printer.Text(" Exp (");
    printer.Text(theta > 0 ? " " : "-");
    printer.Text("j");
    printer.Number(RoundTo2Decimals(std::fabs(theta)));
    printer.Text(")");
  }
}

}  // namespace

void WritePolarForm(ColumnPrinter& printer, double re, double im) {
  Write(printer, Magnitude(re, im), AngleDegrees(re, im));
}

void FormatComplex(const CircuitModel& model, ColumnPrinter& window, ColumnPrinter& file) {
  if (model.CircuitKind == "DC") return;
  const double magnitude = Magnitude(model.FmtRe, model.FmtIm);
  const double theta = AngleDegrees(model.FmtRe, model.FmtIm);
  Write(window, magnitude, theta);
  Write(file, magnitude, theta);
}

}  // namespace volterna
