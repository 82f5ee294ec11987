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
#include "cli/sheet_folder.h"
#include "cli/terminal.h"
#include "exercise/exercise_answers.h"
#include "exercise/exercise_document.h"
#include "exercise/sheet_order.h"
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

// A sheet this large is told before it is written: it takes a while, and
// room.
constexpr int kLargeSheetExercises = 30;
constexpr std::size_t kLargeSheetPages = 1000;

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
  // The solutions show the elimination step by step.
  CalculationInputs inputs = InputsOfLoadedFile(path);
  inputs.keepSteps = true;
  Calculation calculation = CalculateCircuit(inputs, host, files);
  if (calculation.outcome == RunOutcome::Reported) return std::move(calculation.solved);
  for (const QString& message : host.Messages()) Tell(message);
  Tell(QString::fromStdString(ClosingMessage(calculation)));
  return std::nullopt;
}

// Writes one of the sheet's PDF files; whether it was written (or told).
bool WritePdf(UndatedPdf& pdf, const QString& path) {
  const QString failure = pdf.Save(path);
  if (failure.isEmpty()) return true;
  Tell(PdfNotWrittenMessage(path, failure));
  return false;
}

// The pages of a sheet and of its solutions.
struct SheetDocuments {
  std::vector<ResultsDocument> exercises;
  std::vector<ResultsDocument> solutions;
};

// Writes and calculates every exercise's circuit in `folder`; their pages,
// or nothing when one failed (told).
std::optional<SheetDocuments> WriteCircuits(const std::vector<Exercise>& exercises,
                                            const QDir& folder, std::uint64_t seed) {
  // Numbers as the results files have them, in the locale's decimal separator.
  const std::string decimalSeparator = QLocale().decimalPoint().toStdString();
  const std::string sheetLine = SheetSubtitle(seed);
  const std::string solutionsLine = SolutionsSubtitle(seed);
  SheetDocuments documents;
  documents.solutions.reserve(exercises.size() + 1);
  for (std::size_t k = 0; k < exercises.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    std::optional<SolvedCircuit> solved =
        WriteAndCalculate(exercises[k], folder.filePath(SheetCircuitName(number)));
    if (!solved) return std::nullopt;
    const Exercise calculated{exercises[k].text, std::move(*solved)};
    documents.exercises.push_back(ExerciseSheetDocument(calculated, number, sheetLine));
    documents.solutions.push_back(
        ExerciseSolutionDocument(calculated, number, solutionsLine, decimalSeparator));
  }
  // The drawn circuits were solved as the calculation solves them.
  documents.solutions.insert(documents.solutions.begin(),
                             AnswersDocument(exercises, solutionsLine, decimalSeparator));
  return documents;
}

// Whether the folder may take the sheet: nothing of an earlier sheet there,
// or, with `replace`, all of it removed; told when not.
bool ClearFolder(const QDir& folder, bool replace) {
  const QStringList earlier = SheetFilesIn(folder);
  if (earlier.isEmpty()) return true;
  if (!replace) {
    Tell(QStringLiteral("Skedari ekziston tashmë: %1. Fleta nuk shkruhet mbi një fletë të "
                        "mëparshme; me --replace ajo fshihet më parë (ushtrimi-NN.txt, "
                        "ushtrimi-NN.zgj, ushtrimet.pdf, zgjidhjet.pdf).")
             .arg(folder.filePath(earlier.constFirst())));
    return false;
  }
  const QString refused = RemoveSheetFiles(folder, earlier);
  if (refused.isEmpty()) return true;
  Tell(refused);
  return false;
}

// Tells how large a sheet of many exercises or pages will be, before its
// documents are written.
void TellLargeSheet(std::size_t exercises, const UndatedPdf& sheet, const UndatedPdf& solutions) {
  if (exercises <= kLargeSheetExercises &&
      sheet.PageCount() + solutions.PageCount() <= kLargeSheetPages)
    return;
  Tell(QStringLiteral("Fleta është e madhe: %1 ushtrime; ushtrimet.pdf do të ketë %2 faqe dhe "
                      "zgjidhjet.pdf %3 faqe.")
           .arg(exercises)
           .arg(sheet.PageCount())
           .arg(solutions.PageCount()));
}

// The exercises of `order` drawn from `seed`; nothing when one could not be
// drawn (told).
std::optional<std::vector<Exercise>> DrawnExercises(const SheetOrder& order, std::uint64_t seed) {
  std::vector<Exercise> exercises = DrawExercises(seed, order.count, order.settings);
  if (static_cast<int>(exercises.size()) == order.count) return exercises;
  Tell(QString::fromStdString(NoCircuitFoundSentence(static_cast<int>(exercises.size()) + 1)));
  return std::nullopt;
}

// Lays out the documents of the sheet, tells how large a large one is, and
// writes them; whether both were written (or told).
bool WriteDocuments(const SheetDocuments& documents, const QDir& dir, const QString& seedText) {
  UndatedPdf sheet(documents.exercises,
                   QStringLiteral("Volterna — Ushtrimet (--seed %1)").arg(seedText));
  UndatedPdf solutions(documents.solutions,
                       QStringLiteral("Volterna — Zgjidhjet (--seed %1)").arg(seedText));
  TellLargeSheet(documents.exercises.size(), sheet, solutions);
  const bool sheetWritten = WritePdf(sheet, dir.filePath(QStringLiteral("ushtrimet.pdf")));
  const bool solutionsWritten = WritePdf(solutions, dir.filePath(QStringLiteral("zgjidhjet.pdf")));
  return sheetWritten && solutionsWritten;
}

}  // namespace

void FixHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }

int WriteExerciseSheet(const ExerciseOrder& order, const QString& folder) {
  // The files are named as the folder was given.
  if (!order.replace && !ClearFolder(QDir(folder), false)) return 1;
  const SheetOrder& sheet = order.sheet;
  if (!sheet.narrowed.empty()) Tell(QString::fromStdString(sheet.narrowed));
  const std::uint64_t seed = sheet.seed ? *sheet.seed : MachineSeed();
  const QString seedText = SeedText(seed);
  if (!sheet.seed) {
    Write(stdout, QStringLiteral("Ushtrimet u bënë me --seed %1; e njëjta farë i bën përsëri.\n")
                      .arg(seedText));
  }
  const std::optional<std::vector<Exercise>> exercises = DrawnExercises(sheet, seed);
  if (!exercises || !ClearFolder(QDir(folder), order.replace)) return 1;
  const QDir dir(QFileInfo(folder).absoluteFilePath());
  if (!QDir().mkpath(dir.path())) {
    Tell(QStringLiteral("Dosja nuk mund të krijohet: %1").arg(folder));
    return 1;
  }
  const std::optional<SheetDocuments> documents = WriteCircuits(*exercises, dir, seed);
  if (!documents) return 1;
  const bool written = WriteDocuments(*documents, dir, seedText);
  std::fflush(stdout);
  return written ? 0 : 1;
}

}  // namespace volterna
