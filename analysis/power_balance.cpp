/*
 * Sums the complex power given by each branch's sources and the power taken by its impedance, for
 * the branches found in both the circuit and the results.
 */
#include "power_balance.h"

#include <cstddef>

namespace volterna {

PowerBalance ComputePowerBalance(const Circuit& circuit, const std::vector<BranchResult>& results) {
  using Value = std::complex<double>;
  const auto value = [](Complex c) { return Value(c.re, c.im); };
  PowerBalance balance;
  // Stops at the shorter of the two vectors, so neither is read past its end.
  for (std::size_t k = 0; k < results.size() && k < circuit.branches.size(); ++k) {
    const Branch& branch = circuit.branches[k];
    const Value u = value(results[k].u);
    const Value iz = value(results[k].iz);
    const Value y = value(branch.admittance);
    balance.sources += value(branch.emf) * std::conj(iz) - u * std::conj(value(branch.source));
    // Z |I_Z|^2 = |I_Z|^2 / Y; a branch without current takes nothing.
    if (iz != Value(0, 0)) balance.impedances += std::norm(iz) / y;
  }
  return balance;
}

}  // namespace volterna
