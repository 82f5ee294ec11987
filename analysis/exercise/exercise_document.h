#pragma once

#include <string>

#include "exercise/exercise_circuit.h"
#include "report/results_document.h"

namespace volterna {

// The page of exercise `number` (from 1) in a document: the title
// "Ushtrimi 1", `subtitle` under it, the circuit file's lines and its
// drawing. With `withResults`, the drawing carries the results, and the
// tables and the equations view follow it. Numbers with the decimal
// separator given.
ResultsDocument ExerciseDocument(const Exercise& exercise, int number, bool withResults,
                                 std::string subtitle, const std::string& decimalSeparator);

}  // namespace volterna
