#pragma once

#include <vector>

#include "solve/branch_results.h"
#include "solve/elimination_steps.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"

namespace volterna {

// The augmented matrices [Y | J] of a system and of its elimination as the
// equations view shows them: a part no larger than the rounding noise of
// its row (the coefficients) or of the right-hand column (J) is 0. A row's
// size is the larger of its size now and as assembled (divided by its
// pivot, once its row was divided by it), so that what a row cancelled down
// to noise shows as 0, not as data.

// The system as assembled: m[r][c] for rows 1 ... N - 1, J in column N.
AugmentedMatrix ShownSystem(const NodalSystem& system);

// The matrix after step `done` (1 ... the steps kept): the pivots used so
// far show 1, their rows having been divided by them (the solve leaves the
// cells as they were, since nothing reads them again); 0 gives the system.
AugmentedMatrix ShownStep(const NodalSystem& system, const EliminationSteps& steps, int done);

// The potentials with every part no larger than the rounding noise of the
// solution (its largest part) made 0.
Potentials ShownSolution(const Potentials& potentials);

// The branch currents likewise, by the noise of the largest of them.
std::vector<Complex> ShownCurrents(const std::vector<BranchResult>& branches, int unknowns);

}  // namespace volterna
