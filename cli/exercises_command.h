#pragma once

#include <QString>

#include "cli/exercise_options.h"

namespace volterna {

// Makes Qt's hash tables keep one order from run to run (the PDF writer
// writes its fonts in the order of one), so that the same sheet comes out
// byte for byte. Called before the application object exists; only the
// short run of a sheet gives up the tables' random seed.
void FixHashOrder();

// Writes the exercise sheet that `order` asks for into `folder`, which is
// made when missing: the circuit files ushtrimi-01.txt … (Windows-1252, CR
// LF), beside each its results file as `--calculate` writes it, then
// ushtrimet.pdf (each exercise's page to hand out) and zgjidhjet.pdf (the
// short answers, then each exercise's worked solution from a new page).
// Refused, before anything is written, when the folder holds a file of an
// earlier sheet (SheetFilesIn), unless the order says to replace it: then
// that sheet is removed first, once the new circuits are drawn. A sheet of
// many exercises or pages is told on standard error, with its pages,
// before its documents are written. Without
// a seed in the order, the machine's own is taken and told on standard
// output in one line. What cannot be done is told on standard error.
// Returns the exit status: 0 when every file was written, 1 when not.
// Needs a GUI application object, for the documents' fonts.
int WriteExerciseSheet(const ExerciseOrder& order, const QString& folder);

}  // namespace volterna
