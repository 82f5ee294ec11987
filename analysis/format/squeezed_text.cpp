/*
 * Collects what a printer writes as one string, folding runs of blanks into one. The two helpers
 * run a ColumnPrinter into a fresh SqueezedText and return its text.
 */
#include "format/squeezed_text.h"

#include "format/complex_format.h"
#include "format/print_rules.h"
#include "format/rectangular_form.h"

namespace volterna {

void SqueezedText::WriteText(std::string_view text) {
  for (const char c : text) Add(c);
}

std::string SqueezedText::Text() const {
  // Add never lets in a leading blank, so only a trailing one can be left to drop.
  return !text_.empty() && text_.back() == ' ' ? text_.substr(0, text_.size() - 1) : text_;
}

void SqueezedText::Add(char c) {
  // A blank is refused at the start or after another blank, so blank runs, tabs and line ends fold
  // into one blank.
  if (c == ' ' && (text_.empty() || text_.back() == ' ')) return;
  text_ += c;
}

std::string SqueezedRectangular(Complex value, CircuitKind kind,
                                const std::string& decimalSeparator) {
  SqueezedText text;
  ColumnPrinter(text, decimalSeparator).Text(RectangularText(value, kind, decimalSeparator));
  return text.Text();
}

std::string SqueezedPolar(Complex value, const std::string& decimalSeparator) {
  SqueezedText text;
  ColumnPrinter printer(text, decimalSeparator);
  WritePolarForm(printer, value);
  return text.Text();
}

}  // namespace volterna
