#pragma once

#include <array>
#include <variant>

#include "circuit/circuit.h"
#include "circuit/complex_value.h"
#include "solve/nodal_equations.h"

namespace volterna {

// The potentials of a solved circuit: v[n] for n in 1 ... N, the reference
// node's v[N] being 0.
struct Potentials {
  int nodeCount = 1;  // N
  std::array<Complex, kMaxNodes + 1> v{};
};

// Why a solve stopped, at the elimination of which pivot (1 ... N - 1).
struct SolveFailure {
  enum class Kind {
    ZeroPivot,  // the pivot's squared magnitude is exactly 0 (or underflows to it)
    Overflow,   // a value beyond double range
  };
  Kind kind = Kind::ZeroPivot;
  int pivot = 0;
};

// Complex Gauss-Jordan elimination, column by column with the diagonal entry
// as pivot: no pivot search, no row exchange, no threshold.
std::variant<Potentials, SolveFailure> Solve(const NodalSystem& system);

}  // namespace volterna
