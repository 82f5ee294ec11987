#pragma once

#include <QDate>
#include <QString>
#include <span>
#include <string>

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

// Writes `documents` one after the other, each from a new page, as a PDF
// file at `path` titled `title`, as PaintResultsDocuments lays them out,
// whole or not at all.
// The file carries no date: the same documents give the same bytes whenever
// and wherever they are written (with the same fonts installed). Empty when
// written; otherwise why not.
QString SaveUndatedPdf(const QString& path, std::span<const ResultsDocument> documents,
                       const QString& title);

// What the user is told when the PDF file could not be written; one line.
QString PdfNotWrittenMessage(const QString& path, const QString& reason);

}  // namespace volterna
