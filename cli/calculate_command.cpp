#include "calculate_command.h"

#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <string>
#include <string_view>

#include "calculation_host.h"
#include "calculation_run.h"
#include "draw_command.h"
#include "loaded_field_text.h"
#include "terminal.h"
#include "windows1252_file_store.h"
#include "windows1252_files.h"

namespace volterna {
namespace {

// Prints nothing: there is no window to print on.
class NoWindow : public PrintChannel {
 public:
  void WriteText(std::string_view) override {}
  void WriteBlanks(int, int) override {}
  void EndLine() override {}
};

// Why `file` is not calculated, or nothing when it may be. Only a regular
// file whose name ends in ".txt" is: its results file is named by replacing
// those four characters, and a folder, a FIFO or a device cannot be read as
// a circuit (a FIFO would keep the program waiting). The file system is
// asked without opening the file.
QString Refusal(const QString& file) {
  const QFileInfo info(file);
  if (!info.exists()) return QStringLiteral("Skedari nuk ekziston: ") + file;
  if (!info.isFile() || !info.fileName().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
    return QStringLiteral("Nuk është skedar qarku (.txt): ") + file;
  }
  return {};
}

// The calculation's host without a window: messages go to standard error.
class TerminalHost : public CalculationHost {
 public:
  void ShowMessage(const std::string& text, MessageIcon) override {
    Tell(QString::fromStdString(text));
  }
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return no_window_; }

 private:
  NoWindow no_window_;
};

// What a click would take from the window with the file as the current
// file: the input field holds the file's text as a load would leave it.
CalculationInputs InputsOfLoadedFile(const QString& path) {
  return {path.toStdString(), TerminalLines(LoadedFieldText(path)).toStdString(),
          QLocale().decimalPoint().toStdString()};
}

// One file, as a click on "Llogarit qarkun" calculates it.
Calculation CalculateFile(const QString& path) {
  TerminalHost host;
  Windows1252FileStore files;
  Calculation calculation = CalculateCircuit(InputsOfLoadedFile(path), host, files);
  if (calculation.outcome == RunOutcome::ReadFailed) return calculation;
  if (calculation.outcome == RunOutcome::Reported) {
    // The results file's own text, as it now stands on the disk.
    const QString resultsPath = QString::fromStdString(calculation.resultsPath);
    Write(stdout, TerminalLines(ReadWindows1252Text(resultsPath).value_or(QString())));
  }
  host.ShowMessage(ClosingMessage(calculation), MessageIcon::None);
  return calculation;
}

// What the arguments ask of one file; true when all of it was done.
bool ProcessFile(const QString& path, bool calculate, bool draw) {
  if (!calculate) return DrawFile(path, std::nullopt, false);
  const Calculation calculation = CalculateFile(path);
  const bool calculated = calculation.outcome == RunOutcome::Reported;
  if (!draw) return calculated;
  const bool stopTold = calculation.outcome == RunOutcome::ReadFailed;
  return DrawFile(path, calculation.solved, stopTold) && calculated;
}

}  // namespace

QCommandLineOption CalculateOption() {
  return QCommandLineOption(
      {QStringLiteral("c"), QStringLiteral("calculate")},
      QStringLiteral("Llogarit qarqet e skedarëve pa hapur dritaren: shkruan skedarin e "
                     "rezultateve (.zgj) pranë secilit, rezultatet në daljen standarde dhe "
                     "mesazhet në daljen e gabimeve. Statusi i daljes: 0 kur u llogaritën dhe "
                     "u shkruan të gjithë, 1 kur jo."));
}

int CalculateFiles(const QStringList& files, bool calculate, bool draw) {
  bool allDone = true;
  for (const QString& file : files) {
    // With several files, each one's output begins with its name.
    if (files.size() > 1) Write(stdout, QStringLiteral("==> ") + file + QStringLiteral(" <==\n"));
    const QString refusal = Refusal(file);
    if (!refusal.isEmpty()) {
      Tell(refusal);
      allDone = false;
      continue;
    }
    allDone = ProcessFile(QFileInfo(file).absoluteFilePath(), calculate, draw) && allDone;
  }
  std::fflush(stdout);
  return allDone ? 0 : 1;
}

}  // namespace volterna
