// Times the checker on the circuit at full capacity (20 nodes, 30 branches)
// of the test data: alone, as --check runs it on the file's text, and as the
// input field runs it after a key, from the field's text through the text
// its save would write; the latter also with 10 000 branch lines beyond the
// count after the circuit.

#include <benchmark/benchmark.h>

#include <QString>
#include <optional>
#include <string>

#include "check/circuit_check.h"
#include "files/saved_field_text.h"
#include "files/windows1252_file_store.h"

namespace volterna {
namespace {

// The file's text as a calculation reads it.
std::optional<std::string> FullCapacityText() {
  return Windows1252FileStore().ReadText(VOLTERNA_FULL_CAPACITY_CIRCUIT);
}

void CheckFullCapacityCircuit(benchmark::State& state) {
  const std::optional<std::string> text = FullCapacityText();
  if (!text) return state.SkipWithError("the circuit file cannot be read");
  if (!CheckCircuitText(*text).empty()) return state.SkipWithError("the circuit has findings");
  for (auto _ : state) benchmark::DoNotOptimize(CheckCircuitText(*text));
}
BENCHMARK(CheckFullCapacityCircuit)->Unit(benchmark::kMicrosecond);

void CheckFullCapacityField(benchmark::State& state) {
  const std::optional<std::string> text = FullCapacityText();
  if (!text) return state.SkipWithError("the circuit file cannot be read");
  // The field as loading the file leaves it, its lines separated by "\n".
  const QString field = QString::fromStdString(*text).replace(QStringLiteral("\r\n"), "\n");
  for (auto _ : state) {
    const SavedFieldText saved = SavedTextOfField(field);
    benchmark::DoNotOptimize(CheckCircuitText(saved.Text()));
  }
}
BENCHMARK(CheckFullCapacityField)->Unit(benchmark::kMicrosecond);

void CheckFieldWithLinesBeyondTheCount(benchmark::State& state) {
  const std::optional<std::string> text = FullCapacityText();
  if (!text) return state.SkipWithError("the circuit file cannot be read");
  QString field = QString::fromStdString(*text).replace(QStringLiteral("\r\n"), "\n");
  for (int k = 0; k < 10000; ++k) field += QStringLiteral("1, 2, 5, 0, 0\n");
  for (auto _ : state) {
    const SavedFieldText saved = SavedTextOfField(field);
    benchmark::DoNotOptimize(CheckCircuitText(saved.Text()));
  }
}
BENCHMARK(CheckFieldWithLinesBeyondTheCount)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace volterna
