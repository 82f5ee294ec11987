#pragma once

#include "circuit_model.h"
#include "print_rules.h"

namespace volterna {

// The nodal system Y · V = J as it was assembled (AssembledA, AssembledB:
// rows and columns 1 ... N - 1, the right-hand side in column N), its
// solution and the power balance, printed from the printer's current line
// on. Every complex value is written in the report's rectangular form (in AC
// with its imaginary-part item), but with four significant digits instead
// of two decimals, in exponent form where needed, so that a system of any
// scale stays legible; a power beyond a double's range shows as "∞". The
// matrix columns are as wide as the widest entry, so they line up.
void PrintNodalSystem(const CircuitModel& model, ColumnPrinter& printer);

}  // namespace volterna
