#pragma once

#include <complex>

#include "circuit_model.h"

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

// From the potentials in column N of a solved system and the branch
// relations U = V(A) - V(B), I_Z = Y (U + E). A branch whose node numbers lie
// outside 1 ... N (a run never reports one) adds nothing.
PowerBalance ComputePowerBalance(const CircuitModel& model);

}  // namespace volterna
