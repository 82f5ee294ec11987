#pragma once

#include <string>

#include "calculation_host.h"
#include "circuit_model.h"
#include "text_file_store.h"

namespace volterna {

enum class RunOutcome {
  ReadFailed,         // the reader has told the user
  SolveFailed,        // capacity exceeded (told) or no solution (not yet told)
  ResultsNotWritten,  // results printed on the window, the file failed
  Reported,
};

// One calculation from clearing the nodal system to the report: the stages
// in their fixed order, stopping at the first failure. Everything it needs
// to know comes in `inputs`; the host only shows, clears and prints.
RunOutcome CalculateCircuit(CircuitModel& model, const CalculationInputs& inputs,
                            CalculationHost& host, TextFileStore& files);

// The text of the message box that ends a run, for the window to show after its own closing steps:
// the solve-failure message, the success message naming ResultsPath, or the
// results-file failure naming ResultsPath. Empty after ReadFailed, whose
// message the reader has already shown. A "\r" breaks the line. None of
// these messages has an icon.
std::string ClosingMessage(RunOutcome outcome, const CircuitModel& model);

}  // namespace volterna
