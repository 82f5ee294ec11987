/*
 * Prepares the augmented matrices [Y | J], the elimination snapshots, the potentials and the
 * branch currents for display by zeroing any part that rounding alone could have produced.
 * Assembled copies the system into matrix form, and ShownStep chooses that copy or a kept step. It
 * then measures each row's size and hands the sizes to Cleaned, which applies RoundingNoise per
 * row for coefficients and per column for J. Potentials and currents are cleaned the same way
 * against their own largest part.
 */
#include "report/shown_matrices.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "report/rounding_noise.h"

namespace volterna {
namespace {

using Sizes = std::array<double, kMaxNodes>;

Complex& Cell(AugmentedMatrix& m, int r, int c) {
  return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

Complex Cell(const AugmentedMatrix& m, int r, int c) {
  return m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// Only the coefficient columns 1 … n - 1 count; the J in column n is measured separately so that a
// large source does not mask noise among the admittances.
double RowSize(const AugmentedMatrix& m, int r, int n) {
  double size = 0;
  for (int c = 1; c < n; ++c) size = std::max(size, PartSize(Cell(m, r, c)));
  return size;
}

// The matrix starts zeroed, so row and column 0 and every cell past column n stay 0; only rows and
// columns 1 … n - 1 take Y, and column n takes J.
AugmentedMatrix Assembled(const NodalSystem& system) {
  AugmentedMatrix m{};
  const int n = system.nodeCount;
  for (int r = 1; r < n; ++r) {
    for (int c = 1; c < n; ++c)
      Cell(m, r, c) = system.y[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    Cell(m, r, n) = system.j[static_cast<std::size_t>(r)];
  }
  return m;
}

// Each coefficient made 0 below the noise of its row's size, each J below
// the noise of the right-hand column's.
AugmentedMatrix Cleaned(AugmentedMatrix m, int n, const Sizes& rowSizes) {
  const int unknowns = n - 1;
  // The J column is one scale for all rows, the largest J in magnitude, since J values of
  // different rows are combined by elimination.
  double column = 0;
  for (int r = 1; r < n; ++r) column = std::max(column, PartSize(Cell(m, r, n)));
  for (int r = 1; r < n; ++r) {
    // The number of unknowns is used as the count of rounded operations, e.g. 3 unknowns and a row
    // size of 2 give a noise of 6 · DBL_EPSILON.
    const double noise = RoundingNoise(rowSizes[static_cast<std::size_t>(r)], unknowns);
    for (int c = 1; c < n; ++c) Cell(m, r, c) = WithoutNoise(Cell(m, r, c), noise);
    Cell(m, r, n) = WithoutNoise(Cell(m, r, n), RoundingNoise(column, unknowns));
  }
  return m;
}

}  // namespace

AugmentedMatrix ShownSystem(const NodalSystem& system) { return ShownStep(system, {}, 0); }

AugmentedMatrix ShownStep(const NodalSystem& system, const EliminationSteps& steps, int done) {
  const int n = system.nodeCount;
  const AugmentedMatrix assembled = Assembled(system);
  // Step `done` is stored at index done - 1; 0 falls back to the assembled system, which
  // ShownSystem relies on with an empty step list.
  AugmentedMatrix m =
      done == 0 ? assembled : steps.steps[static_cast<std::size_t>(done - 1)].matrix;
  Sizes sizes{};
  for (int r = 1; r < n; ++r) {
    double scale = 1;
    // Rows already pivoted show their pivot as 1. Their assembled size is divided by that pivot's
    // size, e.g. an assembled size of 8 with pivot 4 gives 2, compared against the row now.
    if (r <= done) {
      Cell(m, r, r) = {1, 0};
      scale = PartSize(steps.steps[static_cast<std::size_t>(r - 1)].pivotValue);
    }
    // The diagonal has already been set to 1 above, so a pivoted row's size is at least 1.
    sizes[static_cast<std::size_t>(r)] =
        std::max(RowSize(m, r, n), RowSize(assembled, r, n) / scale);
  }
  return Cleaned(m, n, sizes);
}

// Row 0 is skipped; the noise is measured against the largest part among potentials 1 … nodeCount
// - 1.
Potentials ShownSolution(const Potentials& potentials) {
  const int unknowns = potentials.nodeCount - 1;
  double size = 0;
  for (int r = 1; r <= unknowns; ++r)
    size = std::max(size, PartSize(potentials.v[static_cast<std::size_t>(r)]));
  Potentials shown = potentials;
  for (int r = 1; r <= unknowns; ++r) {
    Complex& v = shown.v[static_cast<std::size_t>(r)];
    v = WithoutNoise(v, RoundingNoise(size, unknowns));
  }
  return shown;
}

// An empty branch list gives an empty result; otherwise each current is cleaned against the
// largest current part, one entry per branch in order.
std::vector<Complex> ShownCurrents(const std::vector<BranchResult>& branches, int unknowns) {
  double size = 0;
  for (const BranchResult& branch : branches) size = std::max(size, PartSize(branch.i));
  std::vector<Complex> shown;
  for (const BranchResult& branch : branches)
    shown.push_back(WithoutNoise(branch.i, RoundingNoise(size, unknowns)));
  return shown;
}

}  // namespace volterna
