#pragma once

#include "calculation_host.h"
#include "circuit_model.h"
#include "text_file_store.h"

namespace volterna {

enum class ResultsFileState { Written, NotWritten };

// Computes the branch results, prints the node and branch tables on the
// window and writes them, after the circuit text, to the results file.
ResultsFileState ReportResults(CircuitModel& model, CalculationHost& host, TextFileStore& files);

}  // namespace volterna
