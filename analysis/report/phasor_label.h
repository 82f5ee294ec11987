#pragma once

#include <string>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"

namespace volterna {

// Names branch k's current for a reader of the phasor diagram: "Dega k
// (A - B):", two blanks, the current's rectangular form, three blanks and
// its polar form, each written as the results report writes it but without
// the blanks its number items bring, e.g.
// "Dega 3 (3 - 5):  3.01 + j 2.16   3.71 Exp ( j 35.65 )".
// In DC there is no imaginary part and no polar form.
std::string PhasorLabel(int k, const Branch& branch, Complex current, CircuitKind kind,
                        const std::string& decimalSeparator);

}  // namespace volterna
