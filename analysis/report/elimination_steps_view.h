#pragma once

#include "circuit/circuit.h"
#include "format/print_rules.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"

namespace volterna {

// Which steps of the elimination show their matrix: every one, or only the
// chosen step's (none while `chosen` is 0).
struct StepMatrices {
  bool all = true;
  int chosen = 0;
};

// Up to this many unknowns every step shows its matrix on screen; more
// would bury the row operations under screens of numbers, so a step's
// matrix shows when the reader asks for it.
inline constexpr int kUnknownsWithAllMatrices = 6;

// "Hapat e zgjidhjes:" and, for each pivot k, "Hapi k:" with its row
// operations as formulas and in words, then the augmented matrix [Y | J]
// after the step with the pivot and the entries the step changed marked. A
// pivot's cell, divided by itself, shows 1. Where the solve stopped, the
// steps end with the sentence that names the node and the reason. Numbers
// as the equations view writes them; `widest` as for its matrix.
void PrintEliminationSteps(const NodalSystem& system, const EliminationSteps& steps,
                           CircuitKind kind, ColumnPrinter& printer, int widest,
                           StepMatrices shown);

}  // namespace volterna
