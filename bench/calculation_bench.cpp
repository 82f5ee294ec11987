// Times one calculation of a circuit at the calculation's full node capacity: the
// whole run from the file on disk to the results file, the nodal equations
// alone, and the solve with and without keeping its steps.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <variant>

#include "files/windows1252_file_store.h"
#include "files/windows1252_files.h"
#include "run/calculation_run.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

constexpr int kNodes = 20;
constexpr int kBranches = 30;

// A connected AC circuit: a chain through all 20 nodes, closed by 11 chords,
// every impedance with a resistive part so that no pivot vanishes; some
// branches carry an EMF or a current source. Deterministic, so every run
// times the same work.
QString BenchCircuitText() {
  QString text = QStringLiteral(
                     "numëri i nyjeve:\r\n%1\r\nnumëri i degëve:\r\n%2\r\n"
                     "Informacioni për degët (referoju figurës):\r\n"
                     "NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi\r\n")
                     .arg(kNodes)
                     .arg(kBranches);
  for (int k = 1; k <= kBranches; ++k) {
    const int nodeA = k < kNodes ? k : 1 + (k * 7) % kNodes;
    const int nodeB = k < kNodes ? k + 1 : 1 + (k * 13 + 5) % kNodes;
    const int resistance = 5 + (k * 7) % 23;
    const int reactance = (k * 5) % 11 - 5;
    const QString impedance = QStringLiteral("%1 %2 j%3")
                                  .arg(resistance)
                                  .arg(reactance < 0 ? '-' : '+')
                                  .arg(std::abs(reactance));
    const QString emf = k % 4 == 0 ? QStringLiteral("%1 + j%2").arg(10 + k).arg(k % 3) : "0";
    const QString source = k % 5 == 0 ? QStringLiteral("%1 - j%2").arg(k % 7 + 1).arg(k % 2) : "0";
    text +=
        QStringLiteral("%1, %2, %3, %4, %5\r\n").arg(nodeA).arg(nodeB).arg(impedance, emf, source);
  }
  return text;
}

// The circuit file in a temporary folder, removed with it.
class BenchCircuitFile {
 public:
  BenchCircuitFile() : path_(QDir(folder_.path()).filePath("qarku.txt")) {
    written_ = folder_.isValid() && WriteWindows1252Text(path_, BenchCircuitText());
  }
  bool Written() const { return written_; }
  std::string Path() const { return path_.toStdString(); }

 private:
  QTemporaryDir folder_;
  QString path_;
  bool written_ = false;
};

// The bench circuit on disk, calculated once to check that it calculates.
struct CalculatedCircuit {
  BenchCircuitFile file;
  CalculationInputs inputs{file.Path(), "qarku i provës\n", "."};
  testing::RecordingHost host;
  Windows1252FileStore files;
  Calculation calculation;

  // Empty when ready, otherwise why not.
  const char* Problem() {
    if (!file.Written()) return "the circuit file cannot be written";
    calculation = CalculateCircuit(inputs, host, files);
    if (calculation.outcome != RunOutcome::Reported || !host.messages.empty()) {
      return "the bench circuit does not calculate";
    }
    return nullptr;
  }
};

void WholeCalculation(benchmark::State& state) {
  CalculatedCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalculateCircuit(circuit.inputs, circuit.host, circuit.files));
  }
}
BENCHMARK(WholeCalculation)->Unit(benchmark::kMicrosecond);

void BuildAndSolve(benchmark::State& state) {
  CalculatedCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const Circuit& read = circuit.calculation.solved->circuit;
  for (auto _ : state) {
    const auto system = AssembleNodalSystem(read);
    benchmark::DoNotOptimize(Solve(std::get<NodalSystem>(system)));
  }
}
BENCHMARK(BuildAndSolve)->Unit(benchmark::kMicrosecond);

// The solve alone, without an observer and with one that keeps every step
// for the equations view; read side by side, they show what keeping the
// steps costs and that a solve without them pays nothing for the option.
void SolveWithoutObserver(benchmark::State& state) {
  CalculatedCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const NodalSystem& system = circuit.calculation.solved->system;
  for (auto _ : state) benchmark::DoNotOptimize(Solve(system));
}
BENCHMARK(SolveWithoutObserver)->Unit(benchmark::kMicrosecond);

void SolveKeepingSteps(benchmark::State& state) {
  CalculatedCircuit circuit;
  if (const char* problem = circuit.Problem()) return state.SkipWithError(problem);
  const NodalSystem& system = circuit.calculation.solved->system;
  for (auto _ : state) {
    EliminationRecorder recorder(system);
    benchmark::DoNotOptimize(Solve(system, &recorder));
    benchmark::DoNotOptimize(recorder.Steps().steps.data());
  }
}
BENCHMARK(SolveKeepingSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace volterna

BENCHMARK_MAIN();
