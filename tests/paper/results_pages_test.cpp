// The results on pages: groups never part, the report's columns line up as
// on the window, long lines are kept whole, and a PDF file is written whole
// or not at all.

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "paper/results_pages.h"
#include "paper/results_pdf.h"
#include "report/results_document.h"
#include "run/calculation_run.h"
#include "support/file_permissions.h"
#include "support/pdf_tools.h"
#include "support/qt_files.h"
#include "support/small_file_system.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

using namespace volterna;
using volterna::testing::PdfWord;

namespace {

// A ladder of 20 nodes joined by 19 branches, 11 more between its rungs:
// the capacity, 20 nodes and 30 branches, in AC.
std::string FullCapacityCircuit() {
  std::vector<std::string> branches;
  for (int k = 1; k < 20; ++k) {
    branches.push_back(std::to_string(k) + ", " + std::to_string(k + 1) + ", " +
                       std::to_string(5 + k) + " + j1, 0, 0");
  }
  for (int k = 1; k <= 11; ++k) {
    branches.push_back(std::to_string(k) + ", " + std::to_string(k + 8) + ", 7 - j2, 1, 0");
  }
  return testing::CircuitFile("20", "30", branches);
}

// The document of a circuit file calculated with the file loaded in the
// input field (keeping the elimination's steps where asked).
ResultsDocument DocumentOf(const std::string& circuit, ResultsView view, bool keepSteps = false) {
  CalculationInputs inputs = testing::TestInputs();
  inputs.keepSteps = keepSteps;
  for (const char c : circuit) {
    if (c != '\r') inputs.inputFieldText += c;
  }
  testing::MemoryFileStore files;
  files.files[inputs.circuitPath] = circuit;
  testing::RecordingHost host;
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  if (!calculation.solved) return {};
  return MakeResultsDocument(*calculation.solved, inputs, view, "4 maj 2024", circuit);
}

// A PDF writer into memory, on the page of `document` (A4 upright for
// tables).
struct PdfInMemory {
  explicit PdfInMemory(const ResultsDocument& document = {}) : writer(&buffer) {
    SetResultsPage(writer, document);
  }
  QBuffer buffer;
  QPdfWriter writer;
};

std::size_t LineCount(const std::vector<PrintedGroup>& groups) {
  std::size_t count = 0;
  for (const PrintedGroup& group : groups) count += group.lines.size();
  return count;
}

QString PlacedText(const std::vector<ResultsPage>& pages) {
  QString text;
  for (const ResultsPage& page : pages) {
    for (const PlacedLine& line : page.lines) text += QString::fromStdString(PlainText(line.line));
  }
  return text;
}

}  // namespace

class ResultsPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void groupsNeverPartAcrossPages();
  void lineWiderThanThePageIsBrokenNotLost();
  void reportColumnsLineUpAsOnTheWindow();
  void equationsOfAFullCircuitStayLegible();
  void stepsOnPaperFollowARowAcross_data();
  void stepsOnPaperFollowARowAcross();
  void smallDrawingWholeAtTheWindowsSize();
  void largeDrawingGoesAcrossPagesInLegibleParts();
  void continuedTablesRepeatTheirColumnHeadings_data();
  void continuedTablesRepeatTheirColumnHeadings();
  void wideSolutionKeepsItsFormsApartOnPaper();
  void pdfWrittenWholeOrNotAtAll_data();
  void pdfWrittenWholeOrNotAtAll();

 private:
  bool permissions_enforced_ = false;
};

