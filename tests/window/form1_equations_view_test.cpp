// "ekuacionet" on the real window: the nodal system in place of the tables,
// the results file as with "numerike", the three result options taking
// turns, and the elimination step by step.

#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <vector>

#include "support/calculation_window.h"
#include "widgets/print_surface.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::ReadBytes;
using volterna::testing::TableLines;

namespace {

QString Simplified(const QString& line) { return line.simplified(); }

// Lines of the window from the first one that starts with `text` (after its
// indent) on; empty when there is none.
QStringList From(const QStringList& lines, const QString& text) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].trimmed().startsWith(text)) return lines.mid(i);
  }
  return {};
}

}  // namespace

class NodalEquationsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void exampleShowsItsSystemAsAssembledAndItsSolution();
  void wideSolutionKeepsItsTwoFormsApart();
  void resultOptionsTakeTurns();
  void stepsMarkThePivotAndTheChangedEntries();
  void manyUnknownsShowAStepMatrixOnAClick();
  void aClickedHeadingStaysWhereItWas();
  void stoppedSolveShowsItsStepsUpToTheNode();
};

void NodalEquationsViewTest::exampleShowsItsSystemAsAssembledAndItsSolution() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();

  QCOMPARE(w.MessageTexts().size(), 1);
  QCOMPARE(ReadBytes(w.InFolder("shembulli.zgj")), DataFile("example.zgj"));
  QVERIFY(w.Find("Pic")->isHidden());

  const QStringList lines = w.PrintedLines();
  // The system starts in column 10 on the 18th line, just below the result
  // options, whose row the node table's heading shares.
  QCOMPARE(lines.mid(0, 17), QStringList(17, QString()));
  QCOMPARE(lines[17], QString::fromUtf8("         Sistemi i ekuacioneve nyjore:  Y · V = J   "
                                        "(nyja 5 është e tokëzuar, V(5) = 0)"));
  QCOMPARE(lines[18], QString());
  QCOMPARE(lines[19].trimmed(), QStringLiteral("Si shkruhet sistemi:"));
  // The matrix after its caption, each row under its label.
  const QStringList matrix = From(lines, QString::fromUtf8("Sistemi si matricë [Y | J]:"));
  QVERIFY(matrix.size() > 6);
  QCOMPARE(Simplified(matrix[1]), QStringLiteral("V1 V2 V3 V4 | J"));
  // Row 1 and the right-hand sides of rows 1 and 2, worked by hand: Y12 =
  // 1 / (15 + j3) = (15 - j3) / 234, Y13 = 1 / (5 - j) = (5 + j) / 26, Y11 =
  // Y12 + Y13 = .25641 + j.025641; J1 = -(3 + j2), J2 = 3 + j2 - (20 + j2) /
  // (30 + j2) = 2.33186 + j1.97788; four significant digits each, an entry
  // of exactly 0 written "0".
  QCOMPARE(Simplified(matrix[2]),
           QStringLiteral("R1 .2564 + j .02564 -.0641 + j .01282 -.1923 - j .03846 0 | -3 - j 2"));
  QVERIFY2(Simplified(matrix[3]).endsWith(QStringLiteral("| 2.332 + j 1.978")),
           qPrintable(matrix[3]));
  // Columns line up: each header name stands where its entries start (an
  // entry starts with its sign place: "-", or a blank before a digit), and
  // "|" stands in one column on every line.
  const qsizetype bar = matrix[1].indexOf('|');
  for (int row = 2; row <= 5; ++row) {
    QCOMPARE(matrix[row].indexOf('|'), bar);
    for (const char* name : {"V1", "V2", "V3", "V4", "J"}) {
      const qsizetype column = matrix[1].indexOf(QLatin1String(name));
      const QString entry = matrix[row].mid(column - 1, 3);
      const bool negative = entry.startsWith(QStringLiteral(" -"));
      const bool positive =
          entry.startsWith(QStringLiteral("  ")) && (entry[2].isDigit() || entry[2] == '.');
      QVERIFY2(negative || positive, qPrintable(QString::fromLatin1(name) + " in " + matrix[row]));
    }
  }
  QCOMPARE(matrix[6], QString());

  // The solution, from a separate complex solve of the example with partial
  // pivoting (Python), to four significant digits; the angles as the tables
  // give them.
  const QStringList solution = From(lines, QStringLiteral("Zgjidhja:"));
  const QStringList potentials = {"-21.92  + j 9.041    23.71  Exp ( j 157.58 )",
                                  "-4.565  + j 24.05    24.48  Exp ( j 100.75 )",
                                  "-12.18  + j 13.65    18.29  Exp ( j 131.75 )",
                                  "-3.71  + j 5.919     6.986  Exp ( j 122.08 )"};
  QVERIFY(solution.size() > 4);
  for (int node = 1; node <= 4; ++node) {
    QCOMPARE(solution[node], QString(9, ' ') + QStringLiteral("V%1 =").arg(node) + QString(6, ' ') +
                                 potentials[node - 1]);
  }

  // Both sides of the balance, 127.9 - j63.54 by the same solve, and a
  // difference of rounding size only.
  const QStringList balance = From(lines, QStringLiteral("Bilanci i fuqive:"));
  // Then an empty line before the elimination's steps.
  QVERIFY(balance.size() > 5);
  QCOMPARE(balance[4], QString());
  QVERIFY(balance[5].trimmed() == QStringLiteral("Hapat e zgjidhjes:"));
  QCOMPARE(balance[1].mid(63), QStringLiteral(" 127.9  - j 63.54"));
  QCOMPARE(balance[2].mid(63), QStringLiteral(" 127.9  - j 63.54"));
  QVERIFY2(QRegularExpression(QStringLiteral("^[ -](0|\\d(\\.\\d+)?E-1\\d)  [+-] j "
                                             "(0|\\d(\\.\\d+)?E-1\\d)$"))
               .match(balance[3].mid(63))
               .hasMatch(),
           qPrintable(balance[3]));

  // Up to the elimination's steps, whose matrices mark entries in colours
  // of their own.
  for (const PrintSurface::PrintedText& printed : w.form.findChild<PrintSurface*>()->Texts()) {
    QCOMPARE(printed.font, w.form.font());
    if (printed.text == QStringLiteral("Hapat e zgjidhjes:")) break;
    QCOMPARE(printed.colour, QColor(128, 128, 255));
  }
}

