#pragma once

#include <optional>
#include <string>

#include "calculation_run.h"

namespace volterna {

// What the window keeps of its calculations from one click to the next.
struct LastCalculation {
  // The last calculation that reached its report: the circuit, its system as
  // assembled, the potentials and branch results (the phasor diagram, its
  // tool tips and the equations view are drawn from them), and its results
  // file.
  std::optional<SolvedCircuit> solved;
  std::string resultsPath;
  // The text of that calculation's circuit file as the input field holds it
  // after loading the file (CR LF lines, UTF-8): while the field holds it,
  // the drawing of the field's circuit carries these results.
  std::string solvedText;
  // Where the latest reading stopped, when it failed.
  std::optional<ReadFailure> readStop;

  // Takes what a calculation gave; a failed one leaves the solved values of
  // the one before.
  void Record(Calculation calculation) {
    readStop = std::move(calculation.readFailure);
    if (calculation.solved) {
      solved = std::move(calculation.solved);
      resultsPath = std::move(calculation.resultsPath);
    }
  }
};

}  // namespace volterna
