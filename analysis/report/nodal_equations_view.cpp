/*
 * Prints the nodal system view. A SystemPrinter is built once from the assembled system and holds
 * the shown matrix, the node count, the circuit kind and the printer's decimal separator. Its
 * methods write the heading, the matrix in blocks, the solved potentials and the power balance.
 * PrintNodalSystem calls them in report order, puts the system's writing and the branch currents
 * from the other views in between, and appends the elimination steps when the solve kept them.
 * PrintStoppedNodalSystem prints the same heading, writing and matrix, then the steps up to the
 * stop.
 */
#include "report/nodal_equations_view.h"

#include <algorithm>
#include <complex>
#include <string>
#include <string_view>

#include "circuit/text_lines.h"
#include "report/branch_currents_view.h"
#include "report/matrix_blocks.h"
#include "report/report_columns.h"
#include "report/rounding_noise.h"
#include "report/shown_matrices.h"
#include "report/system_writing_view.h"
#include "report/view_numbers.h"
#include "solve/power_balance.h"

namespace volterna {
namespace {

// Blanks at least between a potential's rectangular and polar forms.
constexpr int kFormGap = 2;
// The power balance: label, formula, value.
constexpr int kFormulaColumn = 32;
constexpr int kPowerColumn = 64;
// The balance's sums over the branches with every part below their
// rounding noise (the larger side's largest part) made 0.
struct ShownBalance {
  Complex sources;
  Complex impedances;
  Complex difference;
};

// Both sums and their difference share one noise threshold. It comes from the larger side's part
// size and the branch count, so a difference made only of rounding noise prints as 0 rather than
// as a stray tiny number.
ShownBalance ShownPowers(const PowerBalance& balance, int branches) {
  const auto value = [](std::complex<double> s) { return Complex{s.real(), s.imag()}; };
  const double size =
      std::max(PartSize(value(balance.sources)), PartSize(value(balance.impedances)));
  const double noise = RoundingNoise(size, branches);
  return {WithoutNoise(value(balance.sources), noise),
          WithoutNoise(value(balance.impedances), noise),
          WithoutNoise(value(balance.difference), noise)};
}

class SystemPrinter {
 public:
  // The shown matrix is computed here once, so every Entry call reads the same values.
  SystemPrinter(const NodalSystem& system, CircuitKind kind, ColumnPrinter& printer)
      : separator_(printer.DecimalSeparator()),
        printer_(printer),
        kind_(kind),
        n_(system.nodeCount),
        shown_(ShownSystem(system)) {}

  // Node n_ is the grounded one, so the unknowns are V1 to V(n_ - 1). For example, with 4 nodes
  // the line says that node 4 is grounded and V(4) = 0. The empty line after it belongs to the
  // same Heading group, which keeps the heading with what follows.
  void Heading() {
    const std::string n = std::to_string(n_);
    printer_.Tab(kLabelColumn);
    printer_.Text("Sistemi i ekuacioneve nyjore:  Y · V = J   (nyja " + n +
                  " është e tokëzuar, V(" + n + ") = 0)");
    printer_.EndLine();
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
  }

  // Cells carry Entry's text with no mark, and firstColumn 1 means there are no unit columns to
  // name.
  void Matrix(int widest) {
    PrintMatrixBlocks(printer_, n_, [&](int r, int c) { return MatrixCell{Entry(r, c)}; },
                      {"Sistemi si matricë [Y | J]:", widest, 1});
  }

  // Only rows 1 to n_ - 1 are listed, because the grounded node has no unknown. Each potential is
  // its own Row group. The closing empty line is a Row group of its own.
  void Solution(const Potentials& solved) {
    const Potentials potentials = ShownSolution(solved);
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
      printer_.Text(ViewRectangular(v, kind_, separator_));
      // In DC no polar form is written, so the polar column computed above goes unused.
      if (kind_ == CircuitKind::AC) {
        printer_.Tab(polarColumn);
        printer_.Text(ViewPolar(v, kind_, separator_));
      }
      printer_.EndLine();
      printer_.EndGroup(LineGroup::Row);
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  // The branch count sets the noise scale. The difference line is printed with an empty formula.
  void PowerBalanceLines(const SolvedCircuit& solved) {
    const ShownBalance balance = ShownPowers(ComputePowerBalance(solved.circuit, solved.branches),
                                             static_cast<int>(solved.circuit.branches.size()));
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
    // The row and column numbers are the 1-based ones that PrintMatrixBlocks passes, and they are
    // used directly as indexes.
    return MatrixEntryText(shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], kind_,
                           separator_);
  }

  // The tables' column of the polar forms, or further right where a
  // rectangular form would reach it: the two forms stay apart on one line.
  int PolarColumn(const Potentials& potentials) const {
    int widest = 0;
    for (int r = 1; r < n_; ++r) {
      const Complex v = potentials.v[static_cast<std::size_t>(r)];
      widest = std::max(widest, CharacterCount(ViewRectangular(v, kind_, separator_)));
    }
    // Suppose the widest rectangular form is 25 characters: 20 + 25 + 2 = 47 exceeds 40, so the
    // polar forms start at 47. Forms of 18 characters or fewer leave them at 40.
    return std::max(kNodePolarColumn, kValueColumn + widest + kFormGap);
  }

  void PowerLine(const std::string& label, const std::string& formula, Complex s) {
    printer_.Tab(kLabelColumn);
    printer_.Text(label);
    // An empty formula still tabs to this column, so the value always lands at kPowerColumn.
    printer_.Tab(kFormulaColumn);
    printer_.Text(formula);
    printer_.Tab(kPowerColumn);
    printer_.Text(ViewRectangular(s, kind_, separator_));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  std::string_view separator_;
  ColumnPrinter& printer_;
  const CircuitKind kind_;
  const int n_;
  const AugmentedMatrix shown_;
};

}  // namespace

void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer, int widest,
                      StepMatrices shown) {
  SystemPrinter system(solved.system, solved.circuit.kind, printer);
  system.Heading();
  PrintSystemWriting(solved.circuit, solved.system, printer, widest);
  system.Matrix(widest);
  system.Solution(solved.potentials);
  PrintBranchCurrents(solved, printer, widest);
  system.PowerBalanceLines(solved);
  // The empty line separating the power balance from the steps is written only when steps exist.
  if (solved.steps) {
    printer.EndLine();
    PrintEliminationSteps(solved.system, *solved.steps, solved.circuit.kind, printer, widest,
                          shown);
  }
}

// A stopped solve has no potentials, currents or balance, so only the writing, the matrix and the
// steps up to the stop are printed.
void PrintStoppedNodalSystem(const StoppedSolve& stopped, ColumnPrinter& printer, int widest,
                             StepMatrices shown) {
  const CircuitKind kind = stopped.circuit.kind;
  SystemPrinter printed(stopped.system, kind, printer);
  printed.Heading();
  PrintSystemWriting(stopped.circuit, stopped.system, printer, widest);
  printed.Matrix(widest);
  PrintEliminationSteps(stopped.system, stopped.steps, kind, printer, widest, shown);
}

}  // namespace volterna
