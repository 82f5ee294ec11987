#pragma once

#include <optional>
#include <vector>

#include "circuit/complex_value.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {

// R_row <- R_row - factor · R_pivot: the row's entry in the pivot column
// when the step began.
struct RowOperation {
  int row = 0;
  Complex factor;
};

// One pivot's step of the elimination: R_k <- R_k / Y(k, k), then one row
// operation for every other row whose entry in column k was not 0.
struct EliminationStep {
  int pivot = 0;  // k
  Complex pivotValue;
  std::vector<RowOperation> operations;
  // The rows left as they were: their entry in column k was 0.
  std::vector<int> untouchedRows;
  // After the step, as the solve left it (the pivot cells keep their values).
  AugmentedMatrix matrix{};
};

// The elimination of one system as it went: every step the solve completed
// and, when it stopped, why and at which pivot (node).
struct EliminationSteps {
  int nodeCount = 1;  // N: rows 1 ... N - 1, the right-hand side in column N
  std::vector<EliminationStep> steps;
  std::optional<SolveFailure> stop;
};

// Keeps the steps of the solve it observes; given to Solve with the system
// that Solve is given.
class EliminationRecorder final : public SolveObserver {
 public:
  explicit EliminationRecorder(const NodalSystem& system);

  void PivotUsed(int pivot, const AugmentedMatrix& m) override;
  void Stopped(const SolveFailure& failure) override;

  const EliminationSteps& Steps() const { return steps_; }

 private:
  EliminationSteps steps_;
  // The matrix before the step under way: what its operations were made from.
  AugmentedMatrix before_{};
};

}  // namespace volterna
