#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What tools of their own read in a PDF file: poppler's pdftotext, pdftoppm
// and pdffonts (Debian's poppler-utils) and qpdf.
namespace volterna::testing {

// Which of the tools are not installed, in a sentence that says what
// installs them; empty when all are.
QString MissingPdfTools();

// The text of each page, in order, as `pdftotext -layout` reads it.
QStringList PdfPageTexts(const QString& pdf);

// A word of a page as `pdftotext -bbox` finds it; places in points from
// the page's top left.
struct PdfWord {
  int page = 0;  // from 1
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  QString text;
  // The size of its page.
  double pageWidth = 0;
  double pageHeight = 0;
};
QList<PdfWord> PdfWords(const QString& pdf);

// The characters of a text other than blanks, in order: what two texts must
// share when they differ only in how they are spaced.
QString WithoutBlanks(const QString& text);

// What `qpdf --check` finds wrong with the file, warnings included; empty
// when it finds nothing.
QString QpdfProblems(const QString& pdf);

// The fonts that `pdffonts` lists as not embedded in the file; "<failed>"
// when it cannot read the file.
QStringList FontsNotEmbedded(const QString& pdf);

// A page rasterised by pdftoppm: its pixels as red, green and blue bytes,
// row by row.
struct PageRaster {
  int width = 0;
  int height = 0;
  QByteArray rgb;

  // The pixels within `tolerance` of the colour in each of its channels.
  int PixelsNear(int red, int green, int blue, int tolerance = 8) const;
};

// Each page of the file rasterised at `dpi`, in page order (temporary files
// in `folder`).
QList<PageRaster> RasterisedPages(const QString& pdf, const QString& folder, int dpi);

}  // namespace volterna::testing
