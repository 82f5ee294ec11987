#pragma once

#include <QDate>
#include <optional>
#include <string>
#include <utility>

#include "paper/results_pdf.h"
#include "report/results_document.h"
#include "run/calculation_run.h"

namespace volterna {

// What a document of a calculation's results is made from, beside its
// solved circuit: what the calculation started from, the view chosen for
// it and its day.
struct CalculatedResults {
  CalculationInputs inputs;
  ResultsView view = ResultsView::Tables;
  QDate date;
};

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
  // Where the latest solve stopped, when it failed and kept its steps.
  std::optional<StoppedSolve> stoppedSolve;
  // Set while the latest calculation is the one that reached its report:
  // its results can be saved and printed.
  std::optional<CalculatedResults> results;

  // Takes what a calculation gave; a failed one leaves the solved values of
  // the one before, but not their document.
  void Record(Calculation calculation, CalculatedResults calculated) {
    readStop = std::move(calculation.readFailure);
    stoppedSolve = std::move(calculation.stoppedSolve);
    results.reset();
    if (calculation.solved) {
      solved = std::move(calculation.solved);
      resultsPath = std::move(calculation.resultsPath);
      results = std::move(calculated);
    }
  }

  // The document of the latest calculation's results, when it reached them.
  std::optional<ResultsDocument> Document() const {
    if (!results || !solved) return std::nullopt;
    return MakeResultsDocument(*solved, results->inputs, results->view, DocumentDate(results->date),
                               solvedText);
  }
};

}  // namespace volterna
