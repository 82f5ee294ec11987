#pragma once

#include <vector>

#include "schematic/schematic_circuit.h"

namespace volterna {

// Where the drawing puts each node and each branch: every node a row of its
// own (a horizontal bar), every branch a column (a vertical connection).
struct SchematicOrder {
  std::vector<int> rows;     // node numbers, top to bottom; the reference node last
  std::vector<int> columns;  // indices into the circuit's branches, left to right
};

enum class OrderChoice {
  Given,            // nodes by number, branches in the order of their lines
  FewestCrossings,  // reordered to keep crossings few, parallel branches side by side
};

// The nodes that are drawn: 1 ... nodeCount, or, beyond the capacity of
// kMaxNodes, only those that a branch touches and the reference node.
std::vector<int> DrawnNodes(const SchematicCircuit& circuit);

SchematicOrder OrderSchematic(const SchematicCircuit& circuit, OrderChoice choice);

// How often a branch passes the bar of a node between its two ends: a bar
// reaches from its node's first column to its last, so a branch whose
// column lies strictly between them crosses it.
int CountCrossings(const SchematicCircuit& circuit, const SchematicOrder& order);

}  // namespace volterna
