#pragma once

#include <string>
#include <vector>

#include "solve/solved_circuit.h"

namespace volterna {

// One phasor of the diagram of branch currents: a line from the origin to
// its tip, in the diagram's drawing units, and the text that names it.
struct PhasorTip {
  double x = 0;
  double y = 0;
  std::string label;  // PhasorLabel's text
};

// The phasors of a solved circuit's branch currents, in branch order: 10
// drawing units per ampere, taken in single precision, the imaginary part
// along y (which grows downwards, so +j points down).
std::vector<PhasorTip> PhasorTips(const SolvedCircuit& solved, const std::string& decimalSeparator);

}  // namespace volterna
