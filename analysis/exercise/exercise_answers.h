#pragma once

#include <string>
#include <vector>

#include "exercise/exercise_circuit.h"
#include "report/results_document.h"

namespace volterna {

// The short answers of `exercises`, ahead of their worked solutions: the
// title "Përgjigjet" and `subtitle`, then for each exercise its potentials
// V1 … V(N-1) and its branch currents I1 …, in their rectangular forms
// rounded as the results tables round them.
ResultsDocument AnswersDocument(const std::vector<Exercise>& exercises, std::string subtitle,
                                const std::string& decimalSeparator);

}  // namespace volterna
