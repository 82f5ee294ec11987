/*
 * Derives each branch's voltage and currents from solved node potentials and tests whether the
 * figures can be printed. BranchResults walks the branches in order, taking U as V(A) - V(B), then
 * I_Z through ImpedanceCurrent and finally I = I_Z + J. The two Printable overloads are applied
 * afterwards, to single values and then across a whole solution.
 */
#include "solve/branch_results.h"

#include <cmath>

#include "format/complex_forms.h"

namespace volterna {

// Complex product y(u + e); for example y = 2 + 1i, u = 1, e = 1i gives (2 + 1i)(1 + 1i) = 1 + 3i.
Complex ImpedanceCurrent(Complex y, Complex u, Complex e) {
  return {y.re * (u.re + e.re) - y.im * (u.im + e.im), y.re * (u.im + e.im) + y.im * (u.re + e.re)};
}

std::vector<BranchResult> BranchResults(const Circuit& circuit, const Potentials& potentials) {
  std::vector<BranchResult> results;
  results.reserve(circuit.branches.size());
  for (const Branch& branch : circuit.branches) {
    // Node numbers index `potentials.v` directly.
    const Complex va = potentials.v[static_cast<std::size_t>(branch.a.node)];
    const Complex vb = potentials.v[static_cast<std::size_t>(branch.b.node)];
    BranchResult result;
    result.u = {va.re - vb.re, va.im - vb.im};
    result.iz = ImpedanceCurrent(branch.admittance, result.u, branch.emf);
    result.i = {result.iz.re + branch.source.re, result.iz.im + branch.source.im};
    results.push_back(result);
  }
  return results;
}

bool Printable(Complex value) {
  return std::isfinite(value.re) && std::isfinite(value.im) &&
         std::isfinite(Magnitude(value.re, value.im));
}

bool Printable(const Potentials& potentials, const std::vector<BranchResult>& results) {
  for (int n = 1; n <= potentials.nodeCount; ++n) {
    if (!Printable(potentials.v[static_cast<std::size_t>(n)])) return false;
  }
  for (const BranchResult& result : results) {
    if (!Printable(result.u) || !Printable(result.iz) || !Printable(result.i)) return false;
  }
  return true;
}

}  // namespace volterna
