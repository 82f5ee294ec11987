#pragma once

#include <QCommandLineOption>
#include <QStringList>

namespace volterna {

// `--calculate` (`-c`): calculate the circuit files given, without the window.
QCommandLineOption CalculateOption();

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
int CalculateFiles(const QStringList& files, bool calculate, bool draw);

}  // namespace volterna
