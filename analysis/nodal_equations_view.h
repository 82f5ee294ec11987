#pragma once

#include "print_rules.h"
#include "solved_circuit.h"

namespace volterna {

// The nodal system Y · V = J as it was assembled, its solution and the power
// balance, printed from the printer's current line on. Every complex value is written as the report
// writes one (rounded, in AC with its imaginary-part item); the matrix columns are as wide as the
// widest entry, so they line up.
void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer);

}  // namespace volterna
