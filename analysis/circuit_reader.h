#pragma once

#include <string_view>

#include "calculation_host.h"
#include "circuit_model.h"
#include "text_file_store.h"

namespace volterna {

struct ComplexParts {
  double re = 0;
  double im = 0;
};

// The number a text begins with; blanks, tabs and line feeds are skipped
// anywhere. Throws std::range_error for a number beyond double range.
double LeadingNumber(std::string_view text);

// Splits one complex field such as "15 + j3" or "-j4". Throws like
// LeadingNumber.
ComplexParts ReIm(std::string_view field);

// Reads the circuit file named by the current-file caption into the model.
// Sets ReadStatus to "OK", or shows the file-structure message and sets it to
// "NotOK", leaving in ReadStopLine the line where the reading stopped.
void ReadCircuitFile(CircuitModel& model, CalculationHost& host, TextFileStore& files);

}  // namespace volterna
