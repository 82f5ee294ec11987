// `volterna --calculate --pdf [--view VIEW] FILE…`: the real program,
// started with no display, writes each circuit's results as a PDF file
// beside it; read back with poppler's and qpdf's tools.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <optional>

#include "support/pdf_tools.h"
#include "support/program_run.h"
#include "support/qt_files.h"
#include "support/small_file_system.h"
#include "support/test_circuits.h"
#include "support/write_limits.h"

using namespace volterna;
using volterna::testing::DataFile;
using volterna::testing::ProgramRun;
using volterna::testing::ReadBytes;
using volterna::testing::RunWithoutDisplay;
using volterna::testing::WithoutBlanks;

namespace {

const QColor kLavender(128, 128, 255);
const QColor kRed(255, 0, 0);

// The closing message of a calculation of `circuit` (a path ending in
// ".txt"), as the terminal shows it.
QString Success(const QString& circuit) {
  QString resultsPath = circuit;
  resultsPath.replace(QRegularExpression("\\.txt$"), ".zgj");
  return QString::fromStdString(testing::SuccessMessage(resultsPath.toStdString()))
             .replace('\r', '\n') +
         '\n';
}

// The lines of a results file, decoded from Windows-1252 (the files here
// hold no byte of 0x80 to 0x9F).
QStringList ResultsLines(const QByteArray& resultsFile) {
  return QString::fromLatin1(resultsFile).split("\r\n");
}

// Where each line of `expected` stands among the PDF's lines: the page of
// the first line after the previous match that holds the same characters
// but for blanks, or -1 for a line not found in order. Empty lines are
// looked for nowhere and stand on no page.
QList<int> PagesInOrder(const QStringList& expected, const QStringList& pageTexts) {
  QList<QPair<int, QString>> lines;  // page, characters
  for (int p = 0; p < pageTexts.size(); ++p) {
    for (const QString& line : pageTexts[p].split('\n')) lines.append({p, WithoutBlanks(line)});
  }
  QList<int> pages;
  qsizetype next = 0;
  for (const QString& line : expected) {
    const QString wanted = WithoutBlanks(line);
    if (wanted.isEmpty()) {
      pages << -2;
      continue;
    }
    while (next < lines.size() && lines[next].second != wanted) ++next;
    pages << (next < lines.size() ? lines[next++].first : -1);
  }
  return pages;
}

int PixelsOf(const testing::PageRaster& page, const QColor& colour) {
  return page.PixelsNear(colour.red(), colour.green(), colour.blue());
}

}  // namespace

class PdfCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pdfHoldsTheResultsFilesLines();
  void tablesSpanPagesWithoutASplitRow();
  void largeDrawingInLegiblePartsOnLyingPages();
  void everyViewRenders_data();
  void everyViewRenders();
  void pdfThatCannotBeWritten_data();
  void pdfThatCannotBeWritten();

 private:
  // Writes the test circuits into `folder` and runs the program on them
  // there with `arguments` before their names.
  ProgramRun Run(const QStringList& arguments, const QStringList& circuits = {"example.txt"});

  QTemporaryDir root_;
  QString folder_;
  int runs_ = 0;
};

