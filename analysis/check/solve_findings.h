#pragma once

#include <vector>

#include "check/circuit_check.h"
#include "circuit/circuit.h"

namespace volterna {

// The error where the calculation of a circuit read completely fails after
// the reading: its own assembly and solve of the nodal equations stop at a
// node (told at the node fields of the branches that touch it, or at the
// node count when none does), or the solution holds a potential (told
// likewise) or a branch result (told at the branch) too large to print. A
// circuit over the capacity is refused before the assembly and gets none;
// nor does a solve that stops at a part not joined to node N, which the
// connection findings tell.
void AddSolveFindings(const Circuit& circuit, std::vector<Finding>& findings);

}  // namespace volterna
