#include "report/nodal_equations_view.h"

#include <algorithm>
#include <complex>
#include <string>
#include <string_view>

#include "circuit/text_lines.h"
#include "format/complex_forms.h"
#include "report/matrix_blocks.h"
#include "report/report_columns.h"
#include "solve/power_balance.h"

namespace volterna {
namespace {

// Blanks at least between a potential's rectangular and polar forms.
constexpr int kFormGap = 2;
// The power balance: label, formula, value.
constexpr int kFormulaColumn = 32;
constexpr int kPowerColumn = 64;
// The view shows the system at any scale, a kilo-ohm circuit's admittances
// of 1E-03 S as well as its volts, so its numbers keep four significant
// digits instead of the tables' two decimals.
constexpr NumberStyle kViewNumber{Digits::FourSignificant, Spacing::ItemBlanks};

// The tables' rectangular form, with the view's numbers.
std::string Rectangular(Complex value, CircuitKind kind, std::string_view separator) {
  return Joined(RectangularForm(value, kind, kViewNumber, separator));
}

class SystemPrinter {
 public:
  SystemPrinter(const NodalSystem& system, CircuitKind kind, ColumnPrinter& printer)
      : system_(system),
        separator_(printer.DecimalSeparator()),
        printer_(printer),
        kind_(kind),
        n_(system.nodeCount) {}

  void Heading() {
    const std::string n = std::to_string(n_);
    printer_.Tab(kLabelColumn);
    printer_.Text("Sistemi i ekuacioneve nyjore:  Y · V = J   (nyja " + n +
                  " është e tokëzuar, V(" + n + ") = 0)");
    printer_.EndLine();
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
  }

  void Matrix(int widest) {
    PrintMatrixBlocks(
        printer_, n_, [&](int r, int c) { return MatrixCell{Entry(r, c)}; }, widest);
  }

  void Solution(const Potentials& potentials) {
    printer_.Tab(kLabelColumn);
    printer_.Text("Zgjidhja:");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    const int polarColumn = PolarColumn(potentials);
    for (int r = 1; r < n_; ++r) {
      const Complex v = potentials.v[static_cast<std::size_t>(r)];
      printer_.Tab(kLabelColumn);
      printer_.Text(PotentialName(r) + " =");
      printer_.Tab(kValueColumn);
      printer_.Text(Rectangular(v, kind_, separator_));
      if (kind_ == CircuitKind::AC) {
        printer_.Tab(polarColumn);
        printer_.Text(Joined(PolarForm(v, kind_, kViewNumber, separator_)));
      }
      printer_.EndLine();
      printer_.EndGroup(LineGroup::Row);
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  void PowerBalanceLines(const SolvedCircuit& solved) {
    const PowerBalance balance = ComputePowerBalance(solved.circuit, solved.branches);
    printer_.Tab(kLabelColumn);
    printer_.Text("Bilanci i fuqive:");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    PowerLine("Burimet japin:", "Σ (E·conj(I_Z) - U·conj(J))", balance.sources);
    PowerLine("Impedancat marrin:", "Σ Z·|I_Z|²", balance.impedances);
    PowerLine("Diferenca:", "", balance.difference);
  }

 private:
  // Column N holds the right-hand side.
  std::string Entry(int r, int c) const {
    const Complex value = c == n_ ? system_.j[static_cast<std::size_t>(r)]
                                  : system_.y[static_cast<std::size_t>(r)]
                                             [static_cast<std::size_t>(c)];
    return Rectangular(value, kind_, separator_);
  }

  // The tables' column of the polar forms, or further right where a
  // rectangular form would reach it: the two forms stay apart on one line.
  int PolarColumn(const Potentials& potentials) const {
    int widest = 0;
    for (int r = 1; r < n_; ++r) {
      const Complex v = potentials.v[static_cast<std::size_t>(r)];
      widest = std::max(widest, CharacterCount(Rectangular(v, kind_, separator_)));
    }
    return std::max(kNodePolarColumn, kValueColumn + widest + kFormGap);
  }

  void PowerLine(const std::string& label, const std::string& formula, std::complex<double> s) {
    printer_.Tab(kLabelColumn);
    printer_.Text(label);
    printer_.Tab(kFormulaColumn);
    printer_.Text(formula);
    printer_.Tab(kPowerColumn);
    printer_.Text(Rectangular({s.real(), s.imag()}, kind_, separator_));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  const NodalSystem& system_;
  std::string_view separator_;
  ColumnPrinter& printer_;
  const CircuitKind kind_;
  const int n_;
};

}  // namespace

void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer, int widest,
                      StepMatrices shown) {
  SystemPrinter system(solved.system, solved.circuit.kind, printer);
  system.Heading();
  system.Matrix(widest);
  system.Solution(solved.potentials);
  system.PowerBalanceLines(solved);
  if (solved.steps) {
    printer.EndLine();
    PrintEliminationSteps(*solved.steps, solved.circuit.kind, printer, widest, shown);
  }
}

void PrintStoppedNodalSystem(const NodalSystem& system, CircuitKind kind,
                             const EliminationSteps& steps, ColumnPrinter& printer, int widest,
                             StepMatrices shown) {
  SystemPrinter printed(system, kind, printer);
  printed.Heading();
  printed.Matrix(widest);
  PrintEliminationSteps(steps, kind, printer, widest, shown);
}

}  // namespace volterna
