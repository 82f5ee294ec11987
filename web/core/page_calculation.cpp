#include "web_core/page_calculation.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "format/print_rules.h"
#include "web_core/json_text.h"
#include "report/nodal_equations_view.h"
#include "report/phasor_diagram.h"
#include "report/printed_lines.h"
#include "run/calculation_run.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_svg.h"
#include "schematic/schematic_texts.h"

namespace volterna {
namespace {

// The results file, kept in memory: the page offers it for download.
class MemoryResultsFile : public ResultsFile {
 public:
  explicit MemoryResultsFile(std::optional<std::string>& committed) : committed_(committed) {}
  void WriteText(std::string_view text) override { text_.append(text); }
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
  std::optional<std::string> ReadText(const std::string& path) override {
    if (path != name_) return std::nullopt;
    return text_;
  }
  std::unique_ptr<ResultsFile> CreateResults(const std::string&) override {
    return std::make_unique<MemoryResultsFile>(results);
  }
  std::optional<std::string> results;

 private:
  std::string name_;
  std::string text_;
};

// The window's side of a calculation: its messages and printed text.
class PageHost : public CalculationHost {
 public:
  void ShowMessage(const std::string& text, MessageIcon icon) override {
    messages.emplace_back(text, icon == MessageIcon::Warning);
  }
  void ClearPrintedText() override { printed = PrintedLines(); }
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return printed; }

  std::vector<std::pair<std::string, bool>> messages;
  PrintedLines printed;
};

const char* OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::ReadFailed: return "readFailed";
    case RunOutcome::SolveFailed: return "solveFailed";
    case RunOutcome::ResultsNotWritten: return "resultsNotWritten";
    case RunOutcome::Reported: return "reported";
  }
  return "";
}

std::string LinesJson(const std::vector<PrintedGroup>& groups) {
  std::string json = "[";
  for (const PrintedGroup& group : groups) {
    for (const PrintedLine& line : group.lines) {
      if (json.size() > 1) json += ',';
      json += '[';
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) json += ',';
        const PrintedItem& item = line[i];
        json += item.text.empty() ? "{\"blanks\":" + std::to_string(item.blanks) +
                                        ",\"toColumn\":" + std::to_string(item.toColumn) + '}'
                                  : "{\"text\":" + JsonString(item.text) + '}';
      }
      json += ']';
    }
  }
  return json + ']';
}

std::string MessagesJson(const std::vector<std::pair<std::string, bool>>& messages) {
  std::string json = "[";
  for (const auto& [text, warning] : messages) {
    if (json.size() > 1) json += ',';
    json += "{\"text\":" + JsonString(text) + ",\"warning\":" + (warning ? "true" : "false") + '}';
  }
  return json + ']';
}

std::string PhasorsJson(const SolvedCircuit& solved, const std::string& separator) {
  std::string json = "[";
  for (const PhasorTip& tip : PhasorTips(solved, separator)) {
    if (json.size() > 1) json += ',';
    json += "{\"x\":" + JsonNumber(tip.x) + ",\"y\":" + JsonNumber(tip.y) +
            ",\"label\":" + JsonString(tip.label) + '}';
  }
  return json + ']';
}

std::string EquationsJson(const SolvedCircuit& solved, const std::string& separator) {
  PrintedLines lines;
  ColumnPrinter printer(lines, separator);
  PrintNodalSystem(solved, printer);
  return LinesJson(lines.Groups());
}

std::string SvgOf(SchematicCircuit circuit) {
  const std::string description = SchematicDescription(circuit);
  return SchematicSvg(LayOutSchematic(circuit, ConservativeTextWidth), description);
}

}  // namespace

std::string CalculateForPage(const PageCalculationInputs& inputs) {
  PageHost host;
  PageFiles files(inputs.circuitName, inputs.savedText);
  const CalculationInputs calculationInputs{inputs.circuitName, inputs.fieldText,
                                            inputs.decimalSeparator};
  const Calculation calculation = CalculateCircuit(calculationInputs, host, files);
  const std::string closing = ClosingMessage(calculation);
  if (!closing.empty()) host.ShowMessage(closing, MessageIcon::None);

  std::string json = "{\"outcome\":\"" + std::string(OutcomeName(calculation.outcome)) + '"';
  json += ",\"messages\":" + MessagesJson(host.messages);
  json += ",\"readStopLine\":" +
          std::to_string(calculation.readFailure ? calculation.readFailure->line : 0);
  json += ",\"printed\":" + LinesJson(host.printed.Groups());
  json += ",\"resultsName\":" + JsonString(calculation.resultsPath);
  json += ",\"resultsText\":" + JsonString(files.results.value_or(std::string()));
  if (calculation.solved) {
    const SolvedCircuit& solved = *calculation.solved;
    json += ",\"phasors\":" + PhasorsJson(solved, inputs.decimalSeparator);
    json += ",\"equations\":" + EquationsJson(solved, inputs.decimalSeparator);
    SchematicCircuit circuit = ReadSchematicCircuit(inputs.savedText);
    circuit.results = SchematicResultsOf(solved, inputs.decimalSeparator);
    json += ",\"schematicSvg\":" + JsonString(SvgOf(std::move(circuit)));
  } else {
    json += ",\"phasors\":[],\"equations\":[],\"schematicSvg\":\"\"";
  }
  return json + '}';
}

std::string CheckForPage(const std::string& savedText) {
  std::string json = "[";
  for (const Finding& finding : CheckCircuitText(savedText)) {
    if (json.size() > 1) json += ',';
    const bool error = finding.severity == FindingSeverity::Error;
    json += "{\"line\":" + std::to_string(finding.line) +
            ",\"begin\":" + std::to_string(finding.columns.begin) +
            ",\"end\":" + std::to_string(finding.columns.end) +
            ",\"lastLine\":" + std::to_string(finding.lastLine) +
            ",\"error\":" + (error ? "true" : "false") +
            ",\"severity\":" + JsonString(SeverityWord(finding.severity)) +
            ",\"sentence\":" + JsonString(WithControlCharactersShown(finding.sentence)) +
            ",\"alsoAt\":[";
    for (std::size_t i = 0; i < finding.alsoAt.size(); ++i) {
      const LineSpan& span = finding.alsoAt[i];
      if (i > 0) json += ',';
      json += "{\"line\":" + std::to_string(span.line) +
              ",\"begin\":" + std::to_string(span.columns.begin) +
              ",\"end\":" + std::to_string(span.columns.end) + '}';
    }
    json += "]}";
  }
  return json + ']';
}

std::string DrawingForPage(const std::string& savedText) {
  return SvgOf(ReadSchematicCircuit(savedText));
}

}  // namespace volterna
