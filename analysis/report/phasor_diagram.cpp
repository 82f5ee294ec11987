#include "report/phasor_diagram.h"

#include <cmath>
#include <cstddef>

#include "report/phasor_label.h"

namespace volterna {
namespace {

constexpr double kUnitsPerAmpere = 10;

// Tips are placed in single precision; one beyond its range keeps its
// double value, so that the phasor still points its way.
double SinglePrecision(double value) {
  const float single = static_cast<float>(value);
  return std::isfinite(single) ? single : value;
}

}  // namespace

std::vector<PhasorTip> PhasorTips(const SolvedCircuit& solved,
                                  const std::string& decimalSeparator) {
  std::vector<PhasorTip> tips;
  for (std::size_t k = 0; k < solved.branches.size(); ++k) {
    const Complex current = solved.branches[k].i;
    tips.push_back({SinglePrecision(kUnitsPerAmpere * current.re),
                    SinglePrecision(kUnitsPerAmpere * current.im),
                    PhasorLabel(static_cast<int>(k) + 1, solved.circuit.branches[k], current,
                                solved.circuit.kind, decimalSeparator)});
  }
  return tips;
}

}  // namespace volterna
