/*
 * Prints, node by node, how each equation of the nodal system is built from the circuit's
 * branches. TermsOf gathers the terms recorded during assembly for one matrix cell, and
 * WritingPrinter turns each cell into an EntryFormula: symbols, typed values and the cell's
 * noise-cleaned value. The formula is handed to PrintChain. Heading must come before the Node
 * calls, and each call closes its own line group.
 */
#include "report/system_writing_view.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "report/formula_text.h"
#include "report/report_columns.h"
#include "report/shown_matrices.h"
#include "report/view_numbers.h"

namespace volterna {
namespace {

// Node lines are indented three columns past the label, and entries three more.
constexpr int kNodeColumn = kLabelColumn + 3;
constexpr int kEntryColumn = kNodeColumn + 3;

// A branch's part in one entry, its signs summed: a branch from a node to
// itself adds and subtracts its admittance twice, 0 in all.
struct Term {
  int branch = 0;
  int sign = 0;
};

// Example: records (branch 2, +1), (branch 2, −1), (branch 5, +1) merge to branch 2 with sign 0,
// which is then dropped, and branch 5 with +1. Terms keep the order in which their branches first
// appear.
std::vector<Term> TermsOf(const NodalSystem& system, int row, int column) {
  std::vector<Term> terms;
  for (const EntryTerm& made : system.terms) {
    if (made.row != row || made.column != column) continue;
    const auto same = [&](const Term& term) { return term.branch == made.branch; };
    const auto found = std::find_if(terms.begin(), terms.end(), same);
    if (found == terms.end()) {
      terms.push_back({made.branch, made.sign});
    } else {
      found->sign += made.sign;
    }
  }
  std::erase_if(terms, [](const Term& term) { return term.sign == 0; });
  return terms;
}

// Appends a term to a sum: a leading minus, or " + " / " − " between terms.
void AddTerm(std::string& sum, int sign, const std::string& term) {
  if (sum.empty()) {
    // A first term takes its minus directly, with no spaces. Later ones are joined as " + term" or
    // " − term", so a sum of −1/Z1 then +1/Z2 reads "−1/Z1 + 1/Z2" with kMinus as the sign.
    sum = sign < 0 ? Concat({kMinus, term}) : term;
  } else {
    sum += Concat({sign < 0 ? " " : " + ", sign < 0 ? kMinus : "", sign < 0 ? " " : "", term});
  }
}

// An entry's formula: its name, its terms in symbols, with the values
// substituted, and its value.
struct EntryFormula {
  std::string name;
  std::string symbols;
  std::string values;
  std::string value;
};

// Holds references to the circuit, system and printer, which must outlive it. The cleaned matrix
// is computed once at construction, so every value printed comes from ShownSystem.
class WritingPrinter {
 public:
  WritingPrinter(const Circuit& circuit, const NodalSystem& system, ColumnPrinter& printer,
                 int widest)
      : circuit_(circuit),
        system_(system),
        printer_(printer),
        shown_(ShownSystem(system)),
        widest_(widest),
        n_(system.nodeCount) {}

