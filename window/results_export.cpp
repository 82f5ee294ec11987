// The results on paper: the results area's context menu offers the latest
// calculation's results as a PDF file and to the printer, as they were
// calculated, whatever the window shows now.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPrinter>
#include <optional>

#include "paper/print_dialog.h"
#include "paper/results_pages.h"
#include "paper/results_pdf.h"
#include "widgets/message_box.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/save_file_dialog.h"
#include "widgets/twips.h"
#include "window/form1.h"

namespace volterna {

void Form1::CreateResultsMenu() {
  mnuRuajPdf = new QAction(QStringLiteral("Ruaj rezultatet si PDF…"), this);
  mnuRuajPdf->setObjectName(QStringLiteral("mnuRuajPdf"));
  mnuShtyp = new QAction(QStringLiteral("Shtyp…"), this);
  mnuShtyp->setObjectName(QStringLiteral("mnuShtyp"));
  // Printing also has the keyboard's usual key anywhere in the window.
  mnuShtyp->setShortcut(QKeySequence::Print);
  addAction(mnuShtyp);
  connect(mnuRuajPdf, &QAction::triggered, this, &Form1::mnuRuajPdf_Click);
  connect(mnuShtyp, &QAction::triggered, this, &Form1::mnuShtyp_Click);
  EnableResultsExport();
}

void Form1::EnableResultsExport() {
  const bool calculated = last_calculation_.results.has_value();
  mnuRuajPdf->setEnabled(calculated);
  mnuShtyp->setEnabled(calculated);
}

bool Form1::InResultsArea(QPoint position) const {
  // The results are printed on the window's own surface from the result
  // options' row down, and drawn in the phasor diagram.
  const QWidget* under = childAt(position);
  if (under == Pic) return true;
  const double top = TwipsFromPixels(position.y() + ContentOffset(*this).y());
  return under == nullptr && top >= TwipsTop(*optRezNum);
}

// A context menu asked for on a control that has none of its own comes here.
void Form1::contextMenuEvent(QContextMenuEvent* event) {
  if (!InResultsArea(event->pos())) {
    event->ignore();
    return;
  }
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("mnuRezultatet"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(mnuRuajPdf);
  menu->addAction(mnuShtyp);
  menu->popup(event->globalPos());
}

void Form1::mnuRuajPdf_Click() {
  const std::optional<ResultsDocument> document = last_calculation_.Document();
  if (!document) return;
  // Beside the calculated circuit file, under its name.
  const QString circuit = QString::fromStdString(last_calculation_.results->inputs.circuitPath);
  const QString path =
      AskSaveFileName(this, QStringLiteral("Ruaj rezultatet si PDF"), PdfPathBeside(circuit),
                      QStringLiteral("Dokument PDF (*.pdf)"));
  if (path.isEmpty()) return;
  const QString failure = SaveResultsPdf(path, *document);
  if (failure.isEmpty()) return;
  ShowMessageBox(this, PdfNotWrittenMessage(path, failure), MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

void Form1::mnuShtyp_Click() {
  const std::optional<ResultsDocument> document = last_calculation_.Document();
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
  SetResultsPage(printer, *document);
  printer.setDocName(QString::fromStdString(document->title));
  if (!AskToPrint(this, printer)) return;
  if (PaintResultsDocument(printer, *document)) return;
  ShowMessageBox(this, QStringLiteral("Rezultatet nuk mund të shtypen."), MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

}  // namespace volterna
