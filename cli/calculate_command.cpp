/*
 * Runs circuit files from the command line as the window's calculate button would, but with no
 * window. CalculateFiles turns away each file that CircuitFileRefusal objects to and passes every
 * other file's absolute path to ProcessFile. ProcessFile either only draws the file, or builds
 * inputs from its loaded text and calculates through a TerminalHost. It then echoes the results
 * file to standard output and, as asked, writes a PDF and a drawing. Every step's success is
 * folded into one exit status.
 */
#include "cli/calculate_command.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <string>

#include "circuit/calculation_inputs.h"
#include "cli/draw_command.h"
#include "cli/terminal.h"
#include "disk/circuit_file.h"
#include "files/loaded_field_text.h"
#include "files/windows1252_file_store.h"
#include "files/windows1252_files.h"
#include "paper/results_pdf.h"
#include "run/calculation_host.h"
#include "run/calculation_run.h"

namespace volterna {
namespace {

// The calculation's host without a window: messages go to standard error.
class TerminalHost : public CalculationHost {
 public:
  // The icon is ignored; each message becomes one Tell line on standard error.
  void ShowMessage(const std::string& text, MessageIcon) override {
    Tell(QString::fromStdString(text));
  }
  // With no window there is no printed text to clear and no field to focus, so both do nothing.
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return no_window_; }

 private:
  // There is no window to print on.
  NoChannel no_window_;
};

// The results of a calculation as a PDF file beside its circuit; whether it
// was written.
bool WritePdf(const CalculationInputs& inputs, const SolvedCircuit& solved, ResultsView view) {
  const QString circuit = QString::fromStdString(inputs.circuitPath);
  const QString path = PdfPathBeside(circuit);
  // The document's field text is read again from the file as a load would leave it, not taken from
  // inputs.lines.
  const QString failure = SaveResultsPdf(
      path, MakeResultsDocument(solved, inputs, view, DocumentDate(QDate::currentDate()),
                                LoadedFieldText(circuit).toStdString()));
  // An empty failure text means the PDF was saved; any other text is told in one line and makes
  // the caller's status 1.
  if (failure.isEmpty()) return true;
  Tell(PdfNotWrittenMessage(path, failure));
  return false;
}

// One file, as a click on "Llogarit qarkun" calculates it.
Calculation CalculateFile(const CalculationInputs& inputs) {
  TerminalHost host;
  Windows1252FileStore files;
  Calculation calculation = CalculateCircuit(inputs, host, files);
  // A file that could not be read returns at once, with no results echoed and no closing message.
  if (calculation.outcome == RunOutcome::ReadFailed) return calculation;
  if (calculation.outcome == RunOutcome::Reported) {
    // The results file's own text, as it now stands on the disk.
    const QString resultsPath = QString::fromStdString(calculation.resultsPath);
    // If the results file cannot be read back, value_or gives empty text and nothing is echoed.
    Write(stdout,
          TerminalLines(ReadWindows1252Text(resultsPath).value_or(QString()).toStdString()));
  }
  host.ShowMessage(ClosingMessage(calculation), MessageIcon::None);
  return calculation;
}

// What the arguments ask of one file; true when all of it was done.
bool ProcessFile(const QString& path, const FileTasks& tasks) {
  // Without --calculate the file is only drawn, with no results on it.
  if (!tasks.calculate) return DrawFile(path, std::nullopt);
  CalculationInputs inputs = InputsOfLoadedFile(path);
  // The equations on paper show the elimination step by step.
  inputs.keepSteps = tasks.pdfView == ResultsView::Equations;
  const Calculation calculation = CalculateFile(inputs);
  const bool calculated = calculation.outcome == RunOutcome::Reported;
  // Counts as written when no PDF was asked or nothing was solved; then `calculated` alone
  // decides. For example, with --pdf and a circuit that fails to solve, this is true but
  // `calculated` is false.
  const bool pdfWritten = !tasks.pdfView || !calculation.solved ||
                          WritePdf(inputs, *calculation.solved, *tasks.pdfView);
  if (!tasks.draw) return calculated && pdfWritten;
  // DrawFile comes first in the chain, so the drawing is written even when the calculation or the
  // PDF failed.
  return DrawFile(path, calculation.solved) && calculated && pdfWritten;
}

}  // namespace

CalculationInputs InputsOfLoadedFile(const QString& path) {
  // The three inputs are the path, the loaded text split into lines, and the default locale's
  // decimal point.
  return {path.toStdString(), TerminalLines(LoadedFieldText(path).toStdString()),
          QLocale().decimalPoint().toStdString()};
}

QCommandLineOption CalculateOption() {
  return QCommandLineOption(
      {QStringLiteral("c"), QStringLiteral("calculate")},
      QStringLiteral("Llogarit qarqet e skedarëve pa hapur dritaren: shkruan skedarin e "
                     "rezultateve (.zgj) pranë secilit, rezultatet në daljen standarde dhe "
                     "mesazhet në daljen e gabimeve. Statusi i daljes: 0 kur u llogaritën dhe "
                     "u shkruan të gjithë, 1 kur jo."));
}

QCommandLineOption PdfOption() {
  return QCommandLineOption(
      QStringLiteral("pdf"),
      QStringLiteral("Me --calculate: shkruan edhe rezultatet e secilit qark si dokument PDF "
                     "pranë tij (EMRI.pdf), me tabelat numerike ose me pamjen që jep --view."));
}

QCommandLineOption ViewOption() {
  return QCommandLineOption(
      QStringLiteral("view"),
      QStringLiteral("Me --pdf: pamja e rezultateve në PDF: numerike (tabelat, pa këtë opsion), "
                     "grafike (diagrami i fazorëve), ekuacionet ose skema (skema e qarkut me "
                     "rezultatet)."),
      QStringLiteral("PAMJA"));
}

std::optional<ResultsView> ViewNamed(const QString& name) {
  // Names match exactly, so "Skema" or "SKEMA" gives nothing.
  if (name == QLatin1String("numerike")) return ResultsView::Tables;
  if (name == QLatin1String("grafike")) return ResultsView::PhasorDiagram;
  if (name == QLatin1String("ekuacionet")) return ResultsView::Equations;
  if (name == QLatin1String("skema")) return ResultsView::Schematic;
  return std::nullopt;
}

int CalculateFiles(const QStringList& files, const FileTasks& tasks) {
  bool allDone = true;
  for (const QString& file : files) {
    // With several files, each one's output begins with its name.
    if (files.size() > 1) Write(stdout, QStringLiteral("==> ") + file + QStringLiteral(" <==\n"));
    if (const std::optional<std::string> refusal =
            CircuitFileRefusal(QFile::encodeName(file).toStdString())) {
      Tell(*refusal);
      allDone = false;
      continue;
    }
    // ProcessFile runs before `&& allDone`, so a failure does not stop the later files from being
    // processed.
    allDone = ProcessFile(QFileInfo(file).absoluteFilePath(), tasks) && allDone;
  }
  std::fflush(stdout);
  return allDone ? 0 : 1;
}

}  // namespace volterna
