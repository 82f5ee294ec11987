#pragma once

namespace volterna {

// A complex quantity as the calculation holds it: its real and imaginary
// part side by side. Deliberately no arithmetic operators: every formula of
// the calculation spells out its operations, in the order that fixes its
// rounding.
struct Complex {
  double re = 0;
  double im = 0;
  bool operator==(const Complex&) const = default;
};

}  // namespace volterna
