#pragma once

#include <array>
#include <vector>

#include "circuit/circuit.h"

namespace volterna {

// How the branches of a circuit join its nodes 1 ... N: two nodes lie in one
// group when a path of branches joins them. Every branch puts an admittance
// into the nodal equations (the reader refuses an impedance whose admittance
// is 0 or out of range), and only between its own two nodes. So the rows of
// the nodes of a group without node N are 0 outside the group's columns and,
// exactly, sum to 0 within them: the equations have no unique solution. The
// calculation's solve stops on it and the checker tells it, both by this one
// rule.
struct NodeParts {
  int nodeCount = 1;  // N
  // part[n] for n in 1 ... N: the smallest node of the group that node n lies
  // in. All 0, one group, where nothing was recorded (a system built by hand).
  std::array<int, kMaxNodes + 1> part{};

  // Whether a path of branches joins `node` to node N.
  bool JoinedToReference(int node) const;
  // The nodes of the group that `node` lies in, in increasing order.
  std::vector<int> PartOf(int node) const;
  // Whether `node` is the largest of a group that no path of branches joins to
  // node N. Done exactly, the elimination finds its pivot 0, if no earlier
  // one: by then the group's other rows have been taken from its row, and the
  // group's rows sum to 0.
  bool LastOfUnconnectedPart(int node) const;
};

// The groups of a circuit of at most kMaxNodes nodes, whose branches name
// nodes 1 ... N, as a circuit read does.
NodeParts PartsOf(const Circuit& circuit);

}  // namespace volterna
