#include "report/phasor_label.h"

#include "format/print_rules.h"
#include "format/squeezed_text.h"

namespace volterna {

std::string PhasorLabel(int k, const Branch& branch, Complex current, CircuitKind kind,
                        const std::string& decimalSeparator) {
  SqueezedText nodes;
  ColumnPrinter nodesPrinter(nodes, decimalSeparator);
  nodesPrinter.Number(branch.a.asRead);
  nodesPrinter.Text("-");
  nodesPrinter.Number(branch.b.asRead);

  std::string label = "Dega " + std::to_string(k) + " (" + nodes.Text() +
                      "):  " + SqueezedRectangular(current, kind, decimalSeparator);
  if (kind == CircuitKind::DC) return label;
  return label + "   " + SqueezedPolar(current, decimalSeparator);
}

}  // namespace volterna
