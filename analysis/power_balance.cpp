#include "power_balance.h"

#include <optional>

#include "model_index.h"

namespace volterna {

PowerBalance ComputePowerBalance(const CircuitModel& model) {
  using Complex = std::complex<double>;
  PowerBalance balance;
  const std::optional<int> n = IndexIn(model.NodeCount, 1, kLastRow);
  if (!n) return balance;
  const auto potential = [&](int node) { return Complex(model.a[node][*n], model.b[node][*n]); };

  for (int k = 1; k <= model.BranchCount && k <= kLastBranchIndex; ++k) {
    const std::optional<int> nodeA = IndexIn(model.NodeA[k], 1, *n);
    const std::optional<int> nodeB = IndexIn(model.NodeB[k], 1, *n);
    if (!nodeA || !nodeB) continue;
    const Complex u = potential(*nodeA) - potential(*nodeB);
    const Complex y(model.Zre[k], model.Zim[k]);
    const Complex e(model.Ere[k], model.Eim[k]);
    const Complex j(model.Jre[k], model.Jim[k]);
    const Complex iz = y * (u + e);
    balance.sources += e * std::conj(iz) - u * std::conj(j);
    // Z |I_Z|^2 = |I_Z|^2 / Y; a branch without current takes nothing.
    if (iz != Complex(0, 0)) balance.impedances += std::norm(iz) / y;
  }
  return balance;
}

}  // namespace volterna
