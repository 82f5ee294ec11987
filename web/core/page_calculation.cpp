/*
 * Runs one circuit calculation for the page entirely in memory. PageFiles serves the saved field
 * text under the circuit's name and keeps the committed results text, while PageHost collects
 * messages and printed lines. CalculateForPage gathers these with the outcome word, the equations
 * view, phasor tips and a drawing with results into one PageCalculation. When a system has too
 * many unknowns to print every step's matrix, each matrix is found by printing the view again with
 * that step chosen and comparing it against the plain view. CheckForPage and DrawingForPage
 * convert checker findings and a drawing without results.
 */
#include "web_core/page_calculation.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "run/calculation_run.h"
#include "schematic/schematic_reading.h"

namespace volterna {
namespace {

// The results file, kept in memory: the page offers it for download.
class MemoryResultsFile : public ResultsFile {
 public:
  // `committed` is a reference, so its owner must outlive this file; text reaches it only on
  // Commit, and an uncommitted file leaves it empty.
  explicit MemoryResultsFile(std::optional<std::string>& committed) : committed_(committed) {}
  void WriteText(std::string_view text) override { text_.append(text); }
  // The second argument is ignored; blanks are written as plain spaces.
  void WriteBlanks(int count, int) override { text_.append(static_cast<std::size_t>(count), ' '); }
  void EndLine() override { text_.append("\r\n"); }
  bool Commit() override {
    committed_ = std::move(text_);
    return true;
  }

 private:
  std::optional<std::string>& committed_;
  std::string text_;
};

// The one circuit file of a page: the saved field, under its name.
class PageFiles : public TextFileStore {
 public:
  PageFiles(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  // Only the exact name given at construction reads back; any other path gets nullopt, as a
  // missing file would.
  std::optional<std::string> ReadText(const std::string& path) override {
    if (path != name_) return std::nullopt;
    return text_;
  }
  // The path is ignored; every results file writes into `results`, so the last one to commit wins.
  std::unique_ptr<ResultsFile> CreateResults(const std::string&) override {
    return std::make_unique<MemoryResultsFile>(results);
  }
  // Public so that CalculateForPage can read it after the run.
  std::optional<std::string> results;

 private:
  std::string name_;
  std::string text_;
};

// The window's side of a calculation: its messages and printed text.
class PageHost : public CalculationHost {
 public:
  // Only a Warning icon marks the message as a warning; every other icon shows as plain.
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    messages.push_back({text, icon == MessageIcon::Warning});
  }
  void ClearPrintedText() override { printed = PrintedLines(); }
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return printed; }

  std::vector<PageMessage> messages;
  PrintedLines printed;
};

// An outcome outside the four listed ones gives an empty word.
const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::ReadFailed: return "readFailed";
    case RunOutcome::SolveFailed: return "solveFailed";
    case RunOutcome::ResultsNotWritten: return "resultsNotWritten";
    case RunOutcome::Reported: return "reported";
  }
  return "";
}

// Joins the groups' lines in order, dropping the group boundaries.
std::vector<PrintedLine> LinesOf(const std::vector<PrintedGroup>& groups) {
  std::vector<PrintedLine> lines;
  for (const PrintedGroup& group : groups) {
    lines.insert(lines.end(), group.lines.begin(), group.lines.end());
  }
  return lines;
}

// The equations view of a solved or stopped solve, with the step matrices
// `shown` chooses.
std::vector<PrintedLine> EquationLines(const Calculation& calculation, StepMatrices shown,
                                       const std::string& separator) {
  // A calculation that neither solved nor stopped mid-solve prints nothing, giving no lines.
  PrintedLines lines;
  ColumnPrinter printer(lines, separator);
  if (calculation.solved) {
    PrintNodalSystem(*calculation.solved, printer, 0, shown);
  } else if (calculation.stoppedSolve) {
    PrintStoppedNodalSystem(*calculation.stoppedSolve, printer, 0, shown);
  }
  return LinesOf(lines.Groups());
}

// A solved circuit whose steps were not kept falls through to the stopped solve; null means there
// is no equations view.
const EliminationSteps* StepsOf(const Calculation& calculation) {
  if (calculation.solved && calculation.solved->steps) return &*calculation.solved->steps;
  if (calculation.stoppedSolve) return &calculation.stoppedSolve->steps;
  return nullptr;
}