void PdfCommandTest::initTestCase() {
  const QString missing = testing::MissingPdfTools();
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

ProgramRun PdfCommandTest::Run(const QStringList& arguments, const QStringList& circuits) {
  folder_ = root_.filePath(QString::number(++runs_));
  QDir().mkpath(folder_);
  for (const QString& circuit : circuits) {
    testing::WriteBytes(QDir(folder_).filePath(circuit), DataFile(qPrintable(circuit)));
  }
  return RunWithoutDisplay(VOLTERNA_EXECUTABLE, arguments + circuits, folder_);
}

// Both circuits at once: each gets its PDF beside it, the messages are those
// of --calculate, and each PDF holds, in order, every line of the results
// file: the circuit's text, the title and the two tables (the example's
// results file is the one derived independently). It passes qpdf's check
// and its text is in embedded fonts.
void PdfCommandTest::pdfHoldsTheResultsFilesLines() {
  const ProgramRun run = Run({"--calculate", "--pdf"}, {"example.txt", "full-capacity.txt"});
  QCOMPARE(run.exitCode, 0);
  QCOMPARE(run.err, Success(QDir(folder_).filePath("example.txt")) +
                        Success(QDir(folder_).filePath("full-capacity.txt")));
  QCOMPARE(ReadBytes(QDir(folder_).filePath("example.zgj")), DataFile("example.zgj"));

  for (const QString& name : {QString("example"), QString("full-capacity")}) {
    const QString pdf = QDir(folder_).filePath(name + ".pdf");
    const QStringList expected = ResultsLines(ReadBytes(QDir(folder_).filePath(name + ".zgj")));
    QVERIFY(expected.size() > 40);
    const QList<int> pages = PagesInOrder(expected, testing::PdfPageTexts(pdf));
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QVERIFY2(pages[i] != -1, qPrintable(name + ": not in order: " + expected[i]));
    }
    QCOMPARE(testing::QpdfProblems(pdf), QString());
    QCOMPARE(testing::FontsNotEmbedded(pdf), QStringList());
  }
}

// The full-capacity circuit (AC): its tables need more than one page.
// Reading its results file, each branch's row is its value line and its
// polar line up to the next empty line, and each heading is its line and
// the separator below it: a row stands on one page, a heading on the page
// of its first row.
void PdfCommandTest::tablesSpanPagesWithoutASplitRow() {
  const ProgramRun run = Run({"-c", "--pdf"}, {"full-capacity.txt"});
  QCOMPARE(run.exitCode, 0);
  const QStringList pageTexts = testing::PdfPageTexts(QDir(folder_).filePath("full-capacity.pdf"));
  const QStringList lines = ResultsLines(ReadBytes(QDir(folder_).filePath("full-capacity.zgj")));
  const QList<int> pages = PagesInOrder(lines, pageTexts);
  QVERIFY(pages.contains(0) && pages.contains(1));

  const qsizetype nodeHeading = lines.indexOf(QRegularExpression(" +Nyja .*"));
  const qsizetype branchHeading = lines.indexOf(QRegularExpression(" +dega .*"));
  QVERIFY(nodeHeading > 0 && branchHeading > nodeHeading);
  QCOMPARE(pages[nodeHeading + 1], pages[nodeHeading]);
  QCOMPARE(pages[nodeHeading + 2], pages[nodeHeading]);  // node 1
  QCOMPARE(pages[branchHeading + 1], pages[branchHeading]);
  QCOMPARE(pages[branchHeading + 2], pages[branchHeading]);  // branch 1
  int rows = 0;
  for (qsizetype i = branchHeading + 2; i + 1 < lines.size(); i += 3) {
    QVERIFY(!lines[i].trimmed().isEmpty() && !lines[i + 1].trimmed().isEmpty());
    QVERIFY2(pages[i] == pages[i + 1], qPrintable("row split: " + lines[i]));
    ++rows;
  }
  QCOMPARE(rows, 30);
}

