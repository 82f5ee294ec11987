#include "model_index.h"

#include <cmath>

namespace volterna {

double RoundHalfEven(double value) {
  // nearbyint rounds in the current rounding mode, which is round to
  // nearest, ties to even, unless someone changed it; nobody does.
  return std::nearbyint(value);
}

bool RoundsInto(double stored, double first, double last) {
  if (!std::isfinite(stored)) return false;
  const double rounded = RoundHalfEven(stored);
  return rounded >= first && rounded <= last;
}

std::optional<int> IndexIn(double stored, int first, int last) {
  if (!RoundsInto(stored, first, last)) return std::nullopt;
  return static_cast<int>(RoundHalfEven(stored));
}

}  // namespace volterna
