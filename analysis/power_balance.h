#pragma once

#include <complex>

#include "circuit_model.h"

namespace volterna {

// The complex powers of a solved circuit, P + jQ. Kirchhoff's current law
// makes the two equal, so their difference shows how well the system was
// solved.
struct PowerBalance {
  std::complex<double> sources;     // sum of E conj(I_Z) - U conj(J)
  std::complex<double> impedances;  // sum of Z |I_Z|^2
};

// From the potentials in column N of a solved system and the branch
// relations U = V(A) - V(B), I_Z = Y (U + E). A branch whose node numbers lie
// outside 1 ... N (a run never reports one) adds nothing.
PowerBalance ComputePowerBalance(const CircuitModel& model);

}  // namespace volterna
