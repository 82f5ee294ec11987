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

// The system with its right-hand side as column N, as the elimination holds
// it: m[r][c] for rows 1 ... N - 1 and columns 1 ... N.
using AugmentedMatrix = std::array<std::array<Complex, kMaxNodes + 1>, kMaxNodes>;

// Told what the elimination does as it goes, so that it can be shown step
// by step with the values the solve itself computed.
class SolveObserver {
 public:
  // Pivot `pivot` has been used: its row divided by it, its column cleared
  // in every other row. The pivot's own cell keeps its value.
  virtual void PivotUsed(int pivot, const AugmentedMatrix& m) = 0;
  // The solve stops before pivot `failure.pivot` is used up.
  virtual void Stopped(const SolveFailure& failure) = 0;

 protected:
  ~SolveObserver() = default;
};

// Complex Gauss-Jordan elimination, column by column with the diagonal entry
// as pivot: no pivot search, no row exchange, no threshold. An observer, when
// given, is told of every pivot used and of a stop.
std::variant<Potentials, SolveFailure> Solve(const NodalSystem& system,
                                             SolveObserver* observer = nullptr);

}  // namespace volterna
