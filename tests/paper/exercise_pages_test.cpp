// Exercise sheets on paper: for 200 seeds of each kind of circuit, every
// exercise's page to hand out is one page, its drawing whole on it below
// the lines, within the page; written as one sheet, the PDF file has a page
// an exercise, as poppler reads it.

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise_circuit.h"
#include "exercise/exercise_document.h"
#include "paper/results_pages.h"
#include "paper/results_pdf.h"
#include "support/pdf_tools.h"

using namespace volterna;

namespace {

ExerciseSettings Settings(CountRange nodes, std::optional<CountRange> branches, CircuitKind kind) {
  ExerciseSettings settings;
  settings.nodes = nodes;
  settings.branches = branches;
  settings.kind = kind;
  return settings;
}

// What is wrong with the layout of a sheet's page on `device`, upright or
// lying as SetResultsPage left it; empty when nothing.
QString PageFault(const ResultsDocument& sheet, QPagedPaintDevice& device) {
  const std::vector<ResultsPage> pages = LayOutResultsPages(sheet, device);
  if (pages.size() != 1) return QStringLiteral("%1 pages").arg(pages.size());
  const ResultsPage& page = pages.front();
  if (page.figures.size() != 1) return QStringLiteral("%1 figures").arg(page.figures.size());
  const PlacedFigure& figure = page.figures.front();
  if (figure.source != QRectF(0, 0, sheet.schematic.width, sheet.schematic.height))
    return QStringLiteral("a part of the drawing");
  double lowest = 0;
  for (const PlacedLine& line : page.lines) lowest = std::max(lowest, line.baseline);
  if (figure.box.top() < lowest) return QStringLiteral("the drawing over the lines");
  if (figure.box.bottom() > device.height() || figure.box.left() < 0 ||
      figure.box.right() > device.width())
    return QStringLiteral("the drawing beyond the page");
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(volterna::ExerciseSettings)

class ExercisePagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void everySheetIsOnePage_data();
  void everySheetIsOnePage();
};

void ExercisePagesTest::initTestCase() {
  const QString missing = testing::MissingPdfTools();
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ExercisePagesTest::everySheetIsOnePage_data() {
  QTest::addColumn<ExerciseSettings>("settings");
  QTest::newRow("DC, 3 to 5 nodes") << ExerciseSettings{};
  QTest::newRow("AC, 3 to 5 nodes") << Settings({3, 5}, std::nullopt, CircuitKind::AC);
  QTest::newRow("AC, 8 to 12 nodes") << Settings({8, 12}, std::nullopt, CircuitKind::AC);
  // The most text a page holds: 30 branches, their table and lines.
  QTest::newRow("AC, 15 to 20 nodes, up to 30 branches")
      << Settings({15, 20}, CountRange{20, 30}, CircuitKind::AC);
}

// Each page upright and lying: the one chosen is one of them.
void ExercisePagesTest::everySheetIsOnePage() {
  QFETCH(ExerciseSettings, settings);
  std::vector<ResultsDocument> sheets;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const std::vector<Exercise> exercises = DrawExercises(seed, 1, settings);
    QVERIFY(exercises.size() == 1);
    sheets.push_back(ExerciseSheetDocument(exercises.front(), static_cast<int>(seed), "Fleta"));
    const ResultsDocument& sheet = sheets.back();
    QCOMPARE(UndatedPdf({&sheet, 1}, QStringLiteral("Fleta")).PageCount(), std::size_t{1});
    QBuffer buffer;
    QPdfWriter writer(&buffer);
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
      SetResultsPage(writer, sheet);
      writer.setPageOrientation(orientation);
      const QString fault = PageFault(sheet, writer);
      QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
    }
  }
  const QTemporaryDir folder;
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("ushtrimet.pdf"));
  QCOMPARE(UndatedPdf(sheets, QStringLiteral("Ushtrimet")).Save(pdf), QString());
  const QStringList pages = testing::PdfPageTexts(pdf);
  QCOMPARE(pages.size(), 200);
  for (int k = 0; k < 200; ++k) {
    QVERIFY2(pages[k].trimmed().startsWith(QStringLiteral("Ushtrimi %1\n").arg(k + 1)),
             qPrintable(pages[k]));
  }
}

QTEST_MAIN(ExercisePagesTest)
#include "exercise_pages_test.moc"
