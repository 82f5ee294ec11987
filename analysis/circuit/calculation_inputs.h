#pragma once

#include <string>

namespace volterna {

// What one calculation starts from, taken from the window once, when the
// run begins; nothing else is asked of the window for data.
struct CalculationInputs {
  // The caption of the current-file label: the circuit file to read.
  std::string circuitPath;
  // The input field's text, its line breaks as "\n".
  std::string inputFieldText;
  // The decimal separator of the user's locale, for number items.
  std::string decimalSeparator = ".";
  // Whether the solve keeps the steps of its elimination, for showing them.
  bool keepSteps = false;
};

}  // namespace volterna