void ResultsPagesTest::initTestCase() {
  permissions_enforced_ = testing::EnforceFilePermissions();
  const QString missing = testing::MissingPdfTools();
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// The circuit file grows an empty line at a time after its branches, so that a page ends at every
// line of the tables in turn: wherever it ends, each group lies on one page
// and a heading on the page of the group after it, and every line is placed
// once, besides the column headings that continued tables repeat.
void ResultsPagesTest::groupsNeverPartAcrossPages() {
  const std::string circuit = FullCapacityCircuit();
  PdfInMemory pdf;
  for (int extra = 0; extra <= 90; ++extra) {
    std::string file = circuit;
    for (int line = 0; line < extra; ++line) file += "\r\n";
    const ResultsDocument document = DocumentOf(file, ResultsView::Tables);
    const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
    if (extra == 0) QVERIFY(pages.size() > 1);

    std::map<int, QSet<std::size_t>> pagesOfGroup;
    std::size_t placed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const PlacedLine& line : pages[p].lines) {
        QVERIFY(line.baseline > 0 && line.baseline < pdf.writer.height());
        if (line.repeated) continue;
        pagesOfGroup[line.group].insert(p);
        ++placed;
      }
    }
    // The title and the date; the head; the tables.
    QCOMPARE(placed, 2 + LineCount(document.head) + LineCount(document.lines));
    std::vector<PrintedGroup> groups = document.head;
    groups.insert(groups.end(), document.lines.begin(), document.lines.end());
    for (auto [group, onPages] : pagesOfGroup) {
      QVERIFY2(onPages.size() == 1,
               qPrintable(QString("group %1, %2 extra lines").arg(group).arg(extra)));
      // Group 0 is the title, which keeps to the head's first line.
      const bool keeps = group == 0 || groups[static_cast<std::size_t>(group - 1)].keepWithNext;
      if (keeps && pagesOfGroup.count(group + 1)) QCOMPARE(pagesOfGroup[group + 1], onPages);
    }
  }
}

// A note of 3000 characters after the circuit's branches, and one of 200000
// that fills more than a page: broken at the page's width, each piece placed, no
// character lost.
void ResultsPagesTest::lineWiderThanThePageIsBrokenNotLost() {
  const std::string circuit = testing::CircuitFile("2", "1", {"1, 2, 1, 0, 1"});
  PdfInMemory pdf;
  for (const std::size_t length : {std::size_t{3000}, std::size_t{200000}}) {
    std::string comment;
    for (std::size_t i = 0; comment.size() < length; ++i)
      comment += "fjala" + std::to_string(i) + " ";
    const std::string file = circuit + comment + "\r\n";
    const ResultsDocument document = DocumentOf(file, ResultsView::Tables);
    const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
    QVERIFY(
        PlacedText(pages).contains(QString::fromStdString(comment) + "Rezultatet e llogaritjes:"));
    for (const ResultsPage& page : pages) {
      for (const PlacedLine& line : page.lines) {
        QVERIFY(line.baseline > 0 && line.baseline < pdf.writer.height());
      }
    }
  }
}

// Texts that the report puts at the same print column start at the same
// place on the page, and the columns keep their distances: from column 10
// to 50 is 40 cells, from 50 to 80 is 30. In the example, the branch
// heading puts "dega" at 10, "Rryma" at 50 and "rryma" at 80, the node
// heading "Nyja" at 10; branch 1 (1 - 2) has its current in the impedance,
// -1.3 - j0.74, at 50, and branch 2 (1 - 3) -1.7 - j1.26 at both 50 and 80.
void ResultsPagesTest::reportColumnsLineUpAsOnTheWindow() {
  QTemporaryDir folder;
  const QString path = folder.filePath("qarku.pdf");
  const std::string circuit = testing::ExampleCircuitFile();
  QCOMPARE(SaveResultsPdf(path, DocumentOf(circuit, ResultsView::Tables)), QString());

  std::map<QString, std::vector<double>> starts;
  for (const PdfWord& word : testing::PdfWords(path)) starts[word.text].push_back(word.xMin);
  for (const char* word : {"Nyja", "dega", "Rryma", "rryma", "-1.3"}) {
    QVERIFY2(starts[word].size() == 1, word);
  }
  QCOMPARE(starts["-1.7"].size(), std::size_t{2});
  const double column10 = starts["dega"][0];
  const double column50 = starts["Rryma"][0];
  const double column80 = starts["rryma"][0];
  QCOMPARE(starts["Nyja"][0], column10);
  QCOMPARE(starts["-1.3"][0], column50);
  QCOMPARE(starts["-1.7"][0], column50);
  QCOMPARE(starts["-1.7"][1], column80);
  QVERIFY(qAbs((column80 - column50) / (column50 - column10) - 30.0 / 40.0) < 1e-3);
}

