#pragma once

#include <string>
#include <string_view>

#include "calculation_host.h"
#include "circuit_model.h"
#include "text_file_store.h"

namespace volterna {

struct ComplexParts {
  double re = 0;
  double im = 0;
};

// Splits one complex field such as "15 + j3" or "-j4". Throws
// std::range_error for a number beyond double range.
ComplexParts ReIm(std::string_view field);

// Reads the circuit file at `path` into the model. Sets ReadStatus to "OK",
// or shows the file-structure message naming `path`, clears the printed
// text, focuses the input field, sets ReadStatus to "NotOK" and leaves in
// ReadStopLine the line where the reading stopped.
void ReadCircuitFile(CircuitModel& model, const std::string& path, CalculationHost& host,
                     TextFileStore& files);

}  // namespace volterna
