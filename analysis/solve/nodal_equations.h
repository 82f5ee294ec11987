#pragma once

#include <array>
#include <variant>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "solve/node_parts.h"

namespace volterna {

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
  // The scale of row r's rounding, r in 1 ... N - 1: the sum, over the
  // branches at node r (a loop counted twice), of their admittance's larger
  // part in magnitude. No entry of the row, nor any term added into one, is
  // larger. 0 in a system built by hand.
  std::array<double, kMaxNodes> rowScale{};
  // How the assembled branches join the nodes: where a part has no path of
  // branches to node N, the solve stops.
  NodeParts parts;
};

// More nodes or branches than the calculation holds.
struct CapacityExceeded {};

// Tests the capacity (at most kMaxNodes nodes and kMaxBranches branches,
// exactly as many pass), then adds every branch: Y to the diagonal entries of both its
// nodes, -Y to the two entries that couple them, Y E + J out of node A's and
// into node B's right-hand side. Entries of the reference node are left out.
// The rows' scales and the parts follow the branches too.
std::variant<NodalSystem, CapacityExceeded> AssembleNodalSystem(const Circuit& circuit);

}  // namespace volterna