// Node 1 alone on .001 Ohm with a source of .01234 + j.05678 A: V1 = -Z J
// = -1.234E-05 - j5.678E-05 V, 5.811E-05 at -102.26 degrees (Kirchhoff at
// node 1); node 2 on 1 Ohm with -1 A: V2 = 1. Each potential's two forms on
// one line, the polar form at least two blanks' width right of the
// rectangular one, in the window's own font.
void NodalEquationsViewTest::wideSolutionKeepsItsTwoFormsApart() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("qarku.txt", testing::CircuitFileBytes(
                          "3", "2", {"1, 3, .001, 0, .01234 + j.05678", "2, 3, 1, 0, -1"}));
  w.Calculate();

  const QStringList solution = From(w.PrintedLines(), QStringLiteral("Zgjidhja:"));
  QVERIFY(solution.size() > 3);
  QCOMPARE(Simplified(solution[1]),
           QStringLiteral("V1 = -1.234E-05 - j 5.678E-05 5.811E-05 Exp (-j 102.26 )"));
  QCOMPARE(Simplified(solution[2]), QStringLiteral("V2 = 1 - j 0 1"));
  QCOMPARE(solution[3].trimmed(), QString());

  const auto* surface = w.form.findChild<PrintSurface*>();
  // The first text so written on the line of `label` (any line without).
  const auto textAt = [&](const QString& text,
                          const QString& label = {}) -> const PrintSurface::PrintedText* {
    std::optional<double> y;
    for (const PrintSurface::PrintedText& printed : surface->Texts()) {
      if (!label.isEmpty() && !y && printed.text == label) y = printed.position.y();
      if (printed.text == text && (label.isEmpty() || (y && printed.position.y() == *y)))
        return &printed;
    }
    return nullptr;
  };
  const auto* rectangular = textAt(QStringLiteral("-1.234E-05  - j 5.678E-05 "));
  const auto* polar = textAt(QStringLiteral(" 5.811E-05  Exp (-j 102.26 )"));
  const auto* one = textAt(QStringLiteral(" 1 "), QStringLiteral("V2 ="));
  QVERIFY(rectangular != nullptr && polar != nullptr && one != nullptr);
  QCOMPARE(polar->position.y(), rectangular->position.y());
  QVERIFY(polar->position.x() >= rectangular->position.x() + surface->TextWidth(rectangular->text) +
                                     surface->TextWidth(QStringLiteral("  ")));
  QCOMPARE(one->position.x(), polar->position.x());
}

