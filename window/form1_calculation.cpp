// The window's side of the calculation: "Llogarit qarkun" takes what the run
// needs from the window once, runs one whole calculation of the current
// circuit file synchronously inside the click, and closes it on the window.
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "files/loaded_field_text.h"
#include "run/calculation_run.h"
#include "run/text_file_store.h"
#include "widgets/elided_label.h"
#include "widgets/figure_box.h"
#include "widgets/image_box.h"
#include "widgets/message_box.h"
#include "widgets/option_button.h"
#include "window/form1.h"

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

CalculationInputs Form1::CalculationInputsNow() const {
  return {LblEmerFile->text().toStdString(), InputFieldLines().toStdString(),
          QLocale().decimalPoint().toStdString()};
}

void Form1::CmdStart_Click() {
  if (!PicShembulli->isHidden()) {
    ShowMessageBox(this, kExampleOnShow, MessageBoxIcon::None, MessageBoxButtons::Ok);
    return;
  }
  PicShembulli->hide();
  LblSqarime->hide();

  // Clear, read, build, solve and report; the reader and the capacity test
  // have told the user of their own failures.
  const CalculationInputs inputs = CalculationInputsNow();
  NoCurrentFile no_file;
  TextFileStore& files = HasCurrentFile() ? static_cast<TextFileStore&>(files_) : no_file;
  Calculation calculation = CalculateCircuit(inputs, *this, files);
  const std::string closing = ClosingMessage(calculation);
  const RunOutcome outcome = calculation.outcome;
  last_calculation_.Record(std::move(calculation),
                           {inputs, ChosenResultsView(), QDate::currentDate()});
  if (outcome == RunOutcome::Reported || outcome == RunOutcome::ResultsNotWritten) {
    last_calculation_.solvedText = LoadedFieldText(LblEmerFile->text()).toStdString();
  }
  EnableResultsExport();
  if (outcome == RunOutcome::ReadFailed) {
    SelectReadStopLine();
    return;
  }

  // Results reached the window even when their file could not be written.
  if (outcome != RunOutcome::SolveFailed) {
    DrawPhasors();
    PrintNodalEquations(inputs.decimalSeparator);
    DrawSchematicResults();
    ImgRastetEdeges->hide();
    img_DegetAnormale->hide();
  }
  ShowMessage(closing, MessageIcon::None);
}

ResultsView Form1::ChosenResultsView() const {
  if (optRezGraf->isChecked()) return ResultsView::PhasorDiagram;
  if (optRezEkuacione->isChecked()) return ResultsView::Equations;
  if (optRezSkema->isChecked()) return ResultsView::Schematic;
  return ResultsView::Tables;
}

void Form1::SelectReadStopLine() {
  // The field's lines are the file's lines only while it holds the file's
  // text as a load gives it; otherwise the reader's line count means nothing
  // there.
  if (!last_calculation_.readStop) return;
  const int line = last_calculation_.readStop->line;
  if (line < 1 || InputFieldTextCrLf() != TextOnRecord()) return;
  const QTextBlock block = TxtInerFile->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return;
  // The whole line selected, the cursor at its start.
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
  TxtInerFile->setTextCursor(cursor);
}

}  // namespace volterna
