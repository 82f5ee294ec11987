/*
 * Runs poppler's command-line readers and qpdf on a PDF and turns what they print into values the
 * tests can check: the text of each page, each word with its box and page size, fonts not
 * embedded, qpdf's findings and rasterised pages. Every tool goes through Run, which waits up to
 * 60 seconds and merges standard error into the captured output. A run that did not end normally
 * or exited non-zero counts as failure. The callers then return an empty result, or a marker
 * string where an empty one would mean success.
 */
#include "support/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace volterna::testing {
namespace {

// The outcome of one tool run; status stays -1 and out empty unless the tool ended on its own.
struct ToolRun {
  bool ended = false;
  int status = -1;
  QString out;
};

ToolRun Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  // Merged so that what a tool prints on standard error also reaches out, which QpdfProblems
  // relies on when it looks for "WARNING".
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(tool, arguments);
  ToolRun run;
  // A timeout, a crash or a program that could not start all leave ended false.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.ended = true;
  run.status = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  return run;
}

}  // namespace

QString MissingPdfTools() {
  QStringList missing;
  for (const char* tool : {"pdftotext", "pdftoppm", "pdffonts", "qpdf"}) {
    // findExecutable searches PATH, so a tool installed outside it counts as missing.
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) missing << tool;
  }
  if (missing.isEmpty()) return {};
  return QStringLiteral(
             "not installed: %1 (scripts/install-packages installs poppler-utils "
             "and qpdf)")
      .arg(missing.join(QLatin1Char(' ')));
}

QStringList PdfPageTexts(const QString& pdf) {
  const ToolRun run = Run(QStringLiteral("pdftotext"), {"-layout", "-enc", "UTF-8", pdf, "-"});
  if (!run.ended || run.status != 0) return {};
  // Every page ends with a form feed.
  QStringList pages = run.out.split(QLatin1Char('\f'));
  // The last page's form feed leaves a piece after it: "a\fb\f" splits into "a", "b" and "", and
  // the empty last one is dropped.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

QList<PdfWord> PdfWords(const QString& pdf) {
  const ToolRun run = Run(QStringLiteral("pdftotext"), {"-bbox", "-enc", "UTF-8", pdf, "-"});
  if (!run.ended || run.status != 0) return {};
  // One pattern matches both elements: a page, whose width and height are captures 1 and 2, and a
  // word, whose box is captures 3 to 6 and its text capture 7; static so it is compiled once.
  static const QRegularExpression element(
      QStringLiteral("<page width=\"([^\"]*)\" height=\"([^\"]*)\"|<word xMin=\"([^\"]*)\" "
                     "yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\"[^>]*>([^<]*)</word>"));
  QList<PdfWord> words;
  int page = 0;
  double pageWidth = 0;
  double pageHeight = 0;
  for (const QRegularExpressionMatch& match : element.globalMatch(run.out)) {
    // A page element comes before its words, so each word takes the number and size of the latest
    // page seen; counting starts from 1 because page is incremented before any word is read.
    if (match.captured(0).startsWith(QLatin1String("<page"))) {
      ++page;
      pageWidth = match.captured(1).toDouble();
      pageHeight = match.captured(2).toDouble();
      continue;
    }
    // &amp; is decoded last so that an escaped "&amp;lt;" becomes the text "&lt;" rather than "<".
    const QString text = match.captured(7)
                             .replace(QLatin1String("&lt;"), QLatin1String("<"))
                             .replace(QLatin1String("&gt;"), QLatin1String(">"))
                             .replace(QLatin1String("&amp;"), QLatin1String("&"));
    words.append({page, match.captured(3).toDouble(), match.captured(4).toDouble(),
                  match.captured(5).toDouble(), match.captured(6).toDouble(), text, pageWidth,
                  pageHeight});
  }
  return words;
}

QString WithoutBlanks(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    if (!c.isSpace()) kept += c;
  }
  return kept;
}