// Each step's matrix: the lines that printing the view with that step's
// matrix adds to `withNone`, the view printed without any.
std::vector<PageStepMatrix> StepMatricesOf(const Calculation& calculation,
                                           const EliminationSteps& steps,
                                           const std::vector<PrintedLine>& withNone,
                                           const std::string& separator) {
  std::vector<PageStepMatrix> matrices;
  for (const EliminationStep& step : steps.steps) {
    // Reprints the whole view, this time with only this pivot's matrix shown.
    std::vector<PrintedLine> withStep =
        EquationLines(calculation, {.all = false, .chosen = step.pivot}, separator);
    // The first index where the two printings differ. For example, if withNone has 10 lines and
    // withStep has 14 lines, first differing at index 4, then at = 4, added = 4, and lines are
    // withStep[4..8). This holds only if the matrix is one block inserted there.
    const auto at =
        std::mismatch(withNone.begin(), withNone.end(), withStep.begin(), withStep.end()).first -
        withNone.begin();
    const auto added = static_cast<std::ptrdiff_t>(withStep.size() - withNone.size());
    matrices.push_back(
        {step.pivot, static_cast<int>(at), {withStep.begin() + at, withStep.begin() + at + added}});
  }
  return matrices;
}

}  // namespace

PageCalculation CalculateForPage(const PageCalculationInputs& inputs) {
  PageHost host;
  // The calculation reads savedText as the circuit file, while fieldText goes into the inputs for
  // the results file's head.
  PageFiles files(inputs.circuitName, inputs.savedText);
  // The results do not depend on whether the steps are kept.
  const CalculationInputs calculationInputs{inputs.circuitName, inputs.fieldText,
                                            inputs.decimalSeparator, inputs.equations};
  const Calculation calculation = CalculateCircuit(calculationInputs, host, files);
  const std::string closing = ClosingMessage(calculation);
  // The closing message goes after every message the run showed, and never as a warning.
  if (!closing.empty()) host.ShowMessage(closing, MessageIcon::None);

  PageCalculation page{.outcome = OutcomeName(calculation.outcome),
                       .messages = std::move(host.messages),
                       .readStopLine = calculation.readFailure ? calculation.readFailure->line : 0,
                       .printed = LinesOf(host.printed.Groups()),
                       .resultsName = calculation.resultsPath,
                       .resultsText = files.results.value_or(std::string()),
                       .phasors = {},
                       .schematicSvg = {},
                       .schematicGroups = {},
                       .equations = {},
                       .stepMatrices = {}};
  // The equations and step matrices stay empty when StepsOf finds no steps.
  if (const EliminationSteps* steps = StepsOf(calculation)) {
    // Unknowns are counted as nodeCount - 1, so 5 nodes give 4. Above kUnknownsWithAllMatrices,
    // the view prints no matrices and each one is returned separately.
    const bool allMatrices = steps->nodeCount - 1 <= kUnknownsWithAllMatrices;
    page.equations =
        EquationLines(calculation, {.all = allMatrices, .chosen = 0}, inputs.decimalSeparator);
    // Here page.equations was printed with no matrix chosen, so it serves as the baseline that
    // each step's printing is compared against.
    if (!allMatrices) {
      page.stepMatrices =
          StepMatricesOf(calculation, *steps, page.equations, inputs.decimalSeparator);
    }
  }
  if (calculation.solved) {
    const SolvedCircuit& solved = *calculation.solved;
    page.phasors = PhasorTips(solved, inputs.decimalSeparator);
    // The drawing reads the same saved text that the calculation read, then carries the solved
    // results.
    SchematicCircuit circuit = ReadSchematicCircuit(inputs.savedText);
    circuit.results = SchematicResultsOf(solved, inputs.decimalSeparator);
    PageDrawing drawing = DrawingOfCircuit(circuit);
    page.schematicSvg = std::move(drawing.svg);
    page.schematicGroups = std::move(drawing.groups);
  }
  return page;
}

// `error` is true only for Error severity; control characters in sentences are made visible, and
// every extra span is copied.
std::vector<PageFinding> CheckForPage(const std::string& savedText) {
  std::vector<PageFinding> findings;
  for (const Finding& finding : CheckCircuitText(savedText)) {
    PageFinding& page = findings.emplace_back(PageFinding{
        .line = finding.line,
        .begin = finding.columns.begin,
        .end = finding.columns.end,
        .lastLine = finding.lastLine,
        .error = finding.severity == FindingSeverity::Error,
        .severity = SeverityWord(finding.severity),
        .sentence = WithControlCharactersShown(finding.sentence),
        .alsoAt = {}});
    for (const LineSpan& span : finding.alsoAt) {
      page.alsoAt.push_back({span.line, span.columns.begin, span.columns.end});
    }
  }
  return findings;
}

// Reads the drawing straight from the text; no calculation runs, so no results appear.
PageDrawing DrawingForPage(const std::string& savedText) {
  return DrawingOfCircuit(ReadSchematicCircuit(savedText));
}

}  // namespace volterna
