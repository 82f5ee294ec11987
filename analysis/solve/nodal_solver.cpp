#include "solve/nodal_solver.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace volterna {

namespace {

struct Stop {
  SolveFailure::Kind kind;
};

double Finite(double value) {
  if (!std::isfinite(value)) throw Stop{SolveFailure::Kind::Overflow};
  return value;
}

// The rounding residue that pivot i may be left with where, done exactly, it
// is 0: (N - 1) · DBL_EPSILON times the scale of its row. The pivot's cell
// takes the sum of the admittances at its node, then a complex multiply and
// subtract for each earlier pivot; each term is at most about the row's
// scale where the matrix is diagonally dominant (branches of positive
// resistance) and rounds by half a DBL_EPSILON of it. A pivot this small has
// no correct digit left.
double ResidueBound(const NodalSystem& system, int i) {
  return (system.nodeCount - 1) * DBL_EPSILON * system.rowScale[i];
}

// Why pivot i cannot be used, checked before it is: the last node of a group
// without a path to node N, a squared magnitude of 0 or beyond range, or a
// pivot within the rounding residue of its row.
void CheckPivot(const NodalSystem& system, const AugmentedMatrix& m, int i) {
  if (system.parts.LastOfUnconnectedPart(i)) throw Stop{SolveFailure::Kind::Unconnected};
  const double p = m[i][i].re;
  const double q = m[i][i].im;
  const double d = p * p + q * q;
  if (d == 0) throw Stop{SolveFailure::Kind::ZeroPivot};
  if (!std::isfinite(d)) throw Stop{SolveFailure::Kind::Overflow};
  if (std::max(std::fabs(p), std::fabs(q)) <= ResidueBound(system, i)) {
    throw Stop{SolveFailure::Kind::Residue};
  }
}

// Divides the rest of pivot row i, the right-hand side included, by the
// pivot through its conjugate; the pivot cell keeps its value.
void NormalisePivotRow(AugmentedMatrix& m, int i, int n) {
  const double p = m[i][i].re;
  const double q = m[i][i].im;
  const double d = p * p + q * q;
  for (int j = i + 1; j <= n; ++j) {
    const double x = m[i][j].re;
    const double y = m[i][j].im;
    m[i][j].re = Finite((x * p + y * q) / d);
    m[i][j].im = Finite((y * p - x * q) / d);
  }
}

// The rows of the system as assembled that each row of the elimination is a
// combination of, a bit a row.
using RowSources = std::array<std::uint32_t, kMaxNodes>;

// Row k minus (r + js) times the pivot row, in every row but the pivot's
// whose entry in column i is not exactly 0; column i becomes 0 there.
void ClearPivotColumn(AugmentedMatrix& m, RowSources& sources, int i, int n) {
  for (int k = 1; k <= n - 1; ++k) {
    if (k == i) continue;
    if (m[k][i].re == 0 && m[k][i].im == 0) continue;
    const double r = m[k][i].re;
    const double s = m[k][i].im;
    for (int j = i + 1; j <= n; ++j) {
      const double x = m[i][j].re;
      const double y = m[i][j].im;
      m[k][j].re = Finite((m[k][j].re - r * x) + s * y);
      m[k][j].im = Finite((m[k][j].im - s * x) - r * y);
    }
    m[k][i] = {};
    sources[k] |= sources[i];
  }
}

SolveFailure Failure(const NodalSystem& system, const AugmentedMatrix& m, const RowSources& sources,
                     SolveFailure::Kind kind, int i) {
  SolveFailure failure{kind, i, m[i][i], {}};
  if (kind == SolveFailure::Kind::Unconnected) {
    failure.nodes = system.parts.PartOf(i);
  } else {
    for (int r = 1; r <= system.nodeCount - 1; ++r) {
      if (sources[i] & (std::uint32_t{1} << r)) failure.nodes.push_back(r);
    }
  }
  return failure;
}

}  // namespace

std::variant<Potentials, SolveFailure> Solve(const NodalSystem& system, SolveObserver* observer) {
  const int n = system.nodeCount;
  // Eliminated in place: the solve's own working copy.
  AugmentedMatrix m{};
  RowSources sources{};
  for (int r = 1; r <= n - 1; ++r) {
    for (int c = 1; c <= n - 1; ++c) m[r][c] = system.y[r][c];
    m[r][n] = system.j[r];
    sources[r] = std::uint32_t{1} << r;
  }
  for (int i = 1; i <= n - 1; ++i) {
    try {
      CheckPivot(system, m, i);
      NormalisePivotRow(m, i, n);
      ClearPivotColumn(m, sources, i, n);
    } catch (const Stop& stop) {
      const SolveFailure failure = Failure(system, m, sources, stop.kind, i);
      if (observer) observer->Stopped(failure);
      return failure;
    }
    if (observer) observer->PivotUsed(i, m);
  }
  Potentials potentials;
  potentials.nodeCount = n;
  for (int r = 1; r <= n - 1; ++r) potentials.v[r] = m[r][n];
  return potentials;
}

}  // namespace volterna
