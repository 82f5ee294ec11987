// libFuzzer target: arbitrary bytes as a circuit file, through the whole
// calculation (read, build, solve, report) with in-memory files, and
// through the drawing of the circuit.
//
// Besides the sanitizers' findings (and a negative blank count, on which the
// recording channel aborts) it checks these properties and aborts when one
// fails:
//  - the same file calculated twice in a row gives the same outcome,
//    messages and printed text, and the example circuit calculated next
//    gives exactly what it gives first: a run keeps nothing;
//  - where the reader says a reading stopped lies in the text: a line that
//    exists, or the first one missing, and a column span within that line;
//  - the fields of every branch read lie in order within the branch's line;
//  - the checker's error is a stop in the line where the reading stops when
//    the reading stops, and it tells that the calculation fails exactly when
//    the calculation fails;
//  - the drawing of the circuit stops where the calculation's reading
//    stops, and lays out whatever was read, one group for each branch.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/circuit_reader.h"
#include "circuit/text_lines.h"
#include "disk/windows1252.h"
#include "run/calculation_run.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

constexpr char kFuzzedPath[] = "/qarqet/qarku.txt";
constexpr char kExamplePath[] = "/qarqet/shembulli.txt";

// The input field after loading the file: each line followed by "\n".
std::string InputFieldAfterLoading(std::string_view text) {
  std::string field;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      field += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      field += text[i];
    }
  }
  if (field.empty() || field.back() != '\n') field += '\n';
  return field;
}

[[noreturn]] void PropertyFailed(const char* what) {
  std::fprintf(stderr, "property failed: %s\n", what);
  std::abort();
}

// Everything a run shows or prints, to compare runs.
struct RunRecord {
  RunOutcome outcome{};
  std::vector<testing::ShownMessage> messages;
  std::string window;
  std::string results;
  std::string resultsPath;

  bool operator==(const RunRecord&) const = default;
};

// The store holds circuit files decoded, as the window's store hands them over.
RunRecord Calculate(testing::MemoryFileStore& files, const std::string& path) {
  const CalculationInputs inputs{path, InputFieldAfterLoading(files.files[path]), "."};
  testing::RecordingHost host;
  const std::string resultsPath = path.substr(0, path.size() - 4) + ".zgj";
  files.files.erase(resultsPath);
  RunRecord record;
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  record.outcome = calculation.outcome;
  record.messages = host.messages;
  record.window = host.window.text;
  const auto results = files.files.find(resultsPath);
  if (results != files.files.end()) record.results = results->second;
  if (record.outcome == RunOutcome::Reported) record.resultsPath = calculation.resultsPath;
  return record;
}

const RunRecord& FirstExample() {
  static const RunRecord record = [] {
    testing::MemoryFileStore files;
    files.files[kExamplePath] = testing::ExampleCircuitFile();
    return Calculate(files, kExamplePath);
  }();
  return record;
}

bool Within(ColumnSpan span, std::string_view line) {
  return 0 <= span.begin && span.begin <= span.end && span.end <= CharacterCount(line);
}

void CheckFirstError(std::string_view text, const ReadFailure* failure) {
  const std::vector<Finding> findings = CheckCircuitText(text);
  const auto stop = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
    return f.severity == FindingSeverity::Error && f.kind == FindingKind::ReadStop;
  });
  const bool found = stop != findings.end();
  if (found != (failure != nullptr) || (found && stop->line != failure->line)) {
    PropertyFailed("the checker's first error is not where the reading stops");
  }
}

void CheckCalculationFails(std::string_view text, RunOutcome outcome) {
  if (CalculationFails(CheckCircuitText(text)) != (outcome != RunOutcome::Reported)) {
    PropertyFailed("the checker and the calculation disagree on whether it fails");
  }
}

void CheckReading(std::string_view text) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const auto lineText = [&](int line) { return lines[static_cast<std::size_t>(line) - 1]; };
  const auto read = ReadCircuit(text);
  CheckFirstError(text, std::get_if<ReadFailure>(&read));
  const Circuit* circuit = std::get_if<Circuit>(&read);
  if (const auto* failure = std::get_if<ReadFailure>(&read)) {
    const int missing = static_cast<int>(lines.size()) + 1;
    if (failure->kind == ReadFailureKind::TextEndsEarly) {
      if (failure->line != missing || failure->span != ColumnSpan{}) {
        PropertyFailed("a text that ends early stops elsewhere than its first missing line");
      }
    } else if (failure->line < 2 || failure->line >= missing ||
               !Within(failure->span, lineText(failure->line))) {
      PropertyFailed("a reading stops outside its text");
    }
    circuit = &failure->partial;
  }
  int previousLine = 6;
  for (const Branch& branch : circuit->branches) {
    if (branch.line != previousLine + 1) PropertyFailed("branch lines are not read in order");
    previousLine = branch.line;
    int end = 0;
    for (const ColumnSpan& field : branch.fields) {
      if (field.begin < end || !Within(field, lineText(branch.line))) {
        PropertyFailed("a branch's fields do not lie in order within its line");
      }
      end = field.end;
    }
  }
}

void CheckDrawing(const std::string& text, bool readFailed) {
  const SchematicCircuit drawn = ReadSchematicCircuit(text);
  if (drawn.stop.has_value() != readFailed) {
    PropertyFailed("the drawing's reading and the calculation's disagree on a stop");
  }
  const SchematicDrawing drawing = LayOutSchematic(drawn, ConservativeTextWidth);
  std::size_t branches = 0;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Branch) ++branches;
  }
  if (branches != drawn.branches.size() || !(drawing.width > 0 && drawing.height > 0)) {
    PropertyFailed("the drawing does not show what was read");
  }
}

}  // namespace
}  // namespace volterna

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace volterna;
  if (FirstExample().outcome != RunOutcome::Reported) {
    PropertyFailed("the example circuit does not calculate");
  }

  testing::MemoryFileStore files;
  files.files[kFuzzedPath] =
      FromWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
  files.files[kExamplePath] = testing::ExampleCircuitFile();
  CheckReading(files.files[kFuzzedPath]);

  const RunRecord first = Calculate(files, kFuzzedPath);
  if (Calculate(files, kFuzzedPath) != first) {
    PropertyFailed("a second calculation of the same file differs from the first");
  }
  if (Calculate(files, kExamplePath) != FirstExample()) {
    PropertyFailed("the example calculated after this file differs from its first calculation");
  }
  CheckCalculationFails(files.files[kFuzzedPath], first.outcome);
  CheckDrawing(files.files[kFuzzedPath], first.outcome == RunOutcome::ReadFailed);
  return 0;
}
