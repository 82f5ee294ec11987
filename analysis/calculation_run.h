#pragma once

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
// in their fixed order, stopping at the first failure.
RunOutcome CalculateCircuit(CircuitModel& model, CalculationHost& host, TextFileStore& files);

}  // namespace volterna
