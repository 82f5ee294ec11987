#pragma once

#include <array>
#include <variant>
#include <vector>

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

// Why a solve stopped, at the elimination of which pivot (1 ... N - 1). But
// for an overflow, the system has no unique solution there, or none the
// elimination without row exchanges can reach.
struct SolveFailure {
  enum class Kind {
    ZeroPivot,  // the pivot's squared magnitude is exactly 0 (or underflows to it)
    Overflow,   // a value beyond double range
    // The pivot's node is the last of a group of the circuit that no path of
    // branches joins to node N (NodeParts): exactly, the pivot is 0.
    Unconnected,
    // The pivot is no larger than the rounding residue of its row: both its
    // parts at most (N - 1) · DBL_EPSILON times the row's scale
    // (NodalSystem::rowScale).
    Residue,
  };
  Kind kind = Kind::ZeroPivot;
  int pivot = 0;
  // The pivot as the elimination left it.
  Complex value;
  // For the sentence that says why. Unconnected: the nodes of the pivot's group.
  // Otherwise: the rows of the assembled system whose combination left the
  // pivot, the pivot's own and every row taken from it, directly or through
  // another.
  std::vector<int> nodes;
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
// as pivot: no pivot search, no row exchange. It stops at a pivot that is
// 0, exactly by the system's groups or up to the rounding residue of its row,
// and where a value overflows. An observer, when given, is told of every
// pivot used and of a stop.
std::variant<Potentials, SolveFailure> Solve(const NodalSystem& system,
                                             SolveObserver* observer = nullptr);

}  // namespace volterna
