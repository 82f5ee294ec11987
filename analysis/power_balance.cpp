#include "power_balance.h"

#include <cmath>
#include <limits>
#include <optional>

#include "model_index.h"

namespace volterna {
namespace {

// A current is a product of two doubles and a power takes its square: up
// to four times a double's exponent, well within this type's.
using Wide = std::complex<long double>;
static_assert(std::numeric_limits<long double>::max_exponent >
                  4 * std::numeric_limits<double>::max_exponent,
              "powers are summed in a type whose exponent reaches the square of a current");

double Narrowed(long double value) {
  constexpr long double kLargest = std::numeric_limits<double>::max();
  if (std::fabs(value) > kLargest) {
    return std::copysign(std::numeric_limits<double>::infinity(), static_cast<double>(value));
  }
  return static_cast<double>(value);
}

std::complex<double> Narrowed(Wide value) {
  return {Narrowed(value.real()), Narrowed(value.imag())};
}

Wide Widened(double re, double im) { return {re, im}; }

}  // namespace

PowerBalance ComputePowerBalance(const CircuitModel& model) {
  Wide sources;
  Wide impedances;
  const std::optional<int> n = IndexIn(model.NodeCount, 1, kLastRow);
  if (n) {
    const auto potential = [&](int node) { return Widened(model.a[node][*n], model.b[node][*n]); };
    for (int k = 1; k <= model.BranchCount && k <= kLastBranchIndex; ++k) {
      const std::optional<int> nodeA = IndexIn(model.NodeA[k], 1, *n);
      const std::optional<int> nodeB = IndexIn(model.NodeB[k], 1, *n);
      if (!nodeA || !nodeB) continue;
      const Wide u = potential(*nodeA) - potential(*nodeB);
      const Wide y = Widened(model.Zre[k], model.Zim[k]);
      const Wide e = Widened(model.Ere[k], model.Eim[k]);
      const Wide j = Widened(model.Jre[k], model.Jim[k]);
      const Wide iz = y * (u + e);
      sources += e * std::conj(iz) - u * std::conj(j);
      // Z |I_Z|^2 = |I_Z|^2 / Y; a branch without current takes nothing.
      if (iz != Wide(0, 0)) impedances += std::norm(iz) / y;
    }
  }
  return {Narrowed(sources), Narrowed(impedances), Narrowed(sources - impedances)};
}

}  // namespace volterna
