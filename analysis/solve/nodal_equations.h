#pragma once

#include <array>
#include <variant>
#include <vector>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "solve/node_parts.h"

namespace volterna {

// One branch's part in an entry of the system as assembled: its admittance
// Y added to (+1) or subtracted from (-1) the coefficient (row, column), or,
// in column N, its Y E + J added to or subtracted from J(row).
struct EntryTerm {
  int row = 0;
  int column = 0;
  int branch = 0;  // k, from 1 in the order of the lines
  int sign = 1;
};

// The complex nodal equations Y · V = J of a circuit with node N as the
// reference: one equation for each node r = 1 ... N - 1, whose unknown
// potentials V1 ... V(N - 1) the solver finds. Node numbers index rows and
// columns directly (index 0 is unused).
struct NodalSystem {
  int nodeCount = 1;  // N
  // y[r][c] for r, c in 1 ... N - 1: the nodal admittance matrix.
  std::array<std::array<Complex, kMaxNodes>, kMaxNodes> y{};
  // j[r] for r in 1 ... N - 1: the source currents injected into node r.
  std::array<Complex, kMaxNodes> j{};
  // Every branch's part in every entry it changed, in the order they were
  // made: how the assembly came to each value.
  std::vector<EntryTerm> terms;
  // The scale of row r's rounding, r in 1 ... N - 1: the sum, over the
  // branches at node r (a loop counted twice), of their admittance's larger
  // part in magnitude. No entry of the row, nor any term added into one, is
  // larger. 0 in a system built by hand.
  std::array<double, kMaxNodes> rowScale{};
  // How the assembled branches join the nodes: where a group has no path of
  // branches to node N, the solve stops.
  NodeParts parts;
};

// More nodes or branches than the calculation holds.
struct CapacityExceeded {};

// Tests the capacity (at most kMaxNodes nodes and kMaxBranches branches,
// exactly as many pass), then adds every branch: Y to the diagonal entries of both its
// nodes, -Y to the two entries that couple them, Y E + J out of node A's and
// into node B's right-hand side. Entries of the reference node are left out.
// The rows' scales and the groups follow the branches too.
std::variant<NodalSystem, CapacityExceeded> AssembleNodalSystem(const Circuit& circuit);

}  // namespace volterna
