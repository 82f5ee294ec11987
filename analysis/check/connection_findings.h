#pragma once

#include <vector>

#include "check/circuit_check.h"
#include "circuit/circuit.h"

namespace volterna {

// The errors about how the branches join the nodes of a circuit read
// completely, within the node capacity: the nodes no branch touches (one
// finding at the node count), and each part of the circuit that no path of
// branches joins to node N (one finding at the node fields of its first
// branch). Either leaves the nodal equations without a unique solution: the
// rows of such nodes sum to zero, and the calculation's solve stops on them,
// by the same rule (NodeParts).
void AddConnectionFindings(const Circuit& circuit, std::vector<Finding>& findings);

}  // namespace volterna
