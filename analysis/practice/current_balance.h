#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "circuit/complex_value.h"
#include "solve/nodal_equations.h"

namespace volterna {

// Where a set of potentials breaks Kirchhoff's current law the most: the
// node and the magnitude of the current left over there, in A.
struct Imbalance {
  int node = 0;
  double magnitude = 0;
};

// The residual (Y · V' - J)_k of the assembled system at every node k in
// 1 ... N - 1, for the potentials V' = potentials[0 ... N - 2] (the
// reference node at 0): the current that fails to balance at k. The node
// whose residual is the largest in magnitude, the lowest of equals.
Imbalance LargestImbalance(const NodalSystem& system, const std::vector<Complex>& potentials);

// The imbalance told without any value of the solution: "Në nyjen 2 rrymat
// nuk balancohen: mbeten 0.35 A.", the current rounded as the tables round
// it and written with the given decimal separator.
std::string ImbalanceSentence(const Imbalance& imbalance, std::string_view decimalSeparator);

}  // namespace volterna