// The full-capacity circuit (20 nodes, 30 branches) drawn: the document
// lies on A4 pages (842 by 595 points) as its drawing is wider than tall,
// and the drawing goes on in parts, a page each, every one saying which it
// is. Poppler's height of a word is its face's ascent and descent: the
// pages' 8-point footers ("Faqja") give that height per point of type, by
// which no text of the drawing is smaller than 7 points.
void PdfCommandTest::largeDrawingInLegiblePartsOnLyingPages() {
  const ProgramRun run = Run({"-c", "--pdf", "--view", "skema"}, {"full-capacity.txt"});
  QCOMPARE(run.exitCode, 0);
  const QString pdf = QDir(folder_).filePath("full-capacity.pdf");
  QCOMPARE(testing::QpdfProblems(pdf), QString());
  const QList<testing::PdfWord> words = testing::PdfWords(pdf);
  QVERIFY(!words.isEmpty());
  // Each part's line: the words along its baseline, in order.
  QStringList captions;
  QSet<int> partPages;
  for (const testing::PdfWord& first : words) {
    QVERIFY(qAbs(first.pageWidth - 841.89) < 1 && qAbs(first.pageHeight - 595.28) < 1);
    if (first.text != "Skema,") continue;
    partPages.insert(first.page);
    QList<testing::PdfWord> line;
    for (const testing::PdfWord& word : words) {
      if (word.page == first.page && qAbs(word.yMin - first.yMin) < 0.5 && word.xMin >= first.xMin)
        line << word;
    }
    std::sort(line.begin(), line.end(),
              [](const testing::PdfWord& a, const testing::PdfWord& b) { return a.xMin < b.xMin; });
    QStringList texts;
    for (const testing::PdfWord& word : line) texts << word.text;
    captions << texts.join(' ');
  }
  QVERIFY(captions.size() > 1);
  QCOMPARE(partPages.size(), captions.size());
  for (qsizetype part = 1; part <= captions.size(); ++part) {
    QVERIFY2(captions[part - 1].startsWith(
                 QString("Skema, pjesa %1 nga %2 (rreshti").arg(part).arg(captions.size())),
             qPrintable(captions[part - 1]));
  }
  double smallest = 1e9;
  double footer = 0;
  for (const testing::PdfWord& word : words) {
    if (partPages.contains(word.page)) smallest = qMin(smallest, word.yMax - word.yMin);
    if (word.text == "Faqja") footer = word.yMax - word.yMin;
  }
  const double perPoint = footer / 8;
  qInfo("the drawing's smallest text: %.2f pt high, %.2f pt type", smallest, smallest / perPoint);
  QVERIFY(perPoint > 0.9 && perPoint < 1.5);
  QVERIFY2(smallest / perPoint >= 7 - 0.01, qPrintable(QString::number(smallest)));
}

void PdfCommandTest::everyViewRenders_data() {
  QTest::addColumn<QStringList>("view");  // the arguments that choose it
  QTest::addColumn<QString>("shown");     // a text only this view shows
  QTest::addColumn<QColor>("colour");     // its own colour
  QTest::addColumn<QColor>("absent");     // the other view's colour
  QTest::addColumn<bool>("severalPages");

  QTest::newRow("numerike, chosen by default")
      << QStringList{} << "Potenciali i nyjes" << kLavender << kRed << false;
  QTest::newRow("numerike") << QStringList{"--view", "numerike"} << "Potenciali i nyjes"
                            << kLavender << kRed << false;
  // Branch 1 of the example carries 1.7 + j1.26 A, 2.11 A at 36.63 degrees.
  QTest::newRow("grafike") << QStringList{"--view", "grafike"}
                           << "Dega 1 (1 - 2): 1.7 + j 1.26 2.11 Exp ( j 36.63 )" << kRed
                           << kLavender << false;
  // The system, then its elimination step by step, to the example's fourth
  // and last pivot.
  QTest::newRow("ekuacionet") << QStringList{"--view", "ekuacionet"}
                              << "Sistemi i ekuacioneve nyjore" << kLavender << kRed << true;
  QTest::newRow("ekuacionet, the steps")
      << QStringList{"--view", "ekuacionet"} << "Hapi 4: R4 ← R4 / a₃(4,4)" << kLavender << kRed
      << true;
  // The same current on branch 1 of the drawing, in the phasor diagram's red.
  QTest::newRow("skema") << QStringList{"--view", "skema"} << "I = 2.11 Exp ( j 36.63 )" << kRed
                         << kLavender << true;
}

