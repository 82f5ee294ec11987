// The results on pages: groups never part, the report's columns line up as
// on the window, long lines are kept whole, and a PDF file is written whole
// or not at all.

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "calculation_run.h"
#include "circuit_files.h"
#include "file_permissions.h"
#include "pdf_tools.h"
#include "qt_files.h"
#include "results_document.h"
#include "results_pages.h"
#include "results_pdf.h"
#include "small_file_system.h"
#include "test_doubles.h"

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

// The document of a circuit file calculated with `field` in the input
// field.
ResultsDocument DocumentOf(const std::string& circuit, const std::string& field, ResultsView view) {
  CalculationInputs inputs = testing::TestInputs();
  inputs.inputFieldText = field;
  testing::MemoryFileStore files;
  files.files[inputs.circuitPath] = circuit;
  testing::RecordingHost host;
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  if (!calculation.solved) return {};
  return MakeResultsDocument(*calculation.solved, inputs, view, "4 maj 2024", circuit);
}

// A PDF writer on A4 into memory.
struct PdfInMemory {
  PdfInMemory() : writer(&buffer) { SetResultsPage(writer); }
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
  void drawingKeepsItsShapeWithinOnePage();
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

// The circuit's head grows a line at a time, so that a page ends at every
// line of the tables in turn: wherever it ends, each group lies on one page
// and a heading on the page of the group after it, and every line is placed.
void ResultsPagesTest::groupsNeverPartAcrossPages() {
  const std::string circuit = FullCapacityCircuit();
  PdfInMemory pdf;
  for (int extra = 0; extra <= 90; ++extra) {
    const std::string field = std::string(static_cast<std::size_t>(extra), '\n') + circuit;
    const ResultsDocument document = DocumentOf(circuit, field, ResultsView::Tables);
    const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
    if (extra == 0) QVERIFY(pages.size() > 1);

    std::map<int, QSet<std::size_t>> pagesOfGroup;
    std::size_t placed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      for (const PlacedLine& line : pages[p].lines) {
        pagesOfGroup[line.group].insert(p);
        QVERIFY(line.baseline > 0 && line.baseline < pdf.writer.height());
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

// A comment line of 3000 characters in the field, and one of 200000 that
// fills more than a page: broken at the page's width, each piece placed, no
// character lost.
void ResultsPagesTest::lineWiderThanThePageIsBrokenNotLost() {
  const std::string circuit = testing::CircuitFile("2", "1", {"1, 2, 1, 0, 1"});
  PdfInMemory pdf;
  for (const std::size_t length : {std::size_t{3000}, std::size_t{200000}}) {
    std::string comment;
    for (std::size_t i = 0; comment.size() < length; ++i)
      comment += "fjala" + std::to_string(i) + " ";
    const ResultsDocument document = DocumentOf(circuit, comment, ResultsView::Tables);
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
  QCOMPARE(SaveResultsPdf(path, DocumentOf(circuit, circuit, ResultsView::Tables)), QString());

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
// right-hand side: in blocks of columns, every line in the document's size
// of type (8 points) rather than shrunk to the page's width; each unknown
// heads its column once and names its value in the solution once, and "J"
// stands in the title and over the right-hand side.
void ResultsPagesTest::equationsOfAFullCircuitStayLegible() {
  const std::string circuit = FullCapacityCircuit();
  PdfInMemory pdf;
  const std::vector<ResultsPage> pages =
      LayOutResultsPages(DocumentOf(circuit, circuit, ResultsView::Equations), pdf.writer);
  QStringList words;
  for (const ResultsPage& page : pages) {
    for (const PlacedLine& line : page.lines) {
      QVERIFY2(line.font.pointSizeF() >= 7.9, PlainText(line.line).c_str());
      words += QString::fromStdString(PlainText(line.line)).split(' ', Qt::SkipEmptyParts);
    }
  }
  for (int node = 1; node < 20; ++node) QCOMPARE(words.count(QString("V%1").arg(node)), 2);
  QCOMPARE(words.count("J"), 2);
}

// A small circuit's drawing at the window's size (a pixel at 96 dots an
// inch is 3/4 of a point), the full-capacity one's shrunk to the page; both
// in their own proportions, whole on one page.
void ResultsPagesTest::drawingKeepsItsShapeWithinOnePage() {
  const std::string small = testing::CircuitFile("2", "1", {"1, 2, 10, 5, 0"});
  for (const std::string& circuit : {small, FullCapacityCircuit()}) {
    PdfInMemory pdf;
    const ResultsDocument document = DocumentOf(circuit, circuit, ResultsView::Schematic);
    QVERIFY(document.schematic.width > 0 && document.schematic.height > 0);
    const std::vector<ResultsPage> pages = LayOutResultsPages(document, pdf.writer);
    int figures = 0;
    for (const ResultsPage& page : pages) {
      for (const PlacedFigure& figure : page.figures) {
        ++figures;
        const QRectF printable(0, 0, pdf.writer.width(), pdf.writer.height());
        QVERIFY(printable.contains(figure.box));
        QCOMPARE(figure.box.width() / figure.box.height(),
                 document.schematic.width / document.schematic.height);
        const double pixel = pdf.writer.logicalDpiX() / 96.0;
        if (circuit == small) QCOMPARE(figure.box.width(), document.schematic.width * pixel);
      }
    }
    QCOMPARE(figures, 1);
  }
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
  const QString reason = SaveResultsPdf(path, DocumentOf(circuit, circuit, ResultsView::Tables));

  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QVERIFY(!reason.isEmpty());
  QCOMPARE(testing::Snapshot(folder), before);
  QCOMPARE(PdfNotWrittenMessage(path, reason),
           QString::fromUtf8("Skedari PDF nuk mund të shkruhet: ") + path + " (" + reason + ")");
}

QTEST_MAIN(ResultsPagesTest)
#include "results_pages_test.moc"
