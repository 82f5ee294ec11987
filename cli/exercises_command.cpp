#include "cli/exercises_command.h"

#include <QDir>
#include <QFileInfo>
#include <QHashSeed>
#include <QLocale>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cli/calculate_command.h"
#include "cli/terminal.h"
#include "exercise/exercise_document.h"
#include "files/replacing_file.h"
#include "files/windows1252_codec.h"
#include "files/windows1252_file_store.h"
#include "paper/results_pdf.h"
#include "run/calculation_host.h"
#include "run/calculation_run.h"

namespace volterna {
namespace {

// The calculation's host for a sheet: no window, and its messages kept, to
// be told only when the calculation fails.
class KeptMessagesHost : public CalculationHost {
 public:
  void ShowMessage(const std::string& text, MessageIcon) override {
    messages_.append(QString::fromStdString(text));
  }
  void ClearPrintedText() override {}
  void FocusInputField() override {}
  PrintChannel& WindowChannel() override { return no_window_; }
  const QStringList& Messages() const { return messages_; }

 private:
  NoChannel no_window_;
  QStringList messages_;
};

std::uint64_t MachineSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

QString SeedText(std::uint64_t seed) { return QString::number(static_cast<qulonglong>(seed)); }

QString CircuitName(int number) {
  return QStringLiteral("ushtrimi-%1.txt").arg(number, 2, 10, QLatin1Char('0'));
}

// Writes one exercise's circuit file and calculates it as --calculate does;
// the solved circuit, or nothing (told).
std::optional<SolvedCircuit> WriteAndCalculate(const Exercise& exercise, const QString& path) {
  const QString refused = ReplaceFile(path, ToWindows1252(QString::fromStdString(exercise.text)));
  if (!refused.isEmpty()) {
    Tell(QStringLiteral("Skedari i qarkut nuk mund të shkruhet: %1 (%2)").arg(path, refused));
    return std::nullopt;
  }
  KeptMessagesHost host;
  Windows1252FileStore files;
  Calculation calculation = CalculateCircuit(InputsOfLoadedFile(path), host, files);
  if (calculation.outcome == RunOutcome::Reported) return std::move(calculation.solved);
  for (const QString& message : host.Messages()) Tell(message);
  Tell(QString::fromStdString(ClosingMessage(calculation)));
  return std::nullopt;
}

// Writes one of the sheet's PDF files; whether it was written (or told).
bool WritePdf(const QString& path, const std::vector<ResultsDocument>& documents,
              const QString& title) {
  const QString failure = SaveUndatedPdf(path, documents, title);
  if (failure.isEmpty()) return true;
  Tell(PdfNotWrittenMessage(path, failure));
  return false;
}

}  // namespace

void FixHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }

int WriteExerciseSheet(const ExerciseOrder& order, const QString& folder) {
  const std::uint64_t seed = order.seed.value_or(MachineSeed());
  if (!order.seed) {
    Write(stdout, QStringLiteral("Ushtrimet u bënë me --seed %1; e njëjta farë i bën përsëri.\n")
                      .arg(SeedText(seed)));
  }
  const std::vector<Exercise> exercises = DrawExercises(seed, order.count, order.settings);
  if (static_cast<int>(exercises.size()) < order.count) {
    Tell(QStringLiteral("Për ushtrimin %1 nuk u gjet qark me një zgjidhje dhe potenciale nga 0.1 "
                        "deri 1000 pas %2 provash; provoni nyje ose degë të tjera.")
             .arg(exercises.size() + 1)
             .arg(kDrawsPerExercise));
    return 1;
  }
  const QDir dir(QFileInfo(folder).absoluteFilePath());
  if (!QDir().mkpath(dir.path())) {
    Tell(QStringLiteral("Dosja nuk mund të krijohet: %1").arg(folder));
    return 1;
  }
  std::vector<ResultsDocument> sheet;
  std::vector<ResultsDocument> solutions;
  // Numbers as the results files have them, in the locale's decimal separator.
  const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
  const QString seedText = SeedText(seed);
  const std::string sheetLine =
      QStringLiteral("Fleta e ushtrimeve me --seed %1").arg(seedText).toStdString();
  const std::string solutionsLine =
      QStringLiteral("Zgjidhjet e ushtrimeve me --seed %1").arg(seedText).toStdString();
  for (int k = 1; k <= order.count; ++k) {
    const Exercise& drawn = exercises[static_cast<std::size_t>(k - 1)];
    std::optional<SolvedCircuit> solved = WriteAndCalculate(drawn, dir.filePath(CircuitName(k)));
    if (!solved) return 1;
    const Exercise calculated{drawn.text, std::move(*solved)};
    sheet.push_back(ExerciseDocument(calculated, k, false, sheetLine, decimalSeparator));
    solutions.push_back(ExerciseDocument(calculated, k, true, solutionsLine, decimalSeparator));
  }
  const bool sheetWritten =
      WritePdf(dir.filePath(QStringLiteral("ushtrimet.pdf")), sheet,
               QStringLiteral("Volterna — Ushtrimet (--seed %1)").arg(seedText));
  const bool solutionsWritten =
      WritePdf(dir.filePath(QStringLiteral("zgjidhjet.pdf")), solutions,
               QStringLiteral("Volterna — Zgjidhjet (--seed %1)").arg(seedText));
  std::fflush(stdout);
  return sheetWritten && solutionsWritten ? 0 : 1;
}

}  // namespace volterna
