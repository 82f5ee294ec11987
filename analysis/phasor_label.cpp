#include "phasor_label.h"

#include <string_view>

#include "complex_format.h"
#include "print_rules.h"
#include "rectangular_form.h"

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

std::string PhasorLabel(int k, const Branch& branch, Complex current, CircuitKind kind,
                        const std::string& decimalSeparator) {
  SqueezedText nodes;
  ColumnPrinter nodesPrinter(nodes, decimalSeparator);
  nodesPrinter.Number(branch.a.asRead);
  nodesPrinter.Text("-");
  nodesPrinter.Number(branch.b.asRead);

  SqueezedText rectangular;
  ColumnPrinter(rectangular, decimalSeparator)
      .Text(RectangularText(current, kind, decimalSeparator));

  std::string label =
      "Dega " + std::to_string(k) + " (" + nodes.Text() + "):  " + rectangular.Text();
  if (kind == CircuitKind::DC) return label;

  SqueezedText polar;
  ColumnPrinter polarPrinter(polar, decimalSeparator);
  WritePolarForm(polarPrinter, current);
  return label + "   " + polar.Text();
}

}  // namespace volterna
