#pragma once

#include <string>
#include <string_view>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "format/print_channel.h"

namespace volterna {

// Collects what a printer writes, with every run of blanks as one blank and
// none at either end: a printed item as a text of its own.
class SqueezedText : public PrintChannel {
 public:
  void WriteText(std::string_view text) override;
  void WriteBlanks(int, int) override { Add(' '); }
  void EndLine() override { Add(' '); }
  std::string Text() const;

 private:
  void Add(char c);
  std::string text_;
};

// A value as the results report writes it, its blanks run together: the
// rectangular form "3.01 + j 2.16" (in DC only the real part, "3.01") and
// the polar form "3.71 Exp ( j 35.65 )".
std::string SqueezedRectangular(Complex value, CircuitKind kind,
                                const std::string& decimalSeparator);
std::string SqueezedPolar(Complex value, const std::string& decimalSeparator);

}  // namespace volterna
