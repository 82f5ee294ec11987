#include "run/calculation_run.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "circuit/circuit.h"
#include "report/results_report.h"
#include "solve/branch_results.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {

namespace {

// The results file beside the circuit file: the circuit path without its
// last four characters (its ".txt"), then ".zgj".
std::string ResultsPathFor(const std::string& circuitPath) {
  std::size_t cut = circuitPath.size();
  for (int dropped = 0; dropped < 4 && cut > 0;) {
    --cut;
    if ((static_cast<unsigned char>(circuitPath[cut]) & 0xC0) != 0x80) ++dropped;
  }
  return circuitPath.substr(0, cut) + ".zgj";
}

// The message that refuses a circuit beyond the capacity, in its numbers.
std::string CapacityMessage() {
  std::string message = "Versioni është i kufizuar deri ";
  message.append(std::to_string(kMaxNodes)).append(" nyje dhe ");
  message.append(std::to_string(kMaxBranches)).append(" degë");
  return message;
}

// The circuit, or the reading's failure told on the window.
std::variant<Circuit, ReadFailure> Read(const CalculationInputs& inputs, CalculationHost& host,
                                        TextFileStore& files) {
  const std::optional<std::string> text = files.ReadText(inputs.circuitPath);
  ReadFailure unreadable;
  unreadable.kind = ReadFailureKind::FileUnreadable;
  std::variant<Circuit, ReadFailure> read = text ? ReadCircuit(*text) : unreadable;
  if (std::holds_alternative<ReadFailure>(read)) {
    host.ShowMessage("GABIM në strukturen e të dhënave në skedarin " + inputs.circuitPath,
                     MessageIcon::Warning);
    host.ClearPrintedText();
    host.FocusInputField();
  }
  return read;
}

// What solving a circuit gave: the solved circuit, or nothing when it
// exceeds the capacity (told here), has no solution or a result too large to
// print; where the solve stopped, when its steps are kept.
struct Solution {
  std::optional<SolvedCircuit> solved;
  std::optional<StoppedSolve> stopped;
};

Solution SolveCircuit(Circuit circuit, bool keepSteps, CalculationHost& host) {
  const auto assembled = AssembleNodalSystem(circuit);
  if (std::holds_alternative<CapacityExceeded>(assembled)) {
    host.ShowMessage(CapacityMessage(), MessageIcon::None);
    return {};
  }
  const NodalSystem& system = std::get<NodalSystem>(assembled);
  std::optional<EliminationRecorder> recorder;
  if (keepSteps) recorder.emplace(system);
  const auto solution = Solve(system, recorder ? &*recorder : nullptr);
  if (std::holds_alternative<SolveFailure>(solution)) {
    if (!recorder) return {};
    return {std::nullopt, StoppedSolve{std::move(circuit), system, recorder->Steps()}};
  }
  const Potentials& potentials = std::get<Potentials>(solution);
  std::vector<BranchResult> branches = BranchResults(circuit, potentials);
  if (!Printable(potentials, branches)) return {};
  SolvedCircuit solved{std::move(circuit), system, potentials, std::move(branches), std::nullopt};
  if (recorder) solved.steps = recorder->Steps();
  return {std::move(solved), std::nullopt};
}

// Prints the results on the window and writes the results file; whether the
// file was written completely.
bool Report(const SolvedCircuit& solved, const CalculationInputs& inputs,
            const std::string& resultsPath, CalculationHost& host, TextFileStore& files) {
  host.ClearPrintedText();
  const std::unique_ptr<ResultsFile> resultsFile = files.CreateResults(resultsPath);
  // Without a results file the window still gets every item.
  NoChannel noFile;
  PrintChannel& file = resultsFile ? static_cast<PrintChannel&>(*resultsFile) : noFile;
  ReportResults(solved, inputs.inputFieldText, inputs.decimalSeparator, host.WindowChannel(), file);
  // The file is complete only once committed.
  return resultsFile && resultsFile->Commit();
}

}  // namespace

Calculation CalculateCircuit(const CalculationInputs& inputs, CalculationHost& host,
                             TextFileStore& files) {
  std::variant<Circuit, ReadFailure> read = Read(inputs, host, files);
  if (auto* failure = std::get_if<ReadFailure>(&read)) {
    return {RunOutcome::ReadFailed, std::move(*failure), std::nullopt, {}, std::nullopt};
  }
  Solution solution = SolveCircuit(std::get<Circuit>(std::move(read)), inputs.keepSteps, host);
  std::optional<SolvedCircuit>& solved = solution.solved;
  if (!solved) {
    return {RunOutcome::SolveFailed, std::nullopt, std::nullopt, {}, std::move(solution.stopped)};
  }
  std::string resultsPath = ResultsPathFor(inputs.circuitPath);
  const bool written = Report(*solved, inputs, resultsPath, host, files);
  return {written ? RunOutcome::Reported : RunOutcome::ResultsNotWritten, std::nullopt,
          std::move(solved), std::move(resultsPath), std::nullopt};
}

std::string ClosingMessage(const Calculation& calculation) {
  switch (calculation.outcome) {
    case RunOutcome::ReadFailed:
      return {};
    case RunOutcome::SolveFailed:
      return "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)";
    case RunOutcome::ResultsNotWritten:
      return "Skedari i rezultateve nuk mund të shkruhet: " + calculation.resultsPath;
    case RunOutcome::Reported:
      return "Rezultatet e llogaritjes i gjeni dhe në skedarin: " + calculation.resultsPath +
             "\r\r(Skedari hapet me Notepad)";
  }
  return {};
}

}  // namespace volterna
