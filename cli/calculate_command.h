#pragma once

#include <QCommandLineOption>
#include <QStringList>

namespace volterna {

// `--calculate` (`-c`): calculate the circuit files given, without the window.
QCommandLineOption CalculateOption();

// Calculates each circuit file as "Llogarit qarkun" would with it as the
// current file, without a window or a display: its results file is written
// beside it, the results file's text goes to standard output (UTF-8; with
// several files, each one's after a line naming it) and the run's messages
// to standard error. Only regular files whose names end in ".txt" (in any
// letter case) are calculated; anything else is named in a line on standard
// error and left alone. Returns the exit status: 0 when every file was
// calculated and its results file written, 1 when not. Needs an application
// object; a core one will do.
int CalculateFiles(const QStringList& files);

}  // namespace volterna
