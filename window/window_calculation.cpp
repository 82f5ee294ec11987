#include "window/window_calculation.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <optional>
#include <utility>

#include "files/loaded_field_text.h"
#include "run/calculation_run.h"
#include "run/text_file_store.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/message_box.h"
#include "widgets/option_button.h"
#include "widgets/print_surface.h"
#include "window/circuit_files.h"
#include "window/input_field.h"

namespace volterna {
namespace {

// With no current file the label's caption "File Name" names no file: the
// reader finds nothing to read and tells of it naming the caption, and a
// file of that name in the working folder is never taken for the circuit.
class NoCurrentFile : public TextFileStore {
 public:
  std::optional<std::string> ReadText(const std::string&) override { return std::nullopt; }
  std::unique_ptr<ResultsFile> CreateResults(const std::string&) override { return nullptr; }
};

const QString kExampleOnShow = QStringLiteral(
    "Nëse doni të llogarisni qarkun e shembullit,\r"
    "të dhënat e tij duhet ti shkruani në fushën jeshile! \r\r"
    "(Kliko mbi butonin [X] para llogaritjes)");

}  // namespace

WindowCalculation::WindowCalculation(QWidget& window, QPushButton& start, const Options& options,
                                     const ResultsArea& area, const CircuitFiles& files,
                                     InputField& field)
    : QObject(&window),
      window_(window),
      options_(options),
      area_(area),
      files_(files),
      field_(field),
      channel_(area.surface) {
  connect(&start, &QPushButton::clicked, this, &WindowCalculation::Calculate);
}

CalculationInputs WindowCalculation::CalculationInputsNow() const {
  return {files_.CurrentFile().toStdString(), field_.Lines().toStdString(),
          QLocale().decimalPoint().toStdString(), options_.equations.isChecked()};
}

void WindowCalculation::Calculate() {
  if (!area_.example.isHidden()) {
    ShowMessageBox(&window_, kExampleOnShow, MessageBoxIcon::None, MessageBoxButtons::Ok);
    return;
  }
  area_.example.hide();
  area_.instructions.hide();

  // Clear, read, build, solve and report; the reader and the capacity test
  // have told the user of their own failures.
  const CalculationInputs inputs = CalculationInputsNow();
  NoCurrentFile no_file;
  TextFileStore& files =
      files_.HasCurrentFile() ? static_cast<TextFileStore&>(file_store_) : no_file;
  Calculation calculation = CalculateCircuit(inputs, *this, files);
  const std::string closing = ClosingMessage(calculation);
  const RunOutcome outcome = calculation.outcome;
  last_.Record(std::move(calculation), {inputs, ChosenResultsView(), QDate::currentDate()});
  if (outcome == RunOutcome::Reported || outcome == RunOutcome::ResultsNotWritten) {
    last_.solvedText = LoadedFieldText(files_.CurrentFile()).toStdString();
  }
  emit Recorded();
  if (outcome == RunOutcome::ReadFailed) {
    SelectReadStopLine();
    return;
  }

  // Results reached the window even when their file could not be written.
  if (outcome != RunOutcome::SolveFailed) {
    emit Solved(inputs.decimalSeparator);
    area_.branchCases.hide();
    area_.closingFigure.hide();
  } else if (last_.stoppedSolve) {
    emit SolveStopped(inputs.decimalSeparator);
  }
  ShowMessage(closing, MessageIcon::None);
}

ResultsView WindowCalculation::ChosenResultsView() const {
  if (options_.phasorDiagram.isChecked()) return ResultsView::PhasorDiagram;
  if (options_.equations.isChecked()) return ResultsView::Equations;
  if (options_.schematic.isChecked()) return ResultsView::Schematic;
  return ResultsView::Tables;
}

void WindowCalculation::SelectReadStopLine() {
  // The field's lines are the file's lines only while it holds the file's
  // text as a load gives it; otherwise the reader's line count means nothing
  // there.
  if (!last_.readStop) return;
  const int line = last_.readStop->line;
  if (line < 1 || field_.TextCrLf() != files_.TextOnRecord()) return;
  QPlainTextEdit& edit = field_.Field();
  const QTextBlock block = edit.document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  // The whole line selected, the cursor at its start.
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
}

// What the calculation does on the window: its messages, the text printed on
// the window and the focus of the input field.

void WindowCalculation::ShowMessage(const std::string& text, MessageIcon icon) {
  ShowMessageBox(&window_, QString::fromStdString(text),
                 icon == MessageIcon::Warning ? MessageBoxIcon::Warning : MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

void WindowCalculation::ClearPrintedText() { area_.surface.Clear(); }

void WindowCalculation::FocusInputField() { field_.Field().setFocus(); }

PrintChannel& WindowCalculation::WindowChannel() { return channel_; }

}  // namespace volterna