// The pages, rasterised, show the view in its colour, and their text is the
// view's: the example's drawing on pages of its own in parts (its text 7
// points high), its equations with their steps on two, the other views on
// one page.
void PdfCommandTest::everyViewRenders() {
  QFETCH(QStringList, view);
  QFETCH(QString, shown);
  QFETCH(QColor, colour);
  QFETCH(QColor, absent);
  QFETCH(bool, severalPages);

  const ProgramRun run = Run(QStringList{"--calculate", "--pdf"} + view);
  QCOMPARE(run.exitCode, 0);
  const QString pdf = QDir(folder_).filePath("example.pdf");
  QVERIFY(WithoutBlanks(testing::PdfPageTexts(pdf).join("")).contains(WithoutBlanks(shown)));
  QCOMPARE(testing::QpdfProblems(pdf), QString());
  // At 150 dots an inch the drawing's red, in small type and thin arrows on a
  // page-wide drawing, covers some hundreds of pixels.
  const QList<testing::PageRaster> pages = testing::RasterisedPages(pdf, folder_, 150);
  QCOMPARE(pages.size() > 1, severalPages);
  int coloured = 0;
  for (const testing::PageRaster& page : pages) {
    coloured += PixelsOf(page, colour);
    QCOMPARE(PixelsOf(page, absent), 0);
    QVERIFY(PixelsOf(page, Qt::white) < page.width * page.height);
  }
  QVERIFY(coloured > 200);
}

void PdfCommandTest::pdfThatCannotBeWritten_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::newRow("a folder of its name") << "folder";
  QTest::newRow("read-only folder") << "read-only";
  QTest::newRow("full disk") << "full";
  QTest::newRow("no room past a file size") << "size limit";
}

// One line on standard error after the calculation's own messages, status
// 1, and no file of it in the folder, not even in part. In a read-only
// folder the results file cannot be written either, which the calculation
// has told first.
void PdfCommandTest::pdfThatCannotBeWritten() {
  QFETCH(QString, obstacle);
  folder_ = root_.filePath(obstacle);
  QVERIFY(QDir().mkpath(folder_));
  std::optional<testing::SmallFileSystem> disk;
  if (obstacle == "full") {
    disk.emplace(folder_);
    if (!disk->Mounted()) QSKIP("mounting a small file system needs root");
  }
  QVERIFY(testing::WriteBytes(QDir(folder_).filePath("example.txt"), DataFile("example.txt")));
  if (obstacle == "folder") QVERIFY(QDir(folder_).mkdir("example.pdf"));
  if (obstacle == "full") {
    // Room for the results file, none for the PDF.
    const QString filler = QDir(folder_).filePath("mbushur");
    QVERIFY(disk->Fill(filler));
    QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - 8192));
  }
  const QMap<QString, QByteArray> before = testing::Snapshot(folder_);
  std::optional<testing::ReadOnlyFolder> readOnly;
  if (obstacle == "read-only") {
    readOnly.emplace(folder_);
    QVERIFY(readOnly->Holds());
  }
  // The results file (2955 bytes) fits, the PDF file (some 17 kB) does not.
  std::optional<testing::FileSizeLimit> limit;
  if (obstacle == "size limit") limit.emplace(8192);

  const ProgramRun run =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"-c", "--pdf", "example.txt"}, folder_);
  limit.reset();

  QCOMPARE(run.exitCode, 1);
  const QString pdf = QDir(folder_).filePath("example.pdf");
  const QString calculated =
      obstacle == "read-only" ? QString::fromUtf8("Skedari i rezultateve nuk mund të shkruhet: ") +
                                    QDir(folder_).filePath("example.zgj") + '\n'
                              : Success(QDir(folder_).filePath("example.txt"));
  QVERIFY2(run.err.startsWith(calculated), qPrintable(run.err));
  const QString told = run.err.section('\n', -2);
  QVERIFY2(
      QRegularExpression("^" +
                         QRegularExpression::escape(
                             QString::fromUtf8("Skedari PDF nuk mund të shkruhet: ") + pdf + " (") +
                         "[^\n]+\\)\n$")
          .match(told)
          .hasMatch(),
      qPrintable(run.err));
  readOnly.reset();
  QMap<QString, QByteArray> after = testing::Snapshot(folder_);
  after.remove(QDir(folder_).filePath("example.zgj"));
  QCOMPARE(after, before);
}

QTEST_MAIN(PdfCommandTest)
#include "pdf_command_test.moc"
