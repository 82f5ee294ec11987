#include "nodal_equations_view.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>

#include "complex_format.h"
#include "model_index.h"
#include "number_text.h"
#include "power_balance.h"
#include "report_columns.h"

namespace volterna {
namespace {

// Blanks at least between two matrix columns.
constexpr int kColumnGap = 3;
// The power balance: label, formula, value.
constexpr int kFormulaColumn = 32;
constexpr int kPowerColumn = 64;

// The report's rectangular form: the real part rounded, in AC " + j" or
// " - j" (by the unrounded sign) and the imaginary part's magnitude rounded.
std::string Rectangular(const ColumnPrinter& printer, bool ac, double re, double im) {
  std::string text = printer.NumberItem(RoundTo2Decimals(re));
  if (ac) {
    text += im > 0 ? " + j" : " - j";
    text += printer.NumberItem(RoundTo2Decimals(std::fabs(im)));
  }
  return text;
}

// "V1", "V2", ...: the unknown potential of a node.
std::string Potential(int node) {
  std::string name = "V";
  name += std::to_string(node);
  return name;
}

class SystemPrinter {
 public:
  SystemPrinter(const CircuitModel& model, ColumnPrinter& printer)
      : model_(model),
        printer_(printer),
        ac_(model.CircuitKind == "AC"),
        n_(IndexIn(model.NodeCount, 1, kLastRow).value_or(1)) {}

  void Heading() {
    const std::string n = std::to_string(n_);
    printer_.Tab(kLabelColumn);
    printer_.Text("Sistemi i ekuacioneve nyjore:  Y · V = J   (nyja " + n +
                  " është e tokëzuar, V(" + n + ") = 0)");
    printer_.EndLine();
    printer_.EndLine();
  }

  void Matrix() {
    if (n_ < 2) return;  // the reference node alone has no equation
    const int width = WidestEntry() + kColumnGap;
    const auto column = [&](int c) { return kLabelColumn + (c - 1) * width; };
    const int bar = column(n_);
    const int rhs = bar + 2;

    for (int c = 1; c < n_; ++c) {
      printer_.Tab(column(c));
      printer_.Text(Potential(c));
    }
    printer_.Tab(bar);
    printer_.Text("|");
    printer_.Tab(rhs);
    printer_.Text("J");
    printer_.EndLine();

    for (int r = 1; r < n_; ++r) {
      for (int c = 1; c < n_; ++c) {
        printer_.Tab(column(c));
        printer_.Text(Entry(r, c));
      }
      printer_.Tab(bar);
      printer_.Text("|");
      printer_.Tab(rhs);
      printer_.Text(Entry(r, n_));
      printer_.EndLine();
    }
    printer_.EndLine();
  }

  void Solution() {
    printer_.Tab(kLabelColumn);
    printer_.Text("Zgjidhja:");
    printer_.EndLine();
    for (int r = 1; r < n_; ++r) {
      const double re = model_.a[r][n_];
      const double im = model_.b[r][n_];
      printer_.Tab(kLabelColumn);
      printer_.Text(Potential(r) + " =");
      printer_.Tab(kValueColumn);
      printer_.Text(Rectangular(printer_, ac_, re, im));
      if (ac_) {
        printer_.Tab(kNodePolarColumn);
        WritePolarForm(printer_, re, im);
      }
      printer_.EndLine();
    }
    printer_.EndLine();
  }

  void PowerBalanceLines() {
    const PowerBalance balance = ComputePowerBalance(model_);
    printer_.Tab(kLabelColumn);
    printer_.Text("Bilanci i fuqive:");
    printer_.EndLine();
    PowerLine("Burimet japin:", "Σ (E·conj(I_Z) - U·conj(J))", balance.sources);
    PowerLine("Impedancat marrin:", "Σ Z·|I_Z|²", balance.impedances);
    PowerLine("Diferenca:", "", balance.sources - balance.impedances);
  }

 private:
  std::string Entry(int r, int c) const {
    return Rectangular(printer_, ac_, model_.AssembledA[r][c], model_.AssembledB[r][c]);
  }

  int WidestEntry() const {
    int widest = 0;
    for (int r = 1; r < n_; ++r) {
      for (int c = 1; c <= n_; ++c) widest = std::max(widest, CharacterCount(Entry(r, c)));
    }
    return widest;
  }

  void PowerLine(const std::string& label, const std::string& formula, std::complex<double> s) {
    printer_.Tab(kLabelColumn);
    printer_.Text(label);
    printer_.Tab(kFormulaColumn);
    printer_.Text(formula);
    printer_.Tab(kPowerColumn);
    printer_.Text(Rectangular(printer_, ac_, s.real(), s.imag()));
    printer_.EndLine();
  }

  const CircuitModel& model_;
  ColumnPrinter& printer_;
  const bool ac_;
  const int n_;
};

}  // namespace

void PrintNodalSystem(const CircuitModel& model, ColumnPrinter& printer) {
  SystemPrinter system(model, printer);
  system.Heading();
  system.Matrix();
  system.Solution();
  system.PowerBalanceLines();
}

}  // namespace volterna
