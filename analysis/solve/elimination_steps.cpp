/*
 * Records, pivot by pivot, the Gaussian elimination of a nodal system as EliminationSteps. The
 * constructor builds the augmented matrix of rows and columns 1 to n - 1, with J in column n.
 * After each pivot, PivotUsed must be called with the matrix as it now stands. That call reads the
 * factors from the matrix held from before the step, then keeps the new one for the next step.
 * Stopped stores the failure that ends a solve.
 */
#include "solve/elimination_steps.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace volterna {
namespace {

bool IsZero(Complex value) { return value.re == 0 && value.im == 0; }

Complex& Cell(AugmentedMatrix& m, int r, int c) {
  return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

}  // namespace

EliminationRecorder::EliminationRecorder(const NodalSystem& system) {
  const int n = system.nodeCount;
  steps_.nodeCount = n;
  steps_.steps.reserve(static_cast<std::size_t>(std::max(n - 1, 0)));
  for (int r = 1; r <= n - 1; ++r) {
    for (int c = 1; c <= n - 1; ++c)
      Cell(before_, r, c) = system.y[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    Cell(before_, r, n) = system.j[static_cast<std::size_t>(r)];
  }
}

// Factors come from `before_`, so this must run once for each pivot, in order, before the next one
// is applied.
void EliminationRecorder::PivotUsed(int pivot, const AugmentedMatrix& m) {
  EliminationStep step;
  step.pivot = pivot;
  step.pivotValue = Cell(before_, pivot, pivot);
  // The solve skips a row whose entry in the pivot column is exactly 0.
  for (int r = 1; r <= steps_.nodeCount - 1; ++r) {
    if (r == pivot) continue;
    const Complex factor = Cell(before_, r, pivot);
    if (IsZero(factor)) {
      step.untouchedRows.push_back(r);
    } else {
      step.operations.push_back({r, factor});
    }
  }
  step.matrix = m;
  // The matrix after this step becomes the basis for the next step's factors.
  before_ = m;
  steps_.steps.push_back(std::move(step));
}

void EliminationRecorder::Stopped(const SolveFailure& failure) { steps_.stop = failure; }

}  // namespace volterna
