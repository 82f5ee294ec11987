#pragma once

#include "calculation_host.h"
#include "circuit_model.h"
#include "text_file_store.h"

namespace volterna {

enum class ResultsFileState { Written, NotWritten };

// Computes the branch results, prints the node and branch tables on the
// window and writes them, after the circuit text, to the results file at
// ResultsPath (the circuit path of `inputs` with its last four characters
// replaced by ".zgj"), then commits that file. NotWritten when the file cannot be
// created or committed; the window's printed results stay.
//
// A branch result that is not finite, or whose magnitude is too large to
// print, is found before anything is printed or
// written: SolveStatus becomes "NotOK", nothing else changes, and the result
// is NotWritten (the run then ends with the solve-failure message).
ResultsFileState ReportResults(CircuitModel& model, const CalculationInputs& inputs,
                               CalculationHost& host, TextFileStore& files);

}  // namespace volterna
