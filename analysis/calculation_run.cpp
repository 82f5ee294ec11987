/*
 * Runs one DC calculation from a cleared nodal system through reading, building and solving the
 * nodal equations to the report, and gives the message box text for its outcome. CalculateCircuit
 * keeps the stages in a fixed order and stops at the first failure. It judges each stage by the
 * model's ReadStatus and SolveStatus strings, and ClosingMessage turns the RunOutcome it returns
 * into text.
 */
#include "calculation_run.h"

#include "circuit_reader.h"
#include "nodal_equations.h"
#include "nodal_solver.h"
#include "results_report.h"

namespace volterna {

RunOutcome CalculateCircuit(CircuitModel& model, const CalculationInputs& inputs,
                            CalculationHost& host, TextFileStore& files) {
  ClearNodalSystem(model);
  model.CircuitKind = "DC";
  ReadCircuitFile(model, inputs.circuitPath, host, files);
  if (model.ReadStatus != "OK") return RunOutcome::ReadFailed;

  // A solve runs only when the equations fit the capacity. Otherwise the SolveStatus check below
  // decides the outcome from whatever status the build left.
  if (BuildNodalEquations(model, host) == Capacity::Fits) {
    model.AssembledA = model.a;
    model.AssembledB = model.b;
    SolveNodalEquations(model);
  }
  // Checked after the solve and again after the report, because printing can still set SolveStatus
  // to "NotOK".
  if (model.SolveStatus == "NotOK") return RunOutcome::SolveFailed;

  const ResultsFileState state = ReportResults(model, inputs, host, files);
  // Results that cannot be printed end the run as a failed
  // solve; ReportResults then leaves SolveStatus "NotOK".
  if (model.SolveStatus == "NotOK") return RunOutcome::SolveFailed;
  return state == ResultsFileState::Written ? RunOutcome::Reported : RunOutcome::ResultsNotWritten;
}

std::string ClosingMessage(RunOutcome outcome, const CircuitModel& model) {
  switch (outcome) {
    case RunOutcome::ReadFailed:
      return {};
    case RunOutcome::SolveFailed:
      return "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)";
    case RunOutcome::ResultsNotWritten:
      return "Skedari i rezultateve nuk mund të shkruhet: " + model.ResultsPath;
    case RunOutcome::Reported:
      return "Rezultatet e llogaritjes i gjeni dhe në skedarin: " + model.ResultsPath +
             "\r\r(Skedari hapet me Notepad)";
  }
  return {};
}

}  // namespace volterna
