#pragma once

#include <QString>
#include <QStringList>

namespace volterna::testing {

// How a program run ended: its exit status (-1 when it crashed or did not
// end in time) and what it wrote, decoded from UTF-8.
struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs `program` as a user runs it from a terminal without a display:
// neither a display nor a platform is chosen for it, so that any attempt to
// open a window fails; in the C locale, whose decimal separator is ".".
ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& workingFolder = {});

// Runs `program` as RunWithoutDisplay does, its standard output sent to the
// file `output` (a device such as /dev/full) instead of the run's `out`.
ProgramRun RunWithOutputTo(const QString& output, const QString& program,
                           const QStringList& arguments, const QString& workingFolder = {});

}  // namespace volterna::testing
