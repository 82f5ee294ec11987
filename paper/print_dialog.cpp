/*
 * Opens the print dialog unless a ScriptedPrintDialogs object exists; such objects stack through
 * one file-level pointer, the newest answering, so they must be destroyed in reverse order of
 * creation.
 */
#include "paper/print_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace volterna {
namespace {

ScriptedPrintDialogs* scripted = nullptr;

}  // namespace

bool AskToPrint(QWidget* parent, QPrinter& printer) {
  if (scripted != nullptr) return scripted->Answer(printer);
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

ScriptedPrintDialogs::ScriptedPrintDialogs() : outer_(scripted) { scripted = this; }

ScriptedPrintDialogs::~ScriptedPrintDialogs() { scripted = outer_; }

bool ScriptedPrintDialogs::Answer(QPrinter& printer) {
  document_names_ << printer.docName();
  // An empty queue answers as a cancel, as an empty path does.
  const QString path = answers_.isEmpty() ? QString() : answers_.takeFirst();
  if (path.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return true;
}

}  // namespace volterna
