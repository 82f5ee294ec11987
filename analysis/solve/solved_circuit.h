#pragma once

#include <optional>
#include <vector>

#include "circuit/circuit.h"
#include "solve/branch_results.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {

// What a calculation that reached its report knows: the circuit as read,
// its nodal system as assembled, the potentials that solve it and every
// branch's results.
struct SolvedCircuit {
  Circuit circuit;
  NodalSystem system;
  Potentials potentials;
  std::vector<BranchResult> branches;
  // The elimination step by step, when the calculation was asked to keep it.
  std::optional<EliminationSteps> steps;
};

// A solve that stopped, when the calculation was asked to keep its steps:
// the circuit as read, the system as assembled and the steps up to the stop.
struct StoppedSolve {
  Circuit circuit;
  NodalSystem system;
  EliminationSteps steps;
};

}  // namespace volterna
