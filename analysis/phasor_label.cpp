#include "phasor_label.h"

#include <cmath>
#include <string_view>

#include "complex_format.h"
#include "number_text.h"
#include "print_rules.h"

namespace volterna {
namespace {

// Collects what a printer writes, with every run of blanks as one blank and
// none at either end.
class SqueezedText : public PrintChannel {
 public:
  void WriteText(std::string_view text) override {
    for (const char c : text) Add(c);
  }
  void WriteBlanks(int, int) override { Add(' '); }
  void EndLine() override { Add(' '); }
  std::string Text() const {
    return !text_.empty() && text_.back() == ' ' ? text_.substr(0, text_.size() - 1) : text_;
  }

 private:
  void Add(char c) {
    if (c == ' ' && (text_.empty() || text_.back() == ' ')) return;
    text_ += c;
  }
  std::string text_;
};

}  // namespace

std::string PhasorLabel(const CircuitModel& model, int k, const std::string& decimalSeparator) {
  const bool ac = model.CircuitKind == "AC";

  SqueezedText nodes;
  ColumnPrinter nodesPrinter(nodes, decimalSeparator);
  nodesPrinter.Number(model.NodeA[k]);
  nodesPrinter.Text("-");
  nodesPrinter.Number(model.NodeB[k]);

  // The branch current's value item and, in AC, its imaginary-part item.
  SqueezedText rectangular;
  ColumnPrinter rectangularPrinter(rectangular, decimalSeparator);
  rectangularPrinter.Number(RoundTo2Decimals(model.Ire[k]));
  if (ac) {
    rectangularPrinter.Text(model.Iim[k] > 0 ? " + j" : " - j");
    rectangularPrinter.Number(RoundTo2Decimals(std::fabs(model.Iim[k])));
  }

  std::string label =
      "Dega " + std::to_string(k) + " (" + nodes.Text() + "):  " + rectangular.Text();
  if (!ac) return label;

  SqueezedText polar;
  SqueezedText unused;
  ColumnPrinter polarPrinter(polar, decimalSeparator);
  ColumnPrinter unusedPrinter(unused, decimalSeparator);
  FormatComplex(model.Ire[k], model.Iim[k], model.CircuitKind, polarPrinter, unusedPrinter);
  return label + "   " + polar.Text();
}

}  // namespace volterna
