#include "nodal_equations.h"

#include <optional>

#include "model_index.h"

namespace volterna {

void ClearNodalSystem(CircuitModel& model) {
  // Every entry back to 0, so each run starts from zero
  // matrices, whatever the previous circuit, assembly or failed solve left.
  for (auto& row : model.a) row.fill(0.0);
  for (auto& row : model.b) row.fill(0.0);
}

namespace {

// One complex matrix entry, or nothing when an index lies outside the
// matrices (the reader refuses such circuits; a model built otherwise must
// still never be written outside its arrays).
struct Entry {
  double* re = nullptr;
  double* im = nullptr;
  explicit operator bool() const { return re != nullptr; }
};

Entry At(CircuitModel& model, std::optional<int> row, std::optional<int> column) {
  if (!row || !column) return {};
  return {&model.a[*row][*column], &model.b[*row][*column]};
}

std::optional<int> Row(double stored) { return IndexIn(stored, 0, kLastRow); }
std::optional<int> Column(double stored) { return IndexIn(stored, 0, kLastColumn); }

// Adds branch k: its admittance to the four entries of its two nodes, and
// Y E + J leaving node A and entering node B in column n + 1, where the
// right-hand side gathers while column n may still receive coefficients.
void AssembleBranch(CircuitModel& model, int k, double n) {
  const double g = model.Zre[k];
  const double bb = model.Zim[k];
  const double er = model.Ere[k];
  const double ei = model.Eim[k];
  const double jr = model.Jre[k];
  const double ji = model.Jim[k];

  const Entry ii = At(model, Row(model.NodeA[k]), Column(model.NodeA[k]));
  const Entry jj = At(model, Row(model.NodeB[k]), Column(model.NodeB[k]));
  const Entry ij = At(model, Row(model.NodeA[k]), Column(model.NodeB[k]));
  const Entry ji_ = At(model, Row(model.NodeB[k]), Column(model.NodeA[k]));
  const Entry iRhs = At(model, Row(model.NodeA[k]), Column(n + 1));
  const Entry jRhs = At(model, Row(model.NodeB[k]), Column(n + 1));

  // Each step reads the entry as the previous step left it (a branch whose
  // two nodes are equal is assembled too, and cancels).
  if (ii) {
    *ii.re = *ii.re + g;
    *ii.im = *ii.im + bb;
  }
  if (jj) {
    *jj.re = *jj.re + g;
    *jj.im = *jj.im + bb;
  }
  if (ij) {
    *ij.re = *ij.re - g;
    *ij.im = *ij.im - bb;
  }
  if (ji_) {
    *ji_.re = *ji_.re - g;
    *ji_.im = *ji_.im - bb;
  }
  if (iRhs) {
    *iRhs.re = ((*iRhs.re - g * er) + bb * ei) - jr;
    *iRhs.im = ((*iRhs.im - g * ei) - bb * er) - ji;
  }
  if (jRhs) {
    *jRhs.re = ((*jRhs.re + g * er) - bb * ei) + jr;
    *jRhs.im = ((*jRhs.im + g * ei) + bb * er) + ji;
  }
}

// The right-hand side moved into column n, and the reference node's entry
// (n, n) set to 0 so that column n reads as its potential 0 after solving.
void PlaceRightHandSide(CircuitModel& model, double n) {
  for (int r = 1; r <= n && r <= kLastRow; ++r) {
    const Entry to = At(model, r, Column(n));
    const Entry from = At(model, r, Column(n + 1));
    if (to && from) {
      *to.re = *from.re;
      *to.im = *from.im;
    }
  }
  if (const Entry nn = At(model, Row(n), Column(n))) {
    *nn.re = 0;
    *nn.im = 0;
  }
}

}  // namespace

Capacity BuildNodalEquations(CircuitModel& model, CalculationHost& host) {
  if (model.NodeCount > kLastRow || model.BranchCount > kLastBranchIndex) {
    host.ShowMessage("Versioni është i kufizuar deri 20 nyje dhe 30 degë", MessageIcon::None);
    model.SolveStatus = "NotOK";
    return Capacity::Exceeded;
  }
  const double n = model.NodeCount;
  for (int k = 1; k <= model.BranchCount && k <= kLastBranchIndex; ++k) {
    AssembleBranch(model, k, n);
  }
  PlaceRightHandSide(model, n);
  return Capacity::Fits;
}

}  // namespace volterna