// The equations of 20 nodes, a matrix of 19 complex columns and the
// right-hand side: on lying pages, in blocks of columns, every line at 7
// points at least rather than shrunk to the page's width; each unknown
// heads its column once and names its value in the solution once (the
// only lines that start with it), and "J" heads the right-hand side once.
void ResultsPagesTest::equationsOfAFullCircuitStayLegible() {
  const ResultsDocument document = DocumentOf(FullCapacityCircuit(), ResultsView::Equations);
  PdfInMemory pdf(document);
  QVERIFY(pdf.writer.width() > pdf.writer.height());
  const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
  // The words of the lines that start with an unknown: the matrix's column
  // headings and the solution.
  QStringList named;
  int rightHandSides = 0;
  const QRegularExpression unknown(QStringLiteral("^V\\d+$"));
  for (const ResultsPage& page : pages) {
    for (const PlacedLine& line : page.lines) {
      QVERIFY2(line.font.pointSizeF() >= 7, PlainText(line.line).c_str());
      if (line.repeated) continue;
      const QStringList words =
          QString::fromStdString(PlainText(line.line)).split(' ', Qt::SkipEmptyParts);
      if (words.isEmpty() || !unknown.match(words.front()).hasMatch()) continue;
      named += words;
      rightHandSides += words.contains("|") && words.contains("J") ? 1 : 0;
    }
  }
  for (int node = 1; node < 20; ++node) QCOMPARE(named.count(QString("V%1").arg(node)), 2);
  QCOMPARE(rightHandSides, 1);
}

void ResultsPagesTest::stepsOnPaperFollowARowAcross_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("unknowns");
  QTest::newRow("example") << "example.txt" << 4;
  QTest::newRow("full capacity") << "full-capacity.txt" << 19;
}

// The steps of the example (4 unknowns) and of the full-capacity circuit
// (19) on lying pages, at 7 points at least: every page of the steps
// starts with a heading (a step's, or its matrix's caption, repeated where
// its block goes on); every row of a matrix carries its label; step k's
// matrix names the k - 1 unit columns before it in one line and leaves
// them out. The example's every step's [Y | J] is one block, J included,
// on one page.
void ResultsPagesTest::stepsOnPaperFollowARowAcross() {
  QFETCH(QString, file);
  QFETCH(int, unknowns);
  const std::string circuit =
      QString::fromLatin1(testing::DataFile(file.toUtf8().constData())).toStdString();
  const ResultsDocument document = DocumentOf(circuit, ResultsView::Equations, true);
  PdfInMemory pdf(document);
  QVERIFY(pdf.writer.width() > pdf.writer.height());
  const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
  qInfo("%s: %zu pages", qPrintable(file), pages.size());

  const QRegularExpression stepHeading(QStringLiteral("^Hapi (\\d+)(:| — a.* pas hapit \\d+)"));
  const QRegularExpression matrixRow(QStringLiteral("^[-+.|0-9Ej ]+$"));
  bool inSteps = false;
  QMap<int, int> captions;  // step -> its matrix's blocks
  std::size_t blockPage = 0;
  int blocksAcrossPages = 0;
  const QRegularExpression lastRow(QStringLiteral("^R%1 [-+.|0-9Ej ]+$").arg(unknowns));
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const ResultsPage& page = pages[p];
    for (std::size_t l = 0; l < page.lines.size(); ++l) {
      const PlacedLine& line = page.lines[l];
      QVERIFY2(line.font.pointSizeF() >= 7, PlainText(line.line).c_str());
      const QString text = QString::fromStdString(PlainText(line.line)).simplified();
      if (text == "Hapat e zgjidhjes:") inSteps = true;
      if (!inSteps || text.isEmpty()) continue;
      if (l == 0) QVERIFY2(stepHeading.match(text).hasMatch(), qPrintable(text));
      const QRegularExpressionMatch heading = stepHeading.match(text);
      if (heading.hasMatch() && heading.captured(2) != ":" && !line.repeated) {
        ++captions[heading.captured(1).toInt()];
        blockPage = p;
      }
      // A row of numbers alone would be a row without its label.
      QVERIFY2(!matrixRow.match(text).hasMatch(), qPrintable(text));
      if (lastRow.match(text).hasMatch() && p != blockPage) {
        // A block continued: the page starts with its caption again.
        QVERIFY(page.lines.front().repeated);
        ++blocksAcrossPages;
      }
    }
  }
  QVERIFY(inSteps);
  QCOMPARE(captions.size(), unknowns);
  const QString placed = PlacedText(pages);
  for (int k = 3; k <= unknowns; ++k) {
    QVERIFY2(placed.contains(QStringLiteral("Kolonat V1 … V%1 janë kolona njësi").arg(k - 1)),
             qPrintable(QString::number(k)));
  }
  if (unknowns == 4) {
    for (int k = 1; k <= 4; ++k) QCOMPARE(captions[k], 1);
    QCOMPARE(blocksAcrossPages, 0);
  }
}

