#include "solve/nodal_equations.h"

#include <algorithm>
#include <cmath>

namespace volterna {

namespace {

// Adds a branch's contributions, each entry updated in this order and with
// its operations left to right as written, so that the rounding is always
// the same; a branch whose two nodes are equal is assembled too, and
// cancels.
void AssembleBranch(NodalSystem& system, const Branch& branch, int k) {
  const int n = system.nodeCount;
  const int i = branch.a.node;
  const int j = branch.b.node;
  const double g = branch.admittance.re;
  const double b = branch.admittance.im;
  const double er = branch.emf.re;
  const double ei = branch.emf.im;
  const double jr = branch.source.re;
  const double ji = branch.source.im;

  // The reference node has no equation: its row and column are left out.
  // Each entry changed is recorded with the branch's sign in it.
  const auto entry = [&](int row, int column, int sign) -> Complex* {
    if (row == n || column == n) return nullptr;
    system.terms.push_back({row, column, k, sign});
    return &system.y[row][column];
  };
  for (Complex* diagonal : {entry(i, i, 1), entry(j, j, 1)}) {
    if (!diagonal) continue;
    diagonal->re = diagonal->re + g;
    diagonal->im = diagonal->im + b;
  }
  for (Complex* coupling : {entry(i, j, -1), entry(j, i, -1)}) {
    if (!coupling) continue;
    coupling->re = coupling->re - g;
    coupling->im = coupling->im - b;
  }
  for (const int node : {i, j}) {
    if (node != n) system.rowScale[node] += std::max(std::fabs(g), std::fabs(b));
  }

  if (i != n) {
    system.terms.push_back({i, n, k, -1});
    Complex& leaving = system.j[i];
    leaving.re = ((leaving.re - g * er) + b * ei) - jr;
    leaving.im = ((leaving.im - g * ei) - b * er) - ji;
  }
  if (j != n) {
    system.terms.push_back({j, n, k, 1});
    Complex& entering = system.j[j];
    entering.re = ((entering.re + g * er) - b * ei) + jr;
    entering.im = ((entering.im + g * ei) + b * er) + ji;
  }
}

}  // namespace

std::variant<NodalSystem, CapacityExceeded> AssembleNodalSystem(const Circuit& circuit) {
  if (circuit.nodeCount > kMaxNodes || circuit.branchCount.Exceeds(kMaxBranches)) {
    return CapacityExceeded{};
  }
  NodalSystem system;
  system.nodeCount = circuit.nodeCount;
  int k = 0;
  for (const Branch& branch : circuit.branches) AssembleBranch(system, branch, ++k);
  system.parts = PartsOf(circuit);
  return system;
}

}  // namespace volterna
