#include "nodal_solver.h"

#include <cmath>
#include <optional>

#include "model_index.h"

namespace volterna {

namespace {

struct SolveFailure {};

double Finite(double value) {
  if (!std::isfinite(value)) throw SolveFailure{};
  return value;
}

void Eliminate(CircuitModel& model, int n) {
  auto& a = model.a;
  auto& b = model.b;
  for (int i = 1; i <= n - 1; ++i) {
    // The rest of pivot row i divided by the pivot (the pivot cell keeps
    // its value).
    const double p = a[i][i];
    const double q = b[i][i];
    for (int j = i + 1; j <= n; ++j) {
      const double d = p * p + q * q;
      if (d == 0 || !std::isfinite(d)) throw SolveFailure{};
      const double x = a[i][j];
      const double y = b[i][j];
      a[i][j] = Finite((x * p + y * q) / d);
      b[i][j] = Finite((y * p - x * q) / d);
    }
    // Column i cleared in every other row.
    for (int k = 1; k <= n - 1; ++k) {
      if (k == i) continue;
      if (a[k][i] == 0 && b[k][i] == 0) continue;
      const double r = a[k][i];
      const double s = b[k][i];
      for (int j = i + 1; j <= n; ++j) {
        const double x = a[i][j];
        const double y = b[i][j];
        a[k][j] = Finite((a[k][j] - r * x) + s * y);
        b[k][j] = Finite((b[k][j] - s * x) - r * y);
      }
      a[k][i] = 0;
      b[k][i] = 0;
    }
  }
}

}  // namespace

void SolveNodalEquations(CircuitModel& model) {
  // N at most 20 is the precondition (the capacity test); a model that
  // breaks it is refused rather than indexed out of bounds.
  int n = 0;
  if (model.NodeCount >= 1) {
    const std::optional<int> count = IndexIn(model.NodeCount, 1, kLastRow);
    if (!count) {
      model.SolveStatus = "NotOK";
      return;
    }
    n = *count;
  }
  try {
    Eliminate(model, n);
  } catch (const SolveFailure&) {
    model.SolveStatus = "NotOK";
    return;
  }
  model.SolveStatus = "OK";
}

}  // namespace volterna
