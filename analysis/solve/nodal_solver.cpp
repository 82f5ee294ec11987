#include "solve/nodal_solver.h"

#include <cmath>

namespace volterna {

namespace {

struct Stop {
  SolveFailure::Kind kind;
};

double Finite(double value) {
  if (!std::isfinite(value)) throw Stop{SolveFailure::Kind::Overflow};
  return value;
}

// Divides the rest of pivot row i, the right-hand side included, by the
// pivot through its conjugate; the pivot cell keeps its value.
void NormalisePivotRow(AugmentedMatrix& m, int i, int n) {
  const double p = m[i][i].re;
  const double q = m[i][i].im;
  for (int j = i + 1; j <= n; ++j) {
    const double d = p * p + q * q;
    if (d == 0) throw Stop{SolveFailure::Kind::ZeroPivot};
    if (!std::isfinite(d)) throw Stop{SolveFailure::Kind::Overflow};
    const double x = m[i][j].re;
    const double y = m[i][j].im;
    m[i][j].re = Finite((x * p + y * q) / d);
    m[i][j].im = Finite((y * p - x * q) / d);
  }
}

// Row k minus (r + js) times the pivot row, in every row but the pivot's
// whose entry in column i is not exactly 0; column i becomes 0 there.
void ClearPivotColumn(AugmentedMatrix& m, int i, int n) {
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
  }
}

}  // namespace

std::variant<Potentials, SolveFailure> Solve(const NodalSystem& system, SolveObserver* observer) {
  const int n = system.nodeCount;
  // Eliminated in place: the solve's own working copy.
  AugmentedMatrix m{};
  for (int r = 1; r <= n - 1; ++r) {
    for (int c = 1; c <= n - 1; ++c) m[r][c] = system.y[r][c];
    m[r][n] = system.j[r];
  }
  for (int i = 1; i <= n - 1; ++i) {
    try {
      NormalisePivotRow(m, i, n);
      ClearPivotColumn(m, i, n);
    } catch (const Stop& stop) {
      const SolveFailure failure{stop.kind, i};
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
