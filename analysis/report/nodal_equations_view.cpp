#include "report/nodal_equations_view.h"

#include <algorithm>
#include <complex>
#include <string>
#include <string_view>

#include "circuit/text_lines.h"
#include "format/complex_forms.h"
#include "report/report_columns.h"
#include "solve/power_balance.h"

namespace volterna {
namespace {

// Blanks at least between two matrix columns, and between a potential's
// rectangular and polar forms.
constexpr int kColumnGap = 3;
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

// "V1", "V2", ...: the unknown potential of a node.
std::string Potential(int node) {
  std::string name = "V";
  name += std::to_string(node);
  return name;
}

class SystemPrinter {
 public:
  SystemPrinter(const SolvedCircuit& solved, std::string_view decimalSeparator,
                ColumnPrinter& printer)
      : solved_(solved),
        separator_(decimalSeparator),
        printer_(printer),
        kind_(solved.circuit.kind),
        n_(solved.system.nodeCount) {}

  void Heading() {
    const std::string n = std::to_string(n_);
    printer_.Tab(kLabelColumn);
    printer_.Text("Sistemi i ekuacioneve nyjore:  Y · V = J   (nyja " + n +
                  " është e tokëzuar, V(" + n + ") = 0)");
    printer_.EndLine();
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
  }

  // On paper a line may take at most `widest` print columns (0: any
  // number); the matrix then goes in blocks of as many of its columns as
  // fit, one below the other. The right-hand side counts as column N.
  void Matrix(int widest) {
    if (n_ < 2) return;  // the reference node alone has no equation
    const int width = WidestEntry() + kColumnGap;
    const int perBlock = ColumnsPerBlock(width, widest);
    for (int first = 1; first <= n_; first += perBlock) {
      MatrixBlock(first, std::min(first + perBlock, n_ + 1), width);
    }
  }

  void Solution() {
    printer_.Tab(kLabelColumn);
    printer_.Text("Zgjidhja:");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    const int polarColumn = PolarColumn();
    for (int r = 1; r < n_; ++r) {
      const Complex v = solved_.potentials.v[static_cast<std::size_t>(r)];
      printer_.Tab(kLabelColumn);
      printer_.Text(Potential(r) + " =");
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

  void PowerBalanceLines() {
    const PowerBalance balance = ComputePowerBalance(solved_.circuit, solved_.branches);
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
    const NodalSystem& system = solved_.system;
    const Complex value = c == n_
                              ? system.j[static_cast<std::size_t>(r)]
                              : system.y[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return Rectangular(value, kind_, separator_);
  }

  // Matrix columns `first` up to `end` (not included), column N being the
  // right-hand side, behind a bar.
  void MatrixBlock(int first, int end, int width) {
    const int unknownsEnd = std::min(end, n_);
    const bool withRhs = end > n_;
    const auto column = [&](int c) { return kLabelColumn + (c - first) * width; };
    const int bar = column(unknownsEnd);
    const auto rhsColumn = [&](const std::string& text) {
      if (!withRhs) return;
      printer_.Tab(bar);
      printer_.Text("|");
      printer_.Tab(bar + 2);
      printer_.Text(text);
    };

    for (int c = first; c < unknownsEnd; ++c) {
      printer_.Tab(column(c));
      printer_.Text(Potential(c));
    }
    rhsColumn("J");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::ColumnHeadings);

    for (int r = 1; r < n_; ++r) {
      for (int c = first; c < unknownsEnd; ++c) {
        printer_.Tab(column(c));
        printer_.Text(Entry(r, c));
      }
      rhsColumn(Entry(r, n_));
      printer_.EndLine();
      printer_.EndGroup(LineGroup::Row);
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  // All the matrix's columns, or as many as fit `widest` print columns
  // beside the indent and room for the bar; at least one.
  int ColumnsPerBlock(int width, int widest) const {
    if (widest <= 0) return n_;
    return std::clamp((widest - (kLabelColumn - 1) - 2) / width, 1, n_);
  }

  // The tables' column of the polar forms, or further right where a
  // rectangular form would reach it: the two forms stay apart on one line.
  int PolarColumn() const {
    int widest = 0;
    for (int r = 1; r < n_; ++r) {
      const Complex v = solved_.potentials.v[static_cast<std::size_t>(r)];
      widest = std::max(widest, CharacterCount(Rectangular(v, kind_, separator_)));
    }
    return std::max(kNodePolarColumn, kValueColumn + widest + kFormGap);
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
    printer_.Text(Rectangular({s.real(), s.imag()}, kind_, separator_));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  const SolvedCircuit& solved_;
  std::string_view separator_;
  ColumnPrinter& printer_;
  const CircuitKind kind_;
  const int n_;
};

}  // namespace

void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer, int widest) {
  SystemPrinter system(solved, printer.DecimalSeparator(), printer);
  system.Heading();
  system.Matrix(widest);
  system.Solution();
  system.PowerBalanceLines();
}

}  // namespace volterna
