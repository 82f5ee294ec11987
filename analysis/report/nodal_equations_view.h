#pragma once

#include "circuit/circuit.h"
#include "format/print_rules.h"
#include "report/elimination_steps_view.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"
#include "solve/solved_circuit.h"

namespace volterna {

// The nodal system Y · V = J: how it is written from the branches, as it
// was assembled, its solution, the branch currents from it and the power
// balance, printed from the printer's current line on. Every complex value
// is written in the report's rectangular form (in AC with its
// imaginary-part item), but with four significant digits instead of two
// decimals, in exponent form where needed, so that a system of any scale
// stays legible; a power beyond a double's range shows as "∞". The matrix
// columns are as wide as the widest entry, so they line up. Each equation,
// each potential and each power is a group of its own, and each heading
// stays with the group after it. Where a line may take at most `widest`
// print columns (on paper), the matrix goes in blocks of as many of its
// columns as fit, one below the other, the right-hand side with the last;
// 0, as on the window, sets no limit. Where the solve kept its elimination
// steps, they follow, with the matrices that `shown` chooses.
void PrintNodalSystem(const SolvedCircuit& solved, ColumnPrinter& printer, int widest = 0,
                      StepMatrices shown = {});

// A system whose solve stopped: how it was written, the system as
// assembled and its elimination steps up to the stop.
void PrintStoppedNodalSystem(const StoppedSolve& stopped, ColumnPrinter& printer, int widest = 0,
                             StepMatrices shown = {});

}  // namespace volterna
