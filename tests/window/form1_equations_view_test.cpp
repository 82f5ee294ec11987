// "ekuacionet" on the real window: the nodal system in place of the tables,
// the results file as with "numerike", and the three result options taking
// turns.

#include <QDir>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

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
  QCOMPARE(Simplified(lines[19]), QStringLiteral("V1 V2 V3 V4 | J"));
  // Row 1 and the right-hand sides of rows 1 and 2, worked by hand: Y12 =
  // 1 / (15 + j3) = (15 - j3) / 234, Y13 = 1 / (5 - j) = (5 + j) / 26, Y11 =
  // Y12 + Y13 = .25641 + j.025641; J1 = -(3 + j2), J2 = 3 + j2 - (20 + j2) /
  // (30 + j2) = 2.33186 + j1.97788; four significant digits each, an
  // imaginary part of exactly 0 written " - j".
  QCOMPARE(
      Simplified(lines[20]),
      QStringLiteral(".2564 + j .02564 -.0641 + j .01282 -.1923 - j .03846 0 - j 0 | -3 - j 2"));
  QVERIFY2(Simplified(lines[21]).endsWith(QStringLiteral("| 2.332 + j 1.978")),
           qPrintable(lines[21]));
  // Columns line up: each header name stands where its entries start (an
  // entry starts with its sign place: "-", or a blank before a digit), and
  // "|" stands in one column on every line.
  const qsizetype bar = lines[19].indexOf('|');
  for (int row = 20; row <= 23; ++row) {
    QCOMPARE(lines[row].indexOf('|'), bar);
    for (const char* name : {"V1", "V2", "V3", "V4", "J"}) {
      const qsizetype column = lines[19].indexOf(QLatin1String(name));
      const QString entry = lines[row].mid(column - 1, 3);
      const bool negative = entry.startsWith(QStringLiteral(" -"));
      const bool positive =
          entry.startsWith(QStringLiteral("  ")) && (entry[2].isDigit() || entry[2] == '.');
      QVERIFY2(negative || positive, qPrintable(QString::fromLatin1(name) + " in " + lines[row]));
    }
  }
  QCOMPARE(lines[24], QString());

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
  QCOMPARE(balance.size(), 4);
  QCOMPARE(balance[1].mid(63), QStringLiteral(" 127.9  - j 63.54"));
  QCOMPARE(balance[2].mid(63), QStringLiteral(" 127.9  - j 63.54"));
  QVERIFY2(QRegularExpression(QStringLiteral("^[ -](0|\\d(\\.\\d+)?E-1\\d)  [+-] j "
                                             "(0|\\d(\\.\\d+)?E-1\\d)$"))
               .match(balance[3].mid(63))
               .hasMatch(),
           qPrintable(balance[3]));

  for (const PrintSurface::PrintedText& printed : w.form.findChild<PrintSurface*>()->Texts()) {
    QCOMPARE(printed.font, w.form.font());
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
  const auto textAt = [&](const QString& text) -> const PrintSurface::PrintedText* {
    for (const PrintSurface::PrintedText& printed : surface->Texts()) {
      if (printed.text == text) return &printed;
    }
    return nullptr;
  };
  const auto* rectangular = textAt(QStringLiteral("-1.234E-05  - j 5.678E-05 "));
  const auto* polar = textAt(QStringLiteral(" 5.811E-05  Exp (-j 102.26 )"));
  const auto* one = textAt(QStringLiteral(" 1 "));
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

QTEST_MAIN(NodalEquationsViewTest)
#include "form1_equations_view_test.moc"
