/*
 * Starts a program with a copy of this process's environment that lacks the display and platform
 * variables and has LC_ALL set to C.UTF-8. It waits up to 30 seconds, then gathers the exit code
 * and the standard output and error, each decoded from UTF-8. The two public entry points differ
 * only in whether standard output goes to a file.
 */
#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace volterna::testing {

namespace {

ProgramRun Run(const QString& program, const QStringList& arguments, const QString& workingFolder,
               const QString& output) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  // With an output file set, readAllStandardOutput below finds nothing, so out stays empty.
  if (!output.isEmpty()) process.setStandardOutputFile(output);
  process.start(program, arguments);
  ProgramRun run;
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace

ProgramRun RunWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& workingFolder) {
  return Run(program, arguments, workingFolder, {});
}

ProgramRun RunWithOutputTo(const QString& output, const QString& program,
                           const QStringList& arguments, const QString& workingFolder) {
  return Run(program, arguments, workingFolder, output);
}

}  // namespace volterna::testing