void NodalEquationsViewTest::resultOptionsTakeTurns() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QWidget* pic = w.Find("Pic");
  w.Load("shembulli.txt", DataFile("example.txt"));
  const QByteArray results = DataFile("example.zgj");
  const QStringList tables = QStringList(16, QString()) + TableLines(results);
  const QString heading = QString::fromUtf8("Sistemi i ekuacioneve nyjore:");
  // Every calculation writes the same results file, whatever is chosen.
  const auto calculate = [&w, &results] {
    w.Calculate();
    QCOMPARE(ReadBytes(w.InFolder("shembulli.zgj")), results);
  };

  calculate();
  QCOMPARE(w.PrintedLines(), tables);

  // A choice changes nothing on the window until the next calculation.
  w.Choose("optRezEkuacione");
  QCOMPARE(w.PrintedLines(), tables);
  calculate();
  const QStringList equations = w.PrintedLines();
  QVERIFY(equations[17].trimmed().startsWith(heading));
  QVERIFY(pic->isHidden());

  w.Choose("optRezGraf");
  QCOMPARE(w.PrintedLines(), equations);
  calculate();
  QCOMPARE(w.PrintedLines(), QStringList());
  QVERIFY(!pic->isHidden());

  w.Choose("optRezEkuacione");
  QVERIFY(!pic->isHidden());
  calculate();
  QCOMPARE(w.PrintedLines(), equations);
  QVERIFY(pic->isHidden());

  w.Choose("optRezNum");
  calculate();
  QCOMPARE(w.PrintedLines(), tables);
  QVERIFY(pic->isHidden());

  QCOMPARE(w.MessageTexts().size(), 5);
  for (const char* option : {"optRezNum", "optRezGraf", "optRezEkuacione"}) {
    QCOMPARE(w.Find<QRadioButton>(option)->isChecked(), option == std::string("optRezNum"));
  }
}

namespace {

const PrintSurface::PrintedText* TextAt(const PrintSurface& surface, const QString& text) {
  for (const PrintSurface::PrintedText& printed : surface.Texts()) {
    if (printed.text == text) return &printed;
  }
  return nullptr;
}

// The printed texts of the line that starts `below` lines under the text
// `heading`, left to right.
std::vector<const PrintSurface::PrintedText*> LineBelow(const PrintSurface& surface,
                                                        const QString& heading, int below) {
  const PrintSurface::PrintedText* top = TextAt(surface, heading);
  std::vector<const PrintSurface::PrintedText*> line;
  if (top == nullptr) return line;
  std::vector<double> heights;
  for (const PrintSurface::PrintedText& printed : surface.Texts()) {
    if (printed.position.y() > top->position.y()) heights.push_back(printed.position.y());
  }
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  if (static_cast<int>(heights.size()) < below) return line;
  for (const PrintSurface::PrintedText& printed : surface.Texts()) {
    if (printed.position.y() == heights[static_cast<std::size_t>(below - 1)])
      line.push_back(&printed);
  }
  return line;
}

// A ladder of `nodes` nodes: node k joined to k + 1 by 1 Ohm and to the
// reference node by 2 Ohm, a source of 1 A into node 1.
QByteArray Ladder(int nodes) {
  QByteArrayList branches;
  for (int k = 1; k < nodes - 1; ++k)
    branches << QStringLiteral("%1, %2, 1, 0, 0").arg(k).arg(k + 1).toLatin1();
  for (int k = 1; k < nodes; ++k)
    branches << QStringLiteral("%1, %2, 2, 0, 0").arg(k).arg(nodes).toLatin1();
  branches << QStringLiteral("%1, 1, 1, 0, 1").arg(nodes).toLatin1();
  const std::string nodeCount = std::to_string(nodes);
  const std::string branchCount = std::to_string(branches.size());
  return testing::CircuitFileBytes(nodeCount.c_str(), branchCount.c_str(), branches);
}

}  // namespace

