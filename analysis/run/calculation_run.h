#pragma once

#include <optional>
#include <string>

#include "circuit/calculation_inputs.h"
#include "circuit/circuit_reader.h"
#include "run/calculation_host.h"
#include "run/text_file_store.h"
#include "solve/solved_circuit.h"

namespace volterna {

enum class RunOutcome {
  ReadFailed,         // the reader's message has been shown
  SolveFailed,        // capacity exceeded (told) or no solution (not yet told)
  ResultsNotWritten,  // results printed on the window, the file failed
  Reported,
};

// What one calculation gave.
struct Calculation {
  RunOutcome outcome = RunOutcome::ReadFailed;
  // Where the reading stopped, after ReadFailed.
  std::optional<ReadFailure> readFailure;
  // The solved circuit and the results file's path, after Reported and
  // ResultsNotWritten.
  std::optional<SolvedCircuit> solved;
  std::string resultsPath;
  // After SolveFailed, where the solve stopped, when its steps were kept.
  std::optional<StoppedSolve> stoppedSolve;
};

// One calculation of the circuit file that `inputs` names: read, assemble,
// solve, compute the branch results and report them, stopping at the first
// failure. The run alone speaks to the host: the reader's message (then it
// clears the printed text and focuses the input field), the capacity
// message, and the report's printed text; nothing else is kept between runs.
//
// A result that is not finite, or too large to print, ends the run as a
// failed solve before anything is printed or written.
Calculation CalculateCircuit(const CalculationInputs& inputs, CalculationHost& host,
                             TextFileStore& files);

// The text of the message box that ends a run, for the window to show after
// its own closing steps: the solve-failure message, the success message
// naming the results file, or the results-file failure naming it. Empty
// after ReadFailed, whose message has been shown. A "\r" breaks the line.
// None of these messages has an icon.
std::string ClosingMessage(const Calculation& calculation);

}  // namespace volterna
