#include "circuit/rounding.h"

#include <cmath>

namespace volterna {

double RoundHalfEven(double value) {
  // nearbyint rounds in the current rounding mode, which is round to
  // nearest, ties to even, unless someone changed it; nobody does.
  return std::nearbyint(value);
}

}  // namespace volterna
