#pragma once

#include "print_rules.h"
#include "solved_circuit.h"

namespace volterna {

// The nodal system Y · V = J as it was assembled, its solution and the power
// balance, printed from the printer's current line on. Every complex value
// is written in the report's rectangular form (in AC with its
// imaginary-part item), but with four significant digits instead of two
// decimals, in exponent form where needed, so that a system of any scale
// stays legible; a power beyond a double's range shows as "∞". The matrix
// columns are as wide as the widest entry, so they line up.
void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer);

}  // namespace volterna
