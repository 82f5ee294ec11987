/*
 * Prints a solved circuit's nodal system as a report section: a heading naming the grounded node,
 * the matrix Y with the right-hand side J after a bar, the potentials found, and the power
 * balance. PrintNodalSystem builds one SystemPrinter and calls its four sections in that order.
 * Each section tabs to fixed columns of the shared ColumnPrinter and ends its own lines. Node N is
 * the reference, so only rows and columns 1 to N-1 appear, and column N of each row is read from
 * J.
 */
#include "nodal_equations_view.h"

#include <algorithm>
#include <complex>
#include <string>

#include "complex_format.h"
#include "power_balance.h"
#include "rectangular_form.h"
#include "report_columns.h"
#include "text_lines.h"

namespace volterna {
namespace {

// Blanks at least between two matrix columns.
constexpr int kColumnGap = 3;
// The power balance: label, formula, value.
constexpr int kFormulaColumn = 32;
constexpr int kPowerColumn = 64;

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
  }

  void Matrix() {
    if (n_ < 2) return;  // the reference node alone has no equation
    // Every column gets the width of the widest entry, right-hand side included, plus the gap:
    // with N = 3 and a widest entry of 10 characters, V1 sits at kLabelColumn, V2 at +13 and the
    // bar at +26.
    const int width = WidestEntry() + kColumnGap;
    const auto column = [&](int c) { return kLabelColumn + (c - 1) * width; };
    const int bar = column(n_);
    // J starts two positions after the bar, leaving one blank after "|".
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
      const Complex v = solved_.potentials.v[static_cast<std::size_t>(r)];
      printer_.Tab(kLabelColumn);
      printer_.Text(Potential(r) + " =");
      printer_.Tab(kValueColumn);
      printer_.Text(RectangularText(v, kind_, separator_));
      // Only AC potentials get a polar form as well.
      if (kind_ == CircuitKind::AC) {
        printer_.Tab(kNodePolarColumn);
        WritePolarForm(printer_, v);
      }
      printer_.EndLine();
    }
    printer_.EndLine();
  }

  void PowerBalanceLines() {
    const PowerBalance balance = ComputePowerBalance(solved_.circuit, solved_.branches);
    printer_.Tab(kLabelColumn);
    printer_.Text("Bilanci i fuqive:");
    printer_.EndLine();
    PowerLine("Burimet japin:", "Σ (E·conj(I_Z) - U·conj(J))", balance.sources);
    PowerLine("Impedancat marrin:", "Σ Z·|I_Z|²", balance.impedances);
    // The difference has no formula; Kirchhoff's current law makes it zero up to the error of the
    // solve.
    PowerLine("Diferenca:", "", balance.sources - balance.impedances);
  }

 private:
  // Column N holds the right-hand side.
  std::string Entry(int r, int c) const {
    const NodalSystem& system = solved_.system;
    // Column n_ reads J[r] instead of a Y entry, so the right-hand side passes through the same
    // formatting and width measure as the matrix.
    const Complex value = c == n_
                              ? system.j[static_cast<std::size_t>(r)]
                              : system.y[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return RectangularText(value, kind_, separator_);
  }

  int WidestEntry() const {
    int widest = 0;
    for (int r = 1; r < n_; ++r) {
      // c runs to n_ inclusive so that J's entries also set the common width, measured with
      // CharacterCount rather than byte size.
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
    printer_.Text(RectangularText({s.real(), s.imag()}, kind_, separator_));
    printer_.EndLine();
  }

  // These refer to the caller's objects, which stay alive for the whole PrintNodalSystem call that
  // uses this printer.
  const SolvedCircuit& solved_;
  std::string_view separator_;
  ColumnPrinter& printer_;
  const CircuitKind kind_;
  const int n_;
};

}  // namespace

void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer) {
  SystemPrinter system(solved, printer.DecimalSeparator(), printer);
  system.Heading();
  system.Matrix();
  system.Solution();
  system.PowerBalanceLines();
}

}  // namespace volterna
