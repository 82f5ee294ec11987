#pragma once

#include <complex>
#include <vector>

#include "branch_results.h"
#include "circuit.h"

namespace volterna {

// The complex powers of a solved circuit, P + jQ. Kirchhoff's current law
// makes the two equal, so their difference shows how well the system was
// solved.
struct PowerBalance {
  std::complex<double> sources;     // sum of E conj(I_Z) - U conj(J)
  std::complex<double> impedances;  // sum of Z |I_Z|^2
};

// From every branch's voltage U and impedance current I_Z.
PowerBalance ComputePowerBalance(const Circuit& circuit, const std::vector<BranchResult>& results);

}  // namespace volterna
