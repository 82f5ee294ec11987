#include "report/phasor_label.h"

#include "format/complex_forms.h"

namespace volterna {

std::string PhasorLabel(int k, const Branch& branch, Complex current, CircuitKind kind,
                        const std::string& decimalSeparator) {
  // Node numbers every digit as read, the current in the tables' two
  // decimals; no number brings blanks of its own.
  constexpr NumberStyle kNode{Digits::Fifteen, Spacing::NoBlanks};
  constexpr NumberStyle kValue{Digits::TwoDecimals, Spacing::NoBlanks};
  std::string label = "Dega " + std::to_string(k) + " (" +
                      FormatNumber(branch.a.asRead, kNode, decimalSeparator) + " - " +
                      FormatNumber(branch.b.asRead, kNode, decimalSeparator) +
                      "):  " + Joined(RectangularForm(current, kind, kValue, decimalSeparator));
  if (kind == CircuitKind::DC) return label;
  return label + "   " + Joined(PolarForm(current, kind, kValue, decimalSeparator));
}

}  // namespace volterna