// The example's first step: the pivot's cell in red, the rest of its row and
// rows 2 and 3 (which hold a branch to node 1) changed, in dark blue; row 4
// (no branch to node 1) kept in the printed colour.
void NodalEquationsViewTest::stepsMarkThePivotAndTheChangedEntries() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();
  const auto* surface = w.form.findChild<PrintSurface*>();
  const QString heading = QString::fromUtf8("Hapi 1 — a₁ = [Y | J] pas hapit 1");
  const QColor printed(128, 128, 255), pivot(200, 0, 0), changed(0, 0, 170);
  const std::vector<std::vector<QColor>> rows = {
      {pivot, changed, changed, changed, changed},
      {changed, changed, changed, changed, changed},
      {changed, changed, changed, changed, changed},
      {printed, printed, printed, printed, printed},
  };
  for (int row = 1; row <= 4; ++row) {
    // Below the heading: the column headings, then the rows; neither the
    // row's label nor "|" is an entry.
    std::vector<QColor> colours;
    for (const auto* text : LineBelow(*surface, heading, row + 1)) {
      if (text->text != QStringLiteral("|") && !text->text.startsWith('R'))
        colours.push_back(text->colour);
    }
    QCOMPARE(colours, rows[static_cast<std::size_t>(row - 1)]);
  }
  QCOMPARE(LineBelow(*surface, heading, 2)[0]->text, QStringLiteral("R1"));
  QCOMPARE(LineBelow(*surface, heading, 2)[1]->text, QStringLiteral(" 1 "));
}

// Seven unknowns: every step's row operations, no step's matrix until its
// heading is clicked; a second click hides it again.
void NodalEquationsViewTest::manyUnknownsShowAStepMatrixOnAClick() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("shkalla.txt", Ladder(8));
  w.Calculate();
  QCOMPARE(w.MessageTexts().size(), 1);
  const auto matrixHeadings = [&w] {
    QStringList found;
    for (const QString& line : w.PrintedLines()) {
      if (line.contains(QStringLiteral("= [Y | J] pas hapit"))) found << line.trimmed();
    }
    return found;
  };
  for (int step = 1; step <= 7; ++step) {
    QVERIFY(!From(w.PrintedLines(), QStringLiteral("Hapi %1:").arg(step)).isEmpty());
  }
  QCOMPARE(matrixHeadings(), QStringList());

  auto* surface = w.form.findChild<PrintSurface*>();
  const auto clickStep = [&](int step) {
    const PrintSurface::PrintedText* text = TextAt(*surface, QStringLiteral("Hapi %1:").arg(step));
    QVERIFY(text != nullptr);
    const QPoint at = surface->mapTo(&w.form, (text->position / 15 + QPointF(5, 5)).toPoint());
    QTest::mouseClick(&w.form, Qt::LeftButton, {}, at);
  };
  clickStep(3);
  QCOMPARE(matrixHeadings(), QStringList{QString::fromUtf8("Hapi 3 — a₃ = [Y | J] pas hapit 3")});
  clickStep(5);
  QCOMPARE(matrixHeadings(), QStringList{QString::fromUtf8("Hapi 5 — a₅ = [Y | J] pas hapit 5")});
  clickStep(5);
  QCOMPARE(matrixHeadings(), QStringList());
  // The view stays until the next calculation, whatever is chosen meanwhile.
  w.Choose("optRezNum");
  clickStep(2);
  QCOMPARE(matrixHeadings(), QStringList{QString::fromUtf8("Hapi 2 — a₂ = [Y | J] pas hapit 2")});
}

