#include "model_index.h"

#include <cmath>

namespace volterna {

double RoundHalfEven(double value) {
  // nearbyint rounds in the current rounding mode, which is round to
  // nearest, ties to even, unless someone changed it; nobody does.
  return std::nearbyint(value);
}

std::optional<int> IndexIn(double stored, int first, int last) {
  if (!std::isfinite(stored)) return std::nullopt;
  const double rounded = RoundHalfEven(stored);
  if (rounded < first || rounded > last) return std::nullopt;
  return static_cast<int>(rounded);
}

}  // namespace volterna
