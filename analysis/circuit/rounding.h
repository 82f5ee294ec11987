#pragma once

namespace volterna {

// The nearest whole number, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4).
double RoundHalfEven(double value);

}  // namespace volterna
