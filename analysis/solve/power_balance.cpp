#include "solve/power_balance.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace volterna {
namespace {

// A current is a product of two doubles and a power takes its square: up
// to four times a double's exponent, well within this type's.
using Wide = std::complex<long double>;
static_assert(std::numeric_limits<long double>::max_exponent >
                  4 * std::numeric_limits<double>::max_exponent,
              "powers are summed in a type whose exponent reaches the square of a current");

Wide Widened(Complex c) { return {c.re, c.im}; }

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

}  // namespace

PowerBalance ComputePowerBalance(const Circuit& circuit, const std::vector<BranchResult>& results) {
  Wide sources;
  Wide impedances;
  for (std::size_t k = 0; k < results.size() && k < circuit.branches.size(); ++k) {
    const Branch& branch = circuit.branches[k];
    const Wide u = Widened(results[k].u);
    const Wide iz = Widened(results[k].iz);
    const Wide y = Widened(branch.admittance);
    sources += Widened(branch.emf) * std::conj(iz) - u * std::conj(Widened(branch.source));
    // Z |I_Z|^2 = |I_Z|^2 / Y; a branch without current takes nothing.
    if (iz != Wide(0, 0)) impedances += std::norm(iz) / y;
  }
  return {Narrowed(sources), Narrowed(impedances), Narrowed(sources - impedances)};
}

}  // namespace volterna