  // Only the first line forms the heading group; the explanatory lines, an empty line and the
  // heading close one Row group.
  void Heading() {
    Line(kLabelColumn, "Si shkruhet sistemi:");
    printer_.EndGroup(LineGroup::Heading);
    Line(kNodeColumn,
         "Zk, Ek dhe Jk: impedanca, burimi i tensionit dhe burimi i rrymës i degës k (nga A "
         "drejt B).");
    Line(kNodeColumn,
         "Y(i,i) = shuma e 1/Zk të degëve të nyjes i;  Y(i,j) = minus shuma e 1/Zk të degëve "
         "ndërmjet i dhe j;");
    Line(kNodeColumn,
         "J(i) = Ek/Zk + Jk të degëve që hyjnë në nyjen i (B = i), minus ato të degëve që dalin "
         "prej saj (A = i).");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  // The diagonal is printed even when no branch touches the node. An off-diagonal Y is printed
  // only if some term survives cancellation. J follows, then one line for each branch whose two
  // ends are node i, numbered from 1.
  void Node(int i) {
    Line(kNodeColumn, Concat({"Nyja ", std::to_string(i), ":"}));
    Entry(Coefficient(i, i));
    for (int c = 1; c < n_; ++c) {
      if (c != i && !TermsOf(system_, i, c).empty()) Entry(Coefficient(i, c));
    }
    Entry(RightHandSide(i));
    for (std::size_t k = 0; k < circuit_.branches.size(); ++k) {
      const Branch& branch = circuit_.branches[k];
      if (branch.a.node == i && branch.b.node == i) {
        Line(kEntryColumn, Concat({"Dega ", std::to_string(k + 1), " lidh nyjen ",
                                   std::to_string(i), " me vetveten: pjesët e saj anulohen."}));
      }
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

 private:
  // Branch numbers in the terms count from 1, so branch k is element k - 1 of the circuit's list.
  const Branch& BranchAt(int k) const { return circuit_.branches[static_cast<std::size_t>(k - 1)]; }

  std::string Value(int r, int c) const {
    return SentenceEntryText(shown_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                             circuit_.kind, printer_.DecimalSeparator());
  }

  EntryFormula Coefficient(int r, int c) const {
    EntryFormula formula{Concat({"Y(", std::to_string(r), ",", std::to_string(c), ")"}), "", "",
                         Value(r, c)};
    // Symbols and values are built in step, so the nth term of each names the same branch with the
    // same sign.
    for (const Term& term : TermsOf(system_, r, c)) {
      AddTerm(formula.symbols, term.sign, Concat({"1/", BranchSymbol("Z", term.branch)}));
      AddTerm(formula.values, term.sign,
              Concat({"1/", TypedTerm(BranchAt(term.branch).impedance)}));
    }
    return formula;
  }

  // Each branch's E/Z and J where it has them, with the sign of its part.
  EntryFormula RightHandSide(int r) const {
    EntryFormula formula{Concat({"J(", std::to_string(r), ")"}), "", "", Value(r, n_)};
    for (const Term& term : TermsOf(system_, r, n_)) {
      const Branch& branch = BranchAt(term.branch);
      const std::string z = TypedTerm(branch.impedance);
      if (branch.emf != Complex{}) {
        AddTerm(formula.symbols, term.sign,
                Concat({BranchSymbol("E", term.branch), "/", BranchSymbol("Z", term.branch)}));
        AddTerm(formula.values, term.sign, Concat({TypedTerm(branch.emf), "/", z}));
      }
      if (branch.source != Complex{}) {
        AddTerm(formula.symbols, term.sign, BranchSymbol("J", term.branch));
        AddTerm(formula.values, term.sign, TypedTerm(branch.source));
      }
    }
    return formula;
  }

  // With no symbols the entry prints as name = value alone; otherwise it prints as name = symbols
  // = values = value.
  void Entry(const EntryFormula& formula) {
    std::vector<std::string> sides;
    if (!formula.symbols.empty()) sides = {formula.symbols, formula.values};
    sides.push_back(formula.value);
    PrintChain(printer_, kEntryColumn, formula.name, sides, widest_);
  }

  void Line(int column, const std::string& text) {
    printer_.Tab(column);
    printer_.Text(text);
    printer_.EndLine();
  }

  const Circuit& circuit_;
  const NodalSystem& system_;
  ColumnPrinter& printer_;
  const AugmentedMatrix shown_;
  const int widest_;
  const int n_;
};

}  // namespace

void PrintSystemWriting(const Circuit& circuit, const NodalSystem& system, ColumnPrinter& printer,
                        int widest) {
  // With fewer than two nodes there is no unknown row, and nothing is printed, not even the
  // heading.
  if (system.nodeCount < 2) return;
  WritingPrinter writing(circuit, system, printer, widest);
  writing.Heading();
  for (int i = 1; i < system.nodeCount; ++i) writing.Node(i);
}

}  // namespace volterna
