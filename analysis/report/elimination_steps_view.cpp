#include "report/elimination_steps_view.h"

#include <cstddef>
#include <string>
#include <vector>

#include "check/finding_sentences.h"
#include "report/formula_text.h"
#include "report/matrix_blocks.h"
#include "report/report_columns.h"
#include "report/shown_matrices.h"
#include "report/view_numbers.h"

namespace volterna {
namespace {

// A step's formulas stand indented under its heading, their words after
// the longest formula, "R19 ← R19 − a₁₇(19,18) · R18".
constexpr int kFormulaColumn = kLabelColumn + 3;
constexpr int kWordsColumn = kFormulaColumn + 30;

std::string Number(int n) { return std::to_string(n); }

std::string Row(int r) { return Concat({"R", Number(r)}); }

Complex At(const AugmentedMatrix& m, int r, int c) {
  return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// The matrix after step `done` is a with that subscript; before the first
// step it is the system's own [Y | J], whose entries are Y's.
std::string Matrix(int done) { return done == 0 ? "Y" : Concat({"a", Subscript(done)}); }

std::string Entry(int done, int r, int c) {
  return Concat({Matrix(done), "(", Number(r), ",", Number(c), ")"});
}

// Is cell (r, c) one that step k wrote: the rest of the pivot row, and, in
// every row it operated on, the pivot column (cleared) and everything right
// of it.
bool Changed(const EliminationStep& step, int r, int c) {
  if (r == step.pivot) return c > step.pivot;
  if (c < step.pivot) return false;
  for (const RowOperation& operation : step.operations) {
    if (operation.row == r) return true;
  }
  return false;
}

class StepsPrinter {
 public:
  StepsPrinter(int nodeCount, CircuitKind kind, ColumnPrinter& printer)
      : kind_(kind), printer_(printer), n_(nodeCount) {}

  void Heading() {
    printer_.Tab(kLabelColumn);
    printer_.Text("Hapat e zgjidhjes:");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    Line(
        "Metoda Gauss–Jordan: hapi k pjesëton rreshtin Rk me pivotin, elementin e tij në "
        "kolonën k, dhe i zbret çdo rreshti tjetër,");
    Line(
        "sipër e poshtë, Rk të shumëzuar me elementin e vet në kolonën k: kolona k bëhet kolonë "
        "njësi.");
    Line(
        "a₁, a₂, … janë [Y | J] pas hapit 1, 2, …; a₁(i,j) është elementi i rreshtit i dhe "
        "kolonës j të a₁. Hapi 1 nis nga [Y | J] e sistemit.");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  void ClickHint() {
    Line("(Matrica e një hapi shfaqet me një klikim mbi titullin e hapit.)");
    printer_.EndGroup(LineGroup::Row);
  }

  void Step(const EliminationStep& step, const AugmentedMatrix& before,
            const AugmentedMatrix& after, bool withMatrix, int widest) {
    StepHeading(step.pivot);
    const int k = step.pivot;
    const int done = k - 1;
    Operation(Concat({Row(k), " ← ", Row(k), " / ", Entry(done, k, k)}),
              Concat({"rreshti ", Number(k), " pjesëtohet me pivotin ", Entry(done, k, k), " = ",
                      Value(At(before, k, k))}));
    for (const RowOperation& operation : step.operations) {
      const int i = operation.row;
      Operation(Concat({Row(i), " ← ", Row(i), " − ", Entry(done, i, k), " · ", Row(k)}),
                Concat({"rreshtit ", Number(i), " i zbritet rreshti ", Number(k),
                        " i shumëzuar me ", Entry(done, i, k), " = ", Value(At(before, i, k))}));
    }
    if (!step.untouchedRows.empty()) Untouched(step.untouchedRows, done, k);
    // The operations stay with their heading on one page.
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
    if (withMatrix) PrintMatrix(step, after, widest);
  }

  // After the last step: what the right-hand column now holds.
  void Solved(int lastStep) {
    Line(Concat({"Pas hapit ", Number(lastStep), " pjesa Y e ", Matrix(lastStep),
                 " është matrica njësi: kolona e djathtë J e ", Matrix(lastStep),
                 " është zgjidhja V, potencialet V1 … V", Number(lastStep), " më sipër."}));
    printer_.EndGroup(LineGroup::Row);
  }

  void Stop(const SolveFailure& stop) {
    StepHeading(stop.pivot);
    Line(SolveFailsSentence(stop.pivot, stop.kind == SolveFailure::Kind::Overflow));
    Line(Why(stop));
    printer_.EndGroup(LineGroup::Row);
  }

 private:
  std::string Value(Complex value) const {
    return SentenceEntryText(value, kind_, printer_.DecimalSeparator());
  }

  // The pivot that could not be used, and why: the nodes cut off from node
  // N, or the rows of the system that left it 0, a mere rounding residue
  // or too small a divisor.
  std::string Why(const SolveFailure& stop) const {
    const int k = stop.pivot;
    const std::string pivot = Concat({Entry(k - 1, k, k), " = ", Value(stop.value)});
    switch (stop.kind) {
      case SolveFailure::Kind::Overflow:
        return Concat({"Pivoti ", pivot,
                       ": një vlerë e këtij hapi kalon kufirin e numrave (rreth 1.8E+308)."});
      case SolveFailure::Kind::Unconnected:
        return Concat({CutOffSentence(stop.nodes, n_), " Ekuacionet e tyre mblidhen në 0: pivoti ",
                       pivot,
                       stop.value == Complex{} ? "." : " është vetëm mbetje rrumbullakimi."});
      case SolveFailure::Kind::Residue:
        return Concat({"Pivoti ", pivot, " është vetëm mbetje rrumbullakimi: ", Cancelled(stop),
                       ", dhe sistemi nuk ka zgjidhje të vetme."});
      case SolveFailure::Kind::ZeroPivot:
        break;
    }
    return Concat({"Pivoti ", pivot, stop.nodes.size() > 1 ? ": " : " qysh në sistem: ",
                   Cancelled(stop), ", dhe pa ndërruar rreshtat metoda nuk vazhdon."});
  }

  // What left pivot k 0: its node's admittances, or its row combined with
  // the other rows of the system.
  std::string Cancelled(const SolveFailure& stop) const {
    const int k = stop.pivot;
    std::vector<int> others = stop.nodes;
    std::erase(others, k);
    if (others.empty()) {
      return Concat({"admitancat e degëve të nyjes ", Number(k), " anulojnë njëra-tjetrën"});
    }
    return Concat({"rreshti ", Number(k), ", i kombinuar me ",
                   others.size() == 1 ? "rreshtin " : "rreshtat ", NumberList(others),
                   " të sistemit, nuk ka më asgjë në kolonën ", Number(k)});
  }

  void StepHeading(int pivot) {
    printer_.Tab(kLabelColumn);
    printer_.Text(Concat({"Hapi ", Number(pivot), ":"}));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
  }

  // The rows whose entry in column k is 0, in one line.
  void Untouched(const std::vector<int>& rows, int done, int k) {
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) list += Concat({i > 0 ? ", " : "", Row(rows[i])});
    if (rows.size() == 1) {
      Operation(Concat({list, " mbetet"}),
                Concat({"rreshti ", Number(rows[0]), " nuk ndryshon, sepse ",
                        Entry(done, rows[0], k), " = 0"}));
      return;
    }
    Line(Concat({list, " mbeten: nuk ndryshojnë, sepse elementi i tyre në kolonën ", Number(k),
                 " është 0."}));
  }

  void Line(const std::string& text) {
    printer_.Tab(kFormulaColumn);
    printer_.Text(text);
    printer_.EndLine();
  }

  void Operation(const std::string& formula, const std::string& words) {
    printer_.Tab(kFormulaColumn);
    printer_.Text(formula);
    printer_.Tab(kWordsColumn);
    printer_.Text(words);
    printer_.EndLine();
  }

  // On paper the columns that earlier steps made unit columns are only
  // named, so that a row can be followed across the rest.
  void PrintMatrix(const EliminationStep& step, const AugmentedMatrix& shown, int widest) {
    const int k = step.pivot;
    const MatrixLayout layout{
        Concat({"Hapi ", Number(k), " — ", Matrix(k), " = [Y | J] pas hapit ", Number(k)}), widest,
        widest > 0 ? k : 1};
    PrintMatrixBlocks(
        printer_, n_,
        [&](int r, int c) {
          const Mark mark = r == step.pivot && c == step.pivot ? Mark::Pivot
                            : Changed(step, r, c)              ? Mark::Changed
                                                               : Mark::Kept;
          return MatrixCell{MatrixEntryText(At(shown, r, c), kind_, printer_.DecimalSeparator()),
                            mark};
        },
        layout);
  }

  const CircuitKind kind_;
  ColumnPrinter& printer_;
  const int n_;
};

}  // namespace

void PrintEliminationSteps(const NodalSystem& system, const EliminationSteps& steps,
                           CircuitKind kind, ColumnPrinter& printer, int widest,
                           StepMatrices shown) {
  if (steps.nodeCount < 2) return;  // nothing to eliminate
  StepsPrinter print(steps.nodeCount, kind, printer);
  print.Heading();
  if (!shown.all) print.ClickHint();
  AugmentedMatrix before = ShownSystem(system);
  for (const EliminationStep& step : steps.steps) {
    AugmentedMatrix after = ShownStep(system, steps, step.pivot);
    print.Step(step, before, after, shown.all || shown.chosen == step.pivot, widest);
    before = after;
  }
  if (steps.stop) {
    print.Stop(*steps.stop);
  } else {
    print.Solved(steps.nodeCount - 1);
  }
}

}  // namespace volterna