// The drawing's smallest text, in its pixels.
double SmallestText(const SchematicDrawing& drawing) {
  double smallest = 1e9;
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      if (const auto* text = std::get_if<DrawText>(&item.shape))
        smallest = std::min(smallest, text->size);
    }
  }
  return smallest;
}

// A small circuit's drawing at the window's size (a pixel at 96 dots an
// inch is 3/4 of a point), whole on one page in its own proportions: one
// branch, taller than wide, on an upright page; five parallel branches,
// wider than tall, on a lying one.
void ResultsPagesTest::smallDrawingWholeAtTheWindowsSize() {
  const std::vector<std::string> parallel(5, "1, 2, 10, 5, 0");
  for (const std::string& circuit : {testing::CircuitFile("2", "1", {"1, 2, 10, 5, 0"}),
                                     testing::CircuitFile("2", "5", parallel)}) {
    const ResultsDocument document = DocumentOf(circuit, ResultsView::Schematic);
    const SchematicDrawing& drawing = document.schematic;
    QVERIFY(drawing.width > 0 && drawing.height > 0);
    const bool wide = circuit.find("\r\n1, 2, 10, 5, 0\r\n1, 2") != std::string::npos;
    QCOMPARE(drawing.width > drawing.height, wide);
    PdfInMemory pdf(document);
    QCOMPARE(pdf.writer.width() > pdf.writer.height(), wide);
    const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
    QCOMPARE(pages.size(), std::size_t{1});
    QCOMPARE(pages[0].figures.size(), std::size_t{1});
    const PlacedFigure& figure = pages[0].figures[0];
    QVERIFY(QRectF(0, 0, pdf.writer.width(), pdf.writer.height()).contains(figure.box));
    QCOMPARE(figure.box.width(), drawing.width * pdf.writer.logicalDpiX() / 96.0);
    QCOMPARE(figure.box.width() / figure.box.height(), drawing.width / drawing.height);
    QCOMPARE(figure.source, QRectF(0, 0, drawing.width, drawing.height));
  }
}

