/*
 * Builds the window's marks on a drawing from the circuit as read: a single branch, a node with
 * the branches meeting it, or the branch read from a given text line.
 */
#include "schematic/schematic_highlight.h"

#include <algorithm>

namespace volterna {

SchematicHighlight BranchHighlight(int branchNumber) { return {0, {branchNumber}}; }

SchematicHighlight NodeHighlight(const SchematicCircuit& circuit, int node) {
  SchematicHighlight highlight{node, {}};
  for (const SchematicBranch& branch : circuit.branches) {
    // A loop, whose A and B are both this node, is added once, and numbers follow the branch
    // list's order.
    if (branch.from == node || branch.to == node) highlight.branches.push_back(branch.number);
  }
  return highlight;
}

const SchematicBranch* BranchOnLine(const SchematicCircuit& circuit, int line) {
  const auto found =
      std::find_if(circuit.branches.begin(), circuit.branches.end(),
                   [line](const SchematicBranch& branch) { return branch.line == line; });
  return found == circuit.branches.end() ? nullptr : &*found;
}

}  // namespace volterna
