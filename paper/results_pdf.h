#pragma once

#include <QBuffer>
#include <QDate>
#include <QPdfWriter>
#include <QString>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "paper/results_pages.h"
#include "report/results_document.h"

class QPagedPaintDevice;

namespace volterna {

// The results of a calculation as a document for paper: a PDF file or the
// printer. Text stays text in the embedded face, figures stay vectors.

// The page `document` is laid out on unless the user chooses another: A4
// with margins, upright, or lying where the document shows the equations
// view or a drawing of the circuit wider than tall.
void SetResultsPage(QPagedPaintDevice& device, const ResultsDocument& document);

// The day of a calculation as its document shows it, in Albanian
// ("4 maj 2024").
std::string DocumentDate(QDate date);

// The PDF file proposed for a circuit file: beside it, under its name with
// ".pdf" in place of its suffix.
QString PdfPathBeside(const QString& circuitPath);

// Writes `document` as a PDF file at `path`, on SetResultsPage's pages,
// whole or not at all, as ReplaceFile does. Empty when written; otherwise
// why not.
QString SaveResultsPdf(const QString& path, const ResultsDocument& document);

// `documents` one after the other, each from a new page, laid out for a PDF
// file titled `title` (as LayOutResultsDocuments lays them out), to be
// counted before the file is written. The file carries no date: the same
// documents give the same bytes whenever and wherever they are written
// (with the same fonts installed).
class UndatedPdf {
 public:
  UndatedPdf(std::span<const ResultsDocument> documents, const QString& title);
  UndatedPdf(const UndatedPdf&) = delete;
  UndatedPdf& operator=(const UndatedPdf&) = delete;

  std::size_t PageCount() const { return pages_.size(); }
  // Writes the file at `path`, whole or not at all. Empty when written;
  // otherwise why not.
  QString Save(const QString& path);

 private:
  QBuffer buffer_;
  QPdfWriter writer_;
  std::vector<DocumentPage> pages_;
};

// What the user is told when the PDF file could not be written; one line.
QString PdfNotWrittenMessage(const QString& path, const QString& reason);

}  // namespace volterna