// The full-capacity drawing, wider than tall and far larger than a page at
// 7 points: on lying pages, a part on each, under the line that says which
// part of the grid it is; its smallest text at least 7 points on paper;
// neighbours in a row or a column sharing at least 5 mm; together the whole
// drawing.
void ResultsPagesTest::largeDrawingGoesAcrossPagesInLegibleParts() {
  const ResultsDocument document = DocumentOf(FullCapacityCircuit(), ResultsView::Schematic);
  const SchematicDrawing& drawing = document.schematic;
  QVERIFY(drawing.width > drawing.height && drawing.height > 0);
  PdfInMemory pdf(document);
  QVERIFY(pdf.writer.width() > pdf.writer.height());
  const double pixelsPerPoint = pdf.writer.logicalDpiX() / 72.0;
  const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);

  std::vector<PlacedFigure> parts;
  QStringList captions;
  for (const ResultsPage& page : pages) {
    if (page.figures.empty()) continue;
    QCOMPARE(page.figures.size(), std::size_t{1});
    parts.push_back(page.figures[0]);
    QVERIFY(QRectF(0, 0, pdf.writer.width(), pdf.writer.height()).contains(page.figures[0].box));
    captions << QString::fromStdString(PlainText(page.lines.at(0).line));
  }
  QVERIFY(parts.size() > 1);
  std::map<double, int> lefts;
  std::map<double, int> tops;
  for (const PlacedFigure& part : parts) {
    ++lefts[part.source.left()];
    ++tops[part.source.top()];
  }
  const int columns = static_cast<int>(lefts.size());
  const int rows = static_cast<int>(tops.size());
  QCOMPARE(static_cast<int>(parts.size()), rows * columns);
  for (int k = 0; k < rows * columns; ++k) {
    QCOMPARE(captions[k], QString::fromUtf8("Skema, pjesa %1 nga %2 (rreshti %3, shtylla %4)")
                              .arg(k + 1)
                              .arg(rows * columns)
                              .arg(k / columns + 1)
                              .arg(k % columns + 1));
  }
  const double fiveMillimetres = 5 * 72 / 25.4;
  QRectF covered;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const PlacedFigure& part = parts[k];
    const double pointsPerDrawingPixel = part.box.width() / part.source.width() / pixelsPerPoint;
    QVERIFY(SmallestText(drawing) * pointsPerDrawingPixel >= 7 - 1e-9);
    covered |= part.source;
    const int column = static_cast<int>(k) % columns;
    if (column + 1 < columns) {
      const double shared = part.source.right() - parts[k + 1].source.left();
      QVERIFY(shared * pointsPerDrawingPixel >= fiveMillimetres - 1e-9);
    }
    if (k + columns < parts.size()) {
      const double shared = part.source.bottom() - parts[k + columns].source.top();
      QVERIFY(shared * pointsPerDrawingPixel >= fiveMillimetres - 1e-9);
    }
  }
  QCOMPARE(covered, QRectF(0, 0, drawing.width, drawing.height));
}

void ResultsPagesTest::continuedTablesRepeatTheirColumnHeadings_data() {
  QTest::addColumn<int>("view");
  QTest::newRow("branch table") << static_cast<int>(ResultsView::Tables);
  QTest::newRow("matrix blocks") << static_cast<int>(ResultsView::Equations);
}

// The 20-node circuit's tables run to three pages, its equations' matrix
// blocks over two: a page never starts with a table's row, and a page
// that continues a table starts with the column headings that the table
// started with.
void ResultsPagesTest::continuedTablesRepeatTheirColumnHeadings() {
  QFETCH(int, view);
  QTemporaryDir folder;
  const QString path = folder.filePath("qarku.pdf");
  QCOMPARE(SaveResultsPdf(path, DocumentOf(FullCapacityCircuit(), static_cast<ResultsView>(view))),
           QString());
  const QStringList pages = testing::PdfPageTexts(path);
  QVERIFY(pages.size() >= 3);
  // A row of either table: numbers, their signs and "j" (a branch's nodes
  // "1-2" too), and the matrix's bar; a column heading: names only.
  const QRegularExpression row(QStringLiteral("^[-+.|0-9Ej ]+$"));
  const QRegularExpression headings(
      QStringLiteral("^(dega Tensioni i deges Rryma ne Z rryma e deges|V\\d+( V\\d+)*( \\| J)?)$"));
  QString lastHeadings;
  int continued = 0;
  for (qsizetype p = 0; p < pages.size(); ++p) {
    QStringList lines;
    for (const QString& line : pages[p].split('\n')) {
      if (!line.trimmed().isEmpty()) lines << line.simplified();
    }
    QVERIFY(!lines.isEmpty());
    if (p > 0) {
      QVERIFY2(!row.match(lines[0]).hasMatch(), qPrintable(lines[0]));
      // The previous page ended inside a table: its headings again.
      if (lastHeadings.size() > 0 && lines[0] == lastHeadings) ++continued;
    }
    for (const QString& line : lines) {
      if (headings.match(line).hasMatch()) lastHeadings = line;
    }
  }
  // The matrix's blocks each fit a page whole.
  QVERIFY(continued >= (view == static_cast<int>(ResultsView::Tables) ? 2 : 0));
}

