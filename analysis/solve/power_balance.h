#pragma once

#include <complex>
#include <vector>

#include "circuit/circuit.h"
#include "solve/branch_results.h"

namespace volterna {

// The complex powers of a solved circuit, P + jQ. Kirchhoff's current law
// makes the two equal, so their difference shows how well the system was
// solved. The sums are formed in a type wider than a double, so a power
// that fits a double is given as itself even where its products (a current
// squared) would not; a power beyond a double's range (about 1.8E+308) is an
// infinity of its sign.
struct PowerBalance {
  std::complex<double> sources;     // sum of E conj(I_Z) - U conj(J)
  std::complex<double> impedances;  // sum of Z |I_Z|^2
  std::complex<double> difference;  // sources - impedances, taken before either is narrowed
};

// From every branch's voltage U and impedance current I_Z.
PowerBalance ComputePowerBalance(const Circuit& circuit, const std::vector<BranchResult>& results);

}  // namespace volterna
