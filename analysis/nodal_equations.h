#pragma once

#include "calculation_host.h"
#include "circuit_model.h"

namespace volterna {

enum class Capacity { Fits, Exceeded };

// Returns to 0 every matrix entry that the previous circuit's assembly and
// solve left behind, so each run starts from zero matrices.
void ClearNodalSystem(CircuitModel& model);

// Tests the capacity (showing its message when exceeded) and assembles the
// complex nodal matrix into a and b.
Capacity BuildNodalEquations(CircuitModel& model, CalculationHost& host);

}  // namespace volterna
