#pragma once

#include <vector>

#include "circuit/circuit.h"
#include "solve/branch_results.h"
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
};

}  // namespace volterna
