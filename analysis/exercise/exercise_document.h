#pragma once

#include <string>

#include "exercise/exercise_circuit.h"
#include "report/results_document.h"

namespace volterna {

// The documents of an exercise sheet, made from its exercises alone.

// The page of exercise `number` (from 1) that a teacher hands out: the
// title "Ushtrimi 1" and `subtitle` under it, the task (TaskLines), the
// branches' table and the circuit file's text (BranchTableLines), and the
// drawing with every branch's number and reference direction, without
// results; one page.
ResultsDocument ExerciseSheetDocument(const Exercise& exercise, int number, std::string subtitle);

// The worked solution of exercise `number`: the title and `subtitle`, the
// circuit file's lines, its drawing with the results, then the results
// tables and the equations view. Numbers with the decimal separator given.
ResultsDocument ExerciseSolutionDocument(const Exercise& exercise, int number, std::string subtitle,
                                         const std::string& decimalSeparator);

}  // namespace volterna
