/*
 * Prints, for every branch, its current formula in symbols, then with the potentials and the
 * branch's typed values put in, then the computed current. CurrentsPrinter fixes the shown
 * potentials and currents once, at construction. PrintBranchCurrents calls Heading, then Branch
 * for k = 1 up to the branch count, then End, which closes with a blank line.
 */
#include "report/branch_currents_view.h"

#include <cstddef>
#include <string>
#include <vector>

#include "report/formula_text.h"
#include "report/matrix_blocks.h"
#include "report/report_columns.h"
#include "report/shown_matrices.h"
#include "report/view_numbers.h"

namespace volterna {
namespace {

constexpr int kBranchColumn = kLabelColumn + 3;

class CurrentsPrinter {
 public:
  CurrentsPrinter(const SolvedCircuit& solved, ColumnPrinter& printer, int widest)
      : solved_(solved),
        printer_(printer),
        potentials_(ShownSolution(solved.potentials)),
        currents_(ShownCurrents(solved.branches, solved.system.nodeCount - 1)),
        widest_(widest) {}

  void Heading() {
    printer_.Tab(kLabelColumn);
    printer_.Text("Rrymat e degëve:   Ik = (V(A) − V(B) + Ek)/Zk + Jk");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
  }

  void Branch(int k) {
    // Branch k is entry k − 1, and its ends a and b give the two potentials that subtract.
    const volterna::Branch& branch = solved_.circuit.branches[static_cast<std::size_t>(k - 1)];
    const int a = branch.a.node;
    const int b = branch.b.node;
    std::string symbols = Concat({PotentialName(a), " ", kMinus, " ", PotentialName(b)});
    std::string values = Concat({Potential(a, true), " ", kMinus, " ", Potential(b, false)});
    // An emf equal to the zero Complex is left out of both lines, and so is a zero source below.
    // The emf goes inside the bracket that Zk divides, while the source is added outside it.
    if (branch.emf != Complex{}) {
      symbols += Concat({" + ", BranchSymbol("E", k)});
      values += Concat({" + ", TypedTerm(branch.emf)});
    }
    symbols = Concat({"(", symbols, ")/", BranchSymbol("Z", k)});
    values = Concat({"(", values, ")/", TypedTerm(branch.impedance)});
    if (branch.source != Complex{}) {
      symbols += Concat({" + ", BranchSymbol("J", k)});
      values += Concat({" + ", TypedTerm(branch.source)});
    }
    const std::string current = SentenceValue(currents_[static_cast<std::size_t>(k - 1)],
                                              solved_.circuit.kind, printer_.DecimalSeparator());
    // The chain "Ik = symbols = values = current" goes on one line; where it exceeds widest, each
    // further "=" takes a line of its own.
    PrintChain(printer_, kBranchColumn, BranchSymbol("I", k), {symbols, values, current}, widest_);
    printer_.EndGroup(LineGroup::Row);
  }

  void End() {
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

 private:
  // A potential as the solution shows it, a term of a formula: in brackets
  // where it is complex, or, after a minus, below 0.
  std::string Potential(int node, bool first) const {
    // The node numbered nodeCount is written as plain "0" without a lookup.
    if (node == solved_.system.nodeCount) return "0";
    const std::string value = SentenceValue(potentials_.v[static_cast<std::size_t>(node)],
                                            solved_.circuit.kind, printer_.DecimalSeparator());
    // Only the first term, when it has no blank, stays bare. Any other term goes to Bracketed,
    // which adds brackets where a blank, '-' or 'j' appears: after the minus, "4" stays "4" but
    // "-4" becomes "(-4)".
    return first && value.find(' ') == std::string::npos ? value : Bracketed(value);
  }

  const SolvedCircuit& solved_;
  ColumnPrinter& printer_;
  const Potentials potentials_;
  const std::vector<Complex> currents_;
  const int widest_;
};

}  // namespace

void PrintBranchCurrents(const SolvedCircuit& solved, ColumnPrinter& printer, int widest) {
  CurrentsPrinter currents(solved, printer, widest);
  currents.Heading();
  const int branches = static_cast<int>(solved.circuit.branches.size());
  for (int k = 1; k <= branches; ++k) currents.Branch(k);
  currents.End();
}

}  // namespace volterna
