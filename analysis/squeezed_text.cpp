/*
 * Collects text with each run of spaces squeezed to one and none at the start, so the numbers a
 * ColumnPrinter writes into it come out as single-spaced strings, rectangular or polar.
 */
#include "squeezed_text.h"

#include <cmath>

#include "complex_format.h"
#include "number_text.h"
#include "print_rules.h"

namespace volterna {

void SqueezedText::WriteText(std::string_view text) {
  for (const char c : text) Add(c);
}

std::string SqueezedText::Text() const {
  return !text_.empty() && text_.back() == ' ' ? text_.substr(0, text_.size() - 1) : text_;
}

void SqueezedText::Add(char c) {
  // "  a   b " builds "a b ", and Text then drops that last space.
  if (c == ' ' && (text_.empty() || text_.back() == ' ')) return;
  text_ += c;
}

std::string RectangularText(double re, double im, bool ac, const std::string& decimalSeparator) {
  // The value item and, in AC, the imaginary-part item.
  SqueezedText text;
  ColumnPrinter printer(text, decimalSeparator);
  printer.Number(RoundTo2Decimals(re));
  if (ac) {
    // The sign is taken from im before rounding, so an im of exactly 0 writes " - j".
    printer.Text(im > 0 ? " + j" : " - j");
    printer.Number(RoundTo2Decimals(std::fabs(im)));
  }
  return text.Text();
}

std::string PolarText(double re, double im, const std::string& decimalSeparator) {
  SqueezedText text;
  ColumnPrinter printer(text, decimalSeparator);
  WritePolarForm(printer, re, im);
  return text.Text();
}

}  // namespace volterna
