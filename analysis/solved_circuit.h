#pragma once

#include <vector>

#include "branch_results.h"
#include "circuit.h"
#include "nodal_equations.h"
#include "nodal_solver.h"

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