// Scrolled down to a step's heading, a click on it opens or closes its
// matrix without moving the heading on the screen.
void NodalEquationsViewTest::aClickedHeadingStaysWhereItWas() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("shkalla.txt", Ladder(8));
  w.Calculate();
  QScrollBar* bar = nullptr;
  for (auto* found : w.form.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (found->orientation() == Qt::Vertical) bar = found;
  }
  QVERIFY(bar != nullptr && bar->isVisible());

  const auto* surface = w.form.findChild<PrintSurface*>();
  const auto onWindow = [&](int step) {
    const PrintSurface::PrintedText* text = TextAt(*surface, QStringLiteral("Hapi %1:").arg(step));
    return text == nullptr ? QPointF(-1, -1)
                           : surface->mapTo(&w.form, QPointF(0, 0)) + text->position / 15;
  };
  struct Click {
    int step;
    bool opens;
  };
  // Opening below, opening while one below closes, opening while one above
  // closes, and closing (with enough below it for the view to stay).
  const Click clicks[] = {{5, true}, {3, true}, {6, true}, {2, true}, {2, false}};
  for (const auto [step, opens] : clicks) {
    // The heading a quarter of the way down the window.
    bar->setValue(bar->value() + static_cast<int>(onWindow(step).y()) - w.form.height() / 4);
    const QPointF before = onWindow(step);
    QVERIFY(before.y() > 100 && bar->value() > 0);
    QTest::mouseClick(&w.form, Qt::LeftButton, {}, (before + QPointF(5, 5)).toPoint());
    QCOMPARE(!From(w.PrintedLines(), QString::fromUtf8("Hapi %1 — ").arg(step)).isEmpty(),
             opens);
    QVERIFY2(std::abs(onWindow(step).y() - before.y()) < 1,
             qPrintable(QStringLiteral("step %1 from %2 to %3")
                            .arg(step)
                            .arg(before.y())
                            .arg(onWindow(step).y())));
  }
}

// Node 2's coil and capacitor of equal reactance cancel on its diagonal
// (j0.5 - j0.5 = 0): the solve fails with its message, and the window shows
// the system with step 1 and then where and why the elimination stopped.
void NodalEquationsViewTest::stoppedSolveShowsItsStepsUpToTheNode() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezEkuacione");
  w.Load("qarku.txt", testing::CircuitFileBytes(
                          "3", "3", {"1, 3, 2, 0, 1", "2, 3, j2, 0, 1", "2, 3, -j2, 0, 0"}));
  w.Calculate();
  QCOMPARE(w.MessageTexts(),
           QStringList{QString::fromUtf8(
               "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)")});
  const QStringList steps = From(w.PrintedLines(), QStringLiteral("Hapat e zgjidhjes:"));
  QVERIFY(!From(steps, QStringLiteral("Hapi 1:")).isEmpty());
  QCOMPARE(steps.mid(steps.size() - 3),
           (QStringList{QStringLiteral("         Hapi 2:"),
                        QString::fromUtf8("            Zgjidhja e sistemit të ekuacioneve dështon "
                                          "te nyja 2: gjatë eliminimit elementi i saj në "
                                          "diagonale bëhet 0."),
                        QString::fromUtf8("            Pivoti a₁(2,2) = 0 qysh në sistem: "
                                          "admitancat e degëve të nyjes 2 anulojnë njëra-tjetrën, "
                                          "dhe pa ndërruar rreshtat metoda nuk vazhdon.")}));
}

QTEST_MAIN(NodalEquationsViewTest)
#include "form1_equations_view_test.moc"
