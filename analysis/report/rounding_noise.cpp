#include "report/rounding_noise.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace volterna {

double PartSize(Complex value) { return std::max(std::fabs(value.re), std::fabs(value.im)); }

double RoundingNoise(double size, int steps) {
  // Beyond a double's range nothing is measured: the values show as they are.
  if (!std::isfinite(size)) return 0;
  return std::max(steps, 1) * DBL_EPSILON * size;
}

Complex WithoutNoise(Complex value, double noise) {
  const auto part = [noise](double x) { return std::fabs(x) <= noise ? 0.0 : x; };
  return {part(value.re), part(value.im)};
}

}  // namespace volterna
