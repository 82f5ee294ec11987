#pragma once

#include "circuit_model.h"

namespace volterna {

// Complex Gauss-Jordan elimination in place, without pivot search. Leaves the
// potentials in column NodeCount and sets SolveStatus to "OK" or "NotOK".
void SolveNodalEquations(CircuitModel& model);

}  // namespace volterna
