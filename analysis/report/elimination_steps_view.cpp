#include "report/elimination_steps_view.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "check/finding_sentences.h"
#include "report/matrix_blocks.h"
#include "report/report_columns.h"
#include "report/shown_matrices.h"
#include "report/view_numbers.h"

namespace volterna {
namespace {

// A step's formulas stand indented under its heading, their words after
// the longest formula, "R19 ← R19 − Y(19,18) · R18".
constexpr int kFormulaColumn = kLabelColumn + 3;
constexpr int kWordsColumn = kFormulaColumn + 29;

// The pieces one after the other. (Appending, rather than adding strings
// to a literal, which GCC 12 misreads as an overlapping copy.)
std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string Number(int n) { return std::to_string(n); }

Complex At(const AugmentedMatrix& m, int r, int c) {
  return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

std::string Row(int r) { return Concat({"R", Number(r)}); }

std::string Entry(int r, int c) { return Concat({"Y(", Number(r), ",", Number(c), ")"}); }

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
  }

  void ClickHint() {
    printer_.Tab(kFormulaColumn);
    printer_.Text("(Matrica [Y | J] e një hapi shfaqet me një klikim mbi titullin e hapit.)");
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  void Step(const EliminationStep& step, const AugmentedMatrix& before,
            const AugmentedMatrix& after, bool withMatrix, int widest) {
    printer_.Tab(kLabelColumn);
    printer_.Text(Concat({"Hapi ", Number(step.pivot), ":"}));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    const int k = step.pivot;
    Operation(Concat({Row(k), " ← ", Row(k), " / ", Entry(k, k)}),
              Concat({"rreshti ", Number(k), " pjesëtohet me pivotin ", Entry(k, k), " = ",
                      Value(At(before, k, k))}));
    for (const RowOperation& operation : step.operations) {
      const int i = operation.row;
      Operation(Concat({Row(i), " ← ", Row(i), " − ", Entry(i, k), " · ", Row(k)}),
                Concat({"rreshtit ", Number(i), " i zbritet rreshti ", Number(k),
                        " i shumëzuar me ", Entry(i, k), " = ", Value(At(before, i, k))}));
    }
    for (int row : step.untouchedRows) {
      Operation(Concat({Row(row), " mbetet"}),
                Concat({"rreshti ", Number(row), " nuk ndryshon, sepse ", Entry(row, k), " = 0"}));
    }
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
    if (withMatrix) Matrix(step, after, widest);
  }

  void Stop(const SolveFailure& stop) {
    printer_.Tab(kLabelColumn);
    printer_.Text(Concat({"Hapi ", Number(stop.pivot), ":"}));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    printer_.Tab(kFormulaColumn);
    printer_.Text(SolveFailsSentence(stop.pivot, stop.kind == SolveFailure::Kind::Overflow));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

 private:
  std::string Value(Complex value) const {
    return SentenceValue(value, kind_, printer_.DecimalSeparator());
  }

  void Operation(const std::string& formula, const std::string& words) {
    printer_.Tab(kFormulaColumn);
    printer_.Text(formula);
    printer_.Tab(kWordsColumn);
    printer_.Text(words);
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Row);
  }

  void Matrix(const EliminationStep& step, const AugmentedMatrix& shown, int widest) {
    printer_.Tab(kFormulaColumn);
    printer_.Text(Concat({"[Y | J] pas hapit ", Number(step.pivot), ":"}));
    printer_.EndLine();
    printer_.EndGroup(LineGroup::Heading);
    PrintMatrixBlocks(
        printer_, n_,
        [&](int r, int c) {
          const Complex value = At(shown, r, c);
          const Mark mark = r == step.pivot && c == step.pivot ? Mark::Pivot
                            : Changed(step, r, c)              ? Mark::Changed
                                                               : Mark::Kept;
          return MatrixCell{ViewRectangular(value, kind_, printer_.DecimalSeparator()), mark};
        },
        widest);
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
  if (steps.stop) print.Stop(*steps.stop);
}

}  // namespace volterna
