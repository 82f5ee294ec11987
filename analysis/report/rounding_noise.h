#pragma once

#include "circuit/complex_value.h"

namespace volterna {

// The larger of a value's two parts, in magnitude: the size that its
// rounding is measured against.
double PartSize(Complex value);

// What rounding may leave in a number computed from numbers of at most
// `size` through `steps` rounded operations, each within a DBL_EPSILON of
// `size`: a part no larger than this cannot be told from 0. None for a
// size beyond a double's range.
double RoundingNoise(double size, int steps);

// The value with each part no larger than `noise` in magnitude made 0, as
// the equations view writes it.
Complex WithoutNoise(Complex value, double noise);

}  // namespace volterna
