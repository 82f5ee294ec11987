#pragma once

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <optional>
#include <span>
#include <vector>

#include "report/printed_lines.h"
#include "report/results_document.h"

class QPagedPaintDevice;

namespace volterna {

// A document of results on pages: the title and the date, the results
// file's head, then the chosen view. Every line of text is set in the
// window's face; a report's line keeps its print columns as the window
// shows them (ColumnX). A group of lines never parts across pages, a heading
// goes to the page of the group after it, and a page that continues a table
// starts with the table's column headings.

// A line of text on a page; its baseline in device pixels from the top of
// the page's printable area.
struct PlacedLine {
  PrintedLine line;
  QFont font;
  QColor colour;
  double baseline = 0;
  // The document's group that the line belongs to, counted from 0 over the
  // whole document.
  int group = 0;
  // A table's column headings repeated at the top of a page that continues
  // the table.
  bool repeated = false;
};

// A figure's box on a page (the phasor diagram or the drawing of the
// circuit), in device pixels.
struct PlacedFigure {
  QRectF box;
  // What of the drawing of the circuit the box shows, in the drawing's
  // pixels: all of it, or one piece of a drawing that continues across
  // pages.
  QRectF source;
  int group = 0;
};

struct ResultsPage {
  std::vector<PlacedLine> lines;
  std::vector<PlacedFigure> figures;
};

// The pages of `document` on `device`, by its page size, margins and
// resolution.
std::vector<ResultsPage> LayOutResultsPages(const ResultsDocument& document,
                                            QPagedPaintDevice& device);

// Lays the document out on `device` and paints it there, page by page, each
// page numbered at its foot. False when the painter could not start, turn a
// page or end.
bool PaintResultsDocument(QPagedPaintDevice& device, const ResultsDocument& document);

// A page of several documents', with its document and, on the first page
// of a document, the page layout it is laid out on.
struct DocumentPage {
  const ResultsDocument* document = nullptr;
  ResultsPage page;
  std::optional<QPageLayout> layout;
};

// Several documents one after the other, each from a new page, on the page
// SetResultsPage gives it (upright, or lying for a drawing wider than tall;
// a document of one page whichever of the two shows its drawing larger),
// laid out on `device`: they may be counted before they are painted.
std::vector<DocumentPage> LayOutResultsDocuments(QPagedPaintDevice& device,
                                                 std::span<const ResultsDocument> documents);

// Paints pages laid out on `device` there, numbered through all of them.
// False when the painter could not start, turn a page or end.
bool PaintDocumentPages(QPagedPaintDevice& device, const std::vector<DocumentPage>& pages);

}  // namespace volterna
