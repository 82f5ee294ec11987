#pragma once

#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <optional>

#include "circuit/calculation_inputs.h"
#include "report/results_document.h"

namespace volterna {

// What the command line asks of each circuit file.
struct FileTasks {
  bool calculate = false;
  bool draw = false;
  // With --pdf, the view of the results that the PDF file shows.
  std::optional<ResultsView> pdfView;
};

// What a click on "Llogarit qarkun" would take from the window with the
// file at `path` as the current file: the input field holds the file's text
// as a load would leave it; numbers with the locale's decimal separator.
CalculationInputs InputsOfLoadedFile(const QString& path);

// `--calculate` (`-c`): calculate the circuit files given, without the window.
QCommandLineOption CalculateOption();
// `--pdf`: with --calculate, also write each circuit's results as a PDF file.
QCommandLineOption PdfOption();
// `--view VIEW`: with --pdf, the view of the results that the PDF shows.
QCommandLineOption ViewOption();

// The view that --view names ("numerike", "grafike", "ekuacionet", "skema"), or
// nothing for a name it does not know.
std::optional<ResultsView> ViewNamed(const QString& name);

// With `calculate`, calculates each circuit file as "Llogarit qarkun" would
// with it as the current file, without a window or a display: its results
// file is written beside it, the results file's text goes to standard
// output (UTF-8; with several files, each one's after a line naming it) and
// the run's messages to standard error. With `draw`, writes each file's
// drawing beside it as SVG (DrawFile), with the results of its calculation
// when there is one. Only regular files whose names end in ".txt" (in any
// letter case) are taken; anything else is named in a line on standard
// error and left alone. Returns the exit status: 0 when every file was
// calculated and its results file written, and drawn, as asked; 1 when
// not. Needs an application object; a core one will do.
//
// With `pdfView`, each circuit that reached its results also gets them as a
// PDF file beside it (PdfPathBeside), showing that view; a PDF that cannot
// be written is told in one line on standard error and makes the status 1.
// Needs a GUI application object then, for the fonts.
int CalculateFiles(const QStringList& files, const FileTasks& tasks);

}  // namespace volterna
