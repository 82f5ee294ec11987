// libFuzzer target: arbitrary bytes as a circuit file, through the whole
// calculation (read, build, solve, report) with in-memory files, and
// through the drawing of the circuit.
//
// Besides the sanitizers' findings (and a negative blank count, on which the
// recording channel aborts) it checks three properties and aborts when one
// fails:
//  - the same file calculated twice in a row gives the same outcome,
//    messages and printed text (each run starts from zero matrices);
//  - whatever the fuzzed file left in the model, the example circuit
//    calculated next gives exactly what it gives in a fresh model;
//  - the drawing's reading of the text stops exactly when the calculation's
//    does, and whatever it read can be laid out.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_run.h"
#include "circuit_model.h"
#include "schematic_layout.h"
#include "schematic_reading.h"
#include "test_doubles.h"

namespace volterna {
namespace {

constexpr char kFuzzedPath[] = "/qarqet/qarku.txt";
constexpr char kExamplePath[] = "/qarqet/shembulli.txt";

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned ones keep their own
// code point, as the window's decoder does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// What the file store hands the core: the bytes decoded to UTF-8.
std::string DecodeWindows1252(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    const char32_t c = (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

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
RunRecord Calculate(CircuitModel& model, testing::MemoryFileStore& files, const std::string& path) {
  const CalculationInputs inputs{path, InputFieldAfterLoading(files.files[path]), "."};
  testing::RecordingHost host;
  const std::string resultsPath = path.substr(0, path.size() - 4) + ".zgj";
  files.files.erase(resultsPath);
  RunRecord record;
  record.outcome = CalculateCircuit(model, inputs, host, files);
  record.messages = host.messages;
  record.window = host.window.text;
  const auto results = files.files.find(resultsPath);
  if (results != files.files.end()) record.results = results->second;
  if (record.outcome == RunOutcome::Reported) record.resultsPath = model.ResultsPath;
  return record;
}

const RunRecord& ExampleInFreshModel() {
  static const RunRecord record = [] {
    testing::MemoryFileStore files;
    files.files[kExamplePath] = testing::ExampleCircuitFile();
    CircuitModel model;
    return Calculate(model, files, kExamplePath);
  }();
  return record;
}

}  // namespace
}  // namespace volterna

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace volterna;
  if (ExampleInFreshModel().outcome != RunOutcome::Reported) {
    PropertyFailed("the example circuit does not calculate");
  }

  testing::MemoryFileStore files;
  files.files[kFuzzedPath] =
      DecodeWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
  files.files[kExamplePath] = testing::ExampleCircuitFile();
  CircuitModel model;

  const RunRecord first = Calculate(model, files, kFuzzedPath);
  if (Calculate(model, files, kFuzzedPath) != first) {
    PropertyFailed("a second calculation of the same file differs from the first");
  }
  if (Calculate(model, files, kExamplePath) != ExampleInFreshModel()) {
    PropertyFailed("the example calculated after this file differs from a fresh calculation");
  }
  const SchematicCircuit drawn = ReadSchematicCircuit(files.files[kFuzzedPath]);
  if (drawn.stop.has_value() != (first.outcome == RunOutcome::ReadFailed)) {
    PropertyFailed("the drawing's reading and the calculation's disagree on a stop");
  }
  const SchematicDrawing drawing = LayOutSchematic(drawn, ConservativeTextWidth);
  if (!(drawing.width > 0 && drawing.height > 0)) PropertyFailed("a drawing without a size");
  return 0;
}
