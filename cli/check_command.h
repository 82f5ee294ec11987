#pragma once

#include <QCommandLineOption>
#include <QStringList>

namespace volterna {

// `--check`: tell what a calculation would make of the circuit files given.
QCommandLineOption CheckOption();

// Reads each circuit file as a calculation would and prints what the checker
// finds, one line each in the form compilers use, "FILE:LINE:COLUMN:
// gabim|kujdes: sentence" (LINE and COLUMN from 1), on standard output;
// nothing for a file without findings. A file that cannot be read (missing,
// not a regular file, unreadable) gets one line "FILE: gabim: sentence" on
// standard error and is never opened unless it is a regular file. Control
// characters in file names and sentences are written as \xHH. Returns the
// exit status: 1 when a calculation of a file would fail (an error, a
// circuit over the capacity) or a file cannot be read, 0 otherwise. Needs no
// display and writes no file.
int CheckFiles(const QStringList& files);

}  // namespace volterna
