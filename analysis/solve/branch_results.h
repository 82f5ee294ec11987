#pragma once

#include <vector>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "solve/nodal_solver.h"

namespace volterna {

// A branch's results, counted from its node A towards its node B.
struct BranchResult {
  Complex u;   // the branch voltage V(A) - V(B)
  Complex iz;  // the current in its impedance, Y (U + E)
  Complex i;   // the branch current I_Z + J, leaving node A through the branch
};

// The current in a branch's impedance, I_Z = Y (U + E): each sum in the
// brackets formed first (U's part, then E's), each product before the
// difference or sum of two products.
Complex ImpedanceCurrent(Complex y, Complex u, Complex e);

// Every branch's results from the node potentials, in branch order.
std::vector<BranchResult> BranchResults(const Circuit& circuit, const Potentials& potentials);

// Whether a value can be printed: finite, with a magnitude within double
// range.
bool Printable(Complex value);

// Whether every potential and result can be printed: finite, and with a
// magnitude within double range.
bool Printable(const Potentials& potentials, const std::vector<BranchResult>& results);

}  // namespace volterna
