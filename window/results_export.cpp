/*
 * Offers the latest calculation's results as a PDF file or on paper through a context menu on the
 * window's results area. The constructor wires the two shared actions to SavePdf and Print and
 * refreshes their enabled state on each Recorded signal. It also filters the window's context menu
 * requests. InResultsArea accepts a request over the diagram, or over bare surface at or below the
 * top option's row, and ShowMenu pops the actions there. Both exports build their document from
 * WindowCalculation::Last, so they reflect the recorded calculation rather than what the window
 * shows now.
 */
#include "window/results_export.h"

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
#include "window/window_calculation.h"

namespace volterna {

ResultsExport::ResultsExport(QWidget& window, const Controls& controls,
                             const WindowCalculation& calculation)
    : QObject(&window), window_(window), controls_(controls), calculation_(calculation) {
  connect(&controls_.savePdf, &QAction::triggered, this, &ResultsExport::SavePdf);
  connect(&controls_.print, &QAction::triggered, this, &ResultsExport::Print);
  connect(&calculation, &WindowCalculation::Recorded, this, &ResultsExport::EnableExport);
  // Run once here so the actions have the right state before any calculation is recorded.
  EnableExport();
  window.installEventFilter(this);
}

void ResultsExport::EnableExport() {
  // Enabled exactly when the last record holds results.
  const bool calculated = calculation_.Last().results.has_value();
  controls_.savePdf.setEnabled(calculated);
  controls_.print.setEnabled(calculated);
}

bool ResultsExport::InResultsArea(QPoint position) const {
  // The results are printed on the window's own surface from the result
  // options' row down, and drawn in the phasor diagram.
  const QWidget* under = window_.childAt(position);
  if (under == &controls_.diagram) return true;
  // Pixels are shifted by the content's scroll offset, then turned into twips, so they compare
  // with the option's top in the content's twips. For example, a click 10 px down with the content
  // scrolled by 200 px compares as 210 px.
  const double top = TwipsFromPixels(position.y() + ContentOffset(window_).y());
  // Any other child under the point keeps the request out, so only the bare surface counts below
  // the top.
  return under == nullptr && top >= TwipsTop(controls_.top);
}

// A context menu asked for on a control that has none of its own comes to
// the window.
bool ResultsExport::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  const auto& request = *static_cast<QContextMenuEvent*>(event);
  // Returning false passes the request on to the control's usual handling.
  if (!InResultsArea(request.pos())) return false;
  ShowMenu(request);
  return true;
}

void ResultsExport::ShowMenu(const QContextMenuEvent& event) {
  // Each request builds a fresh menu, parented to the window and deleted when it closes. The
  // actions it shows are shared and stay with the controls.
  auto* menu = new QMenu(&window_);
  menu->setObjectName(QStringLiteral("mnuRezultatet"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(&controls_.savePdf);
  menu->addAction(&controls_.print);
  menu->popup(event.globalPos());
}

void ResultsExport::SavePdf() {
  const LastCalculation& last = calculation_.Last();
  const std::optional<ResultsDocument> document = last.Document();
  // With no document from the last record, nothing is asked or written.
  if (!document) return;
  // Beside the calculated circuit file, under its name.
  const QString circuit = QString::fromStdString(last.results->inputs.circuitPath);
  const QString path =
      AskSaveFileName(&window_, QStringLiteral("Ruaj rezultatet si PDF"), PdfPathBeside(circuit),
                      QStringLiteral("Dokument PDF (*.pdf)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  const QString failure = SaveResultsPdf(path, *document);
  // An empty failure text means the file was written.
  if (failure.isEmpty()) return;
  ShowMessageBox(&window_, PdfNotWrittenMessage(path, failure), MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

void ResultsExport::Print() {
  const std::optional<ResultsDocument> document = calculation_.Last().Document();
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
  // The page is set from the document before the dialog, so the dialog opens with it.
  SetResultsPage(printer, *document);
  printer.setDocName(QString::fromStdString(document->title));
  if (!AskToPrint(&window_, printer)) return;
  // True means the document was painted; only a false result reports failure.
  if (PaintResultsDocument(printer, *document)) return;
  ShowMessageBox(&window_, QStringLiteral("Rezultatet nuk mund të shtypen."), MessageBoxIcon::None,
                 MessageBoxButtons::Ok);
}

}  // namespace volterna
