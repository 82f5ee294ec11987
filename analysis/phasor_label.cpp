/*
 * Builds one branch's current label: "Dega k (A-B):" followed by the current in rectangular form
 * and, for an AC circuit, in polar form too. The node numbers are printed through a ColumnPrinter
 * into a SqueezedText.
 */
#include "phasor_label.h"

#include "print_rules.h"
#include "squeezed_text.h"

namespace volterna {

std::string PhasorLabel(const CircuitModel& model, int k, const std::string& decimalSeparator) {
  const bool ac = model.CircuitKind == "AC";

  SqueezedText nodes;
  ColumnPrinter nodesPrinter(nodes, decimalSeparator);
  nodesPrinter.Number(model.NodeA[k]);
  nodesPrinter.Text("-");
  nodesPrinter.Number(model.NodeB[k]);

  std::string label = "Dega " + std::to_string(k) + " (" + nodes.Text() +
                      "):  " + RectangularText(model.Ire[k], model.Iim[k], ac, decimalSeparator);
  if (!ac) return label;
  return label + "   " + PolarText(model.Ire[k], model.Iim[k], decimalSeparator);
}

}  // namespace volterna
