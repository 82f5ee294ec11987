#pragma once

#include <vector>

#include "schematic/schematic_circuit.h"

namespace volterna {

// What the window marks on the drawing of a circuit: one branch, or a node
// with every branch that meets it. Never part of a drawing's file or paper.
struct SchematicHighlight {
  int node = 0;               // 0: no node
  std::vector<int> branches;  // branch numbers, ascending

  bool Empty() const { return node == 0 && branches.empty(); }
  bool operator==(const SchematicHighlight&) const = default;
};

SchematicHighlight BranchHighlight(int branchNumber);
// The node with the branches whose node A or node B it is.
SchematicHighlight NodeHighlight(const SchematicCircuit& circuit, int node);

// The whole branch read from `line` (from 1); none for a label line, a line
// beyond the branches, or a line whose reading stopped.
const SchematicBranch* BranchOnLine(const SchematicCircuit& circuit, int line);

}  // namespace volterna