// Node 1 alone on .001 Ohm with a source of .01234 + j.05678 A: V1 = -Z J
// = -1.234E-05 - j5.678E-05 V, 5.811E-05 at -102.26 degrees. Its polar form
// on paper stands on its line, right of the rectangular form by at least
// four blanks (two of the gap, one each form's own) of 8 points, some 4.4
// points in this face.
void ResultsPagesTest::wideSolutionKeepsItsFormsApartOnPaper() {
  QTemporaryDir folder;
  const QString path = folder.filePath("qarku.pdf");
  const std::string circuit =
      testing::CircuitFile("3", "2", {"1, 3, .001, 0, .01234 + j.05678", "2, 3, 1, 0, -1"});
  QCOMPARE(SaveResultsPdf(path, DocumentOf(circuit, ResultsView::Equations)), QString());
  std::optional<PdfWord> imaginary;
  std::optional<PdfWord> magnitude;
  for (const PdfWord& word : testing::PdfWords(path)) {
    if (word.text == "5.678E-05" && !imaginary) imaginary = word;
    if (word.text == "5.811E-05") magnitude = word;
  }
  QVERIFY(imaginary && magnitude);
  QVERIFY(qAbs(magnitude->yMin - imaginary->yMin) < 0.5);
  QVERIFY2(magnitude->xMin - imaginary->xMax >= 4,
           qPrintable(QString::number(magnitude->xMin - imaginary->xMax)));
}

void ResultsPagesTest::pdfWrittenWholeOrNotAtAll_data() {
  QTest::addColumn<bool>("fullDisk");
  QTest::newRow("read-only folder") << false;
  QTest::newRow("full disk") << true;
}

// The folder keeps what it held, an earlier PDF of that name included, and
// the reason is the system's.
void ResultsPagesTest::pdfWrittenWholeOrNotAtAll() {
  QFETCH(bool, fullDisk);
  QTemporaryDir root;
  const QString folder = root.filePath("qarqet");
  QVERIFY(QDir().mkdir(folder));
  testing::SmallFileSystem disk(folder);
  if (fullDisk && !disk.Mounted()) QSKIP("mounting a small file system needs root");
  if (!fullDisk && !permissions_enforced_) QSKIP("file permissions do not hold for this process");
  const QString path = QDir(folder).filePath("qarku.pdf");
  QVERIFY(testing::WriteBytes(path, "%PDF e vjetër"));
  if (fullDisk) QVERIFY(disk.Fill(QDir(folder).filePath("mbushur")));
  if (!fullDisk) QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  const QMap<QString, QByteArray> before = testing::Snapshot(folder);

  const std::string circuit = FullCapacityCircuit();
  const QString reason = SaveResultsPdf(path, DocumentOf(circuit, ResultsView::Tables));

  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QVERIFY(!reason.isEmpty());
  QCOMPARE(testing::Snapshot(folder), before);
  QCOMPARE(PdfNotWrittenMessage(path, reason),
           QString::fromUtf8("Skedari PDF nuk mund të shkruhet: ") + path + " (" + reason + ")");
}

QTEST_MAIN(ResultsPagesTest)
#include "results_pages_test.moc"
