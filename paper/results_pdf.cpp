/*
 * Writes results documents as A4 PDF files. SaveResultsPdf paints one document straight into a
 * replacing file and puts it in place only if painting succeeded. UndatedPdf lays several
 * documents out into a memory buffer when constructed, then Save paints them, strips the creation
 * date and replaces the target file with the bytes. SetResultsPage sets each document's page
 * before it is laid out.
 */
#include "paper/results_pdf.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "files/replacing_file.h"
#include "paper/results_pages.h"
#include "paper/undated_pdf.h"

namespace volterna {
namespace {

// Millimetres; the foot's margin leaves room for a printer's own.
const QMarginsF kMargins(15, 15, 15, 20);

}  // namespace

// Landscape for the equations view and for a schematic wider than tall, such as 800 by 600 pixels;
// portrait otherwise, a square drawing included.
void SetResultsPage(QPagedPaintDevice& device, const ResultsDocument& document) {
  // The equations view's matrices are laid out for a lying page.
  const bool wide = document.view == ResultsView::Equations ||
                    (document.view == ResultsView::Schematic &&
                     document.schematic.width > document.schematic.height);
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                   wide ? QPageLayout::Landscape : QPageLayout::Portrait, kMargins,
                                   QPageLayout::Millimeter));
}

std::string DocumentDate(QDate date) {
  return QLocale(QLocale::Albanian, QLocale::Albania)
      .toString(date, QStringLiteral("d MMMM yyyy"))
      .toStdString();
}

QString PdfPathBeside(const QString& circuitPath) {
  const QFileInfo circuit(circuitPath);
  // completeBaseName drops only the last suffix: dir/name.v2.txt gives dir/name.v2.pdf.
  return circuit.dir().filePath(circuit.completeBaseName() + QStringLiteral(".pdf"));
}

QString SaveResultsPdf(const QString& path, const ResultsDocument& document) {
  ReplacingFileDevice file(path);
  const QString refused = file.Open();
  if (!refused.isEmpty()) return refused;
  bool painted = false;
  {
    QPdfWriter writer(&file.Device());
    writer.setTitle(QString::fromStdString(document.title));
    writer.setCreator(QStringLiteral("Volterna"));
    SetResultsPage(writer, document);
    painted = PaintResultsDocument(writer, document);
  }
  // A file that could not be written completely is never put in place.
  if (!painted) return file.Device().errorString();
  return file.Commit(true);
}

UndatedPdf::UndatedPdf(std::span<const ResultsDocument> documents, const QString& title)
    : writer_(&buffer_) {
  // The buffer is opened here, while painting waits until Save.
  buffer_.open(QIODevice::WriteOnly);
  writer_.setTitle(title);
  writer_.setCreator(QStringLiteral("Volterna"));
  // pages_ keeps pointers into `documents`, so those must outlive this object until Save has run.
  pages_ = LayOutResultsDocuments(writer_, documents);
}

QString UndatedPdf::Save(const QString& path) {
  if (!PaintDocumentPages(writer_, pages_)) return QStringLiteral("faqet nuk u vizatuan");
  // Without a result the target file is left as it was.
  const std::optional<QByteArray> undated = WithoutCreationDate(buffer_.data());
  if (!undated) return QStringLiteral("data e krijimit nuk u hoq");
  return ReplaceFile(path, *undated);
}

QString PdfNotWrittenMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Skedari PDF nuk mund të shkruhet: %1 (%2)").arg(path, reason);
}

}  // namespace volterna