QString QpdfProblems(const QString& pdf) {
  const ToolRun run = Run(QStringLiteral("qpdf"), {"--check", pdf});
  // A zero exit still counts as a problem when qpdf printed a warning.
  if (run.ended && run.status == 0 && !run.out.contains(QLatin1String("WARNING"))) return {};
  return run.ended ? run.out : QStringLiteral("qpdf did not end");
}

QStringList FontsNotEmbedded(const QString& pdf) {
  const ToolRun run = Run(QStringLiteral("pdffonts"), {pdf});
  if (!run.ended || run.status != 0) return {QStringLiteral("<failed>")};
  // A heading, a rule, then one line per font: name, type, encoding, then
  // "yes" or "no" for embedded, subset and Unicode map, and the object.
  QStringList notEmbedded;
  const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Starting at 2 skips the heading and the rule.
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Counting from the end keeps a type with blanks, such as "CID TrueType", from shifting the
    // columns: "F CID TrueType Identity-H yes yes yes 12 0" has nine fields, and index 4, fifth
    // from the end, is the embedded "yes". A line of fewer than six fields is reported too.
    if (fields.size() < 6 || fields[fields.size() - 5] != QLatin1String("yes")) {
      notEmbedded << lines[i];
    }
  }
  return notEmbedded;
}

int PageRaster::PixelsNear(int red, int green, int blue, int tolerance) const {
  int count = 0;
  // i + 2 < size stops before a trailing partial pixel; the bytes are cast to uchar so that 0xFF
  // compares as 255, not -1.
  for (qsizetype i = 0; i + 2 < rgb.size(); i += 3) {
    if (qAbs(static_cast<uchar>(rgb[i]) - red) <= tolerance &&
        qAbs(static_cast<uchar>(rgb[i + 1]) - green) <= tolerance &&
        qAbs(static_cast<uchar>(rgb[i + 2]) - blue) <= tolerance) {
      ++count;
    }
  }
  return count;
}

namespace {

// A binary portable pixmap as pdftoppm writes it: "P6", the width, the
// height and the largest value, 255, each ended by one blank or line break,
// then the pixels.
PageRaster ReadPixmap(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  QList<QByteArray> header;
  qsizetype at = 0;
  // Only the first four separators split the header; the pixel bytes after it, which may
  // themselves equal a blank or a line break, stay whole.
  for (qsizetype i = 0; header.size() < 4 && i < bytes.size(); ++i) {
    if (bytes[i] == ' ' || bytes[i] == '\n') {
      header << bytes.mid(at, i - at);
      at = i + 1;
    }
  }
  if (header.size() < 4 || header[0] != "P6" || header[3] != "255") return {};
  PageRaster page{header[1].toInt(), header[2].toInt(), bytes.mid(at)};
  // qsizetype{3} makes the product wide, so width times height does not overflow int; a pixel
  // block of any other length gives an empty raster.
  if (page.rgb.size() != qsizetype{3} * page.width * page.height) return {};
  return page;
}

}  // namespace

QList<PageRaster> RasterisedPages(const QString& pdf, const QString& folder, int dpi) {
  // pdftoppm adds a page number and ".ppm" to this prefix, which the listing below matches with
  // "faqja-*.ppm".
  const QString prefix = QDir(folder).filePath(QStringLiteral("faqja"));
  const ToolRun run = Run(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), pdf, prefix});
  if (!run.ended || run.status != 0) return {};
  QList<PageRaster> pages;
  // Files are taken in name order and each is removed once read; one that cannot be read still
  // leaves an empty raster in its place.
  for (const QString& name : QDir(folder).entryList({"faqja-*.ppm"}, QDir::Files, QDir::Name)) {
    pages << ReadPixmap(QDir(folder).filePath(name));
    QFile::remove(QDir(folder).filePath(name));
  }
  return pages;
}

}  // namespace volterna::testing
