// `volterna --draw FILE…` (and with --calculate): the real program, started
// with no display, writes each circuit's drawing beside it as SVG.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/program_run.h"
#include "support/qt_files.h"

using namespace volterna;
using volterna::testing::CircuitFileBytes;
using volterna::testing::DataFile;
using volterna::testing::ProgramRun;
using volterna::testing::ReadBytes;
using volterna::testing::RunWithoutDisplay;

namespace {

// The branch groups of an SVG drawing, as "k:a-b", in the file's order.
QStringList BranchGroups(const QByteArray& svg) {
  QStringList groups;
  const QRegularExpression group(
      R"re(class="branch" data-branch="(\d+)" data-from="(\d+)" data-to="(\d+)")re");
  for (auto match = group.globalMatch(QString::fromUtf8(svg)); match.hasNext();) {
    const auto m = match.next();
    groups << m.captured(1) + ":" + m.captured(2) + "-" + m.captured(3);
  }
  return groups;
}

// The texts of the drawing written in the results' red.
QStringList RedTexts(const QByteArray& svg) {
  QStringList texts;
  const QRegularExpression red(R"re(<text [^>]*fill="#ff0000"[^>]*>([^<]*)</text>)re");
  for (auto match = red.globalMatch(QString::fromUtf8(svg)); match.hasNext();) {
    texts << match.next().captured(1);
  }
  return texts;
}

const QStringList kExampleBranches = {"1:1-2", "2:1-3", "3:3-5", "4:2-3",
                                      "5:3-5", "6:3-4", "7:2-4", "8:4-5"};

}  // namespace

class DrawCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void drawsBesideTheCircuit();
  void drawsWithTheResultsOfItsCalculation();
  void failuresAreToldAndCounted();
  void stoppedReadingIsToldWithOrWithoutTheCalculation_data();
  void stoppedReadingIsToldWithOrWithoutTheCalculation();
};

void DrawCommandTest::drawsBesideTheCircuit() {
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(folder.filePath("shembulli.txt"), DataFile("example.txt")));

  const ProgramRun run =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--draw", "shembulli.txt"}, folder.path());

  QCOMPARE(run.exitCode, 0);
  QCOMPARE(run.out, QString());
  QCOMPARE(run.err, QString());
  const QByteArray svg = ReadBytes(folder.filePath("shembulli.svg"));
  QVERIFY(svg.startsWith("<?xml"));
  QCOMPARE(BranchGroups(svg), kExampleBranches);
  // Nothing calculated, no results drawn, no results file.
  QCOMPARE(RedTexts(svg), QStringList());
  QVERIFY(!QFile::exists(folder.filePath("shembulli.zgj")));
}

void DrawCommandTest::drawsWithTheResultsOfItsCalculation() {
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(folder.filePath("shembulli.txt"), DataFile("example.txt")));

  const ProgramRun run = RunWithoutDisplay(
      VOLTERNA_EXECUTABLE, {"--calculate", "--draw", "shembulli.txt"}, folder.path());

  QCOMPARE(run.exitCode, 0);
  // The calculation as --calculate alone does it.
  QCOMPARE(ReadBytes(folder.filePath("shembulli.zgj")), DataFile("example.zgj"));
  const QByteArray svg = ReadBytes(folder.filePath("shembulli.svg"));
  QCOMPARE(BranchGroups(svg), kExampleBranches);
  // The potentials and currents in the polar form the results file prints
  // (tests/data/example.zgj, worked out apart from the program): V1 is
  // 23.71 at 157.58 degrees, the current of branch 3 3.71 at 35.65.
  const QStringList red = RedTexts(svg);
  QCOMPARE(red.size(), 5 + 8);
  QVERIFY2(red.contains("V = 23.71 Exp ( j 157.58 )"), qPrintable(red.join('|')));
  QVERIFY2(red.contains("I = 3.71 Exp ( j 35.65 )"), qPrintable(red.join('|')));
  QVERIFY(red.contains("V = 0"));
}

void DrawCommandTest::failuresAreToldAndCounted() {
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(folder.filePath("a.txt"), DataFile("example.txt")));
  // The third branch line has three commas only.
  QVERIFY(testing::WriteBytes(
      folder.filePath("b-commas.txt"),
      CircuitFileBytes("3", "3", {"1, 2, 5, 0, 0", "2, 3, 5, 0, 0", "1, 3, 5, 0"})));
  QVERIFY(testing::WriteBytes(folder.filePath("c-taken.txt"), DataFile("example.txt")));
  // A folder stands where this circuit's drawing would go.
  QVERIFY(QDir(folder.path()).mkdir("c-taken.svg"));

  const ProgramRun run = RunWithoutDisplay(
      VOLTERNA_EXECUTABLE, {"-d", "a.txt", "b-commas.txt", "c-taken.txt", "d-missing.txt"},
      folder.path());

  QCOMPARE(run.exitCode, 1);
  const QString at = folder.path() + "/";
  const QStringList told = run.err.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(told.size(), 4);
  QCOMPARE(told[0], at + QString::fromUtf8("b-commas.txt: Leximi u ndal në rreshtin 9. Dega 3 ka "
                                           "vetëm 3 presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi."));
  QCOMPARE(told[1], QString::fromUtf8("Skema nuk u ruajt në skedarin ") + at + "c-taken.svg");
  QVERIFY(!told[2].isEmpty());  // the system's reason
  // A missing file is refused as --calculate refuses it, by the name given.
  QCOMPARE(told[3], QStringLiteral("Skedari nuk ekziston: d-missing.txt"));
  // What was read before the stop is drawn all the same.
  QCOMPARE(BranchGroups(ReadBytes(at + "b-commas.svg")), (QStringList{"1:1-2", "2:2-3"}));
  QCOMPARE(BranchGroups(ReadBytes(at + "a.svg")), kExampleBranches);
  QVERIFY(!QFile::exists(at + "d-missing.svg"));
}

void DrawCommandTest::stoppedReadingIsToldWithOrWithoutTheCalculation_data() {
  QTest::addColumn<QStringList>("options");
  QTest::newRow("drawn only") << QStringList{"-d"};
  QTest::newRow("calculated and drawn") << QStringList{"-c", "-d"};
}

// Where the reading stopped is told on standard error whether or not the
// calculation has told its own failure to read the file first.
void DrawCommandTest::stoppedReadingIsToldWithOrWithoutTheCalculation() {
  QFETCH(QStringList, options);
  QTemporaryDir folder;
  // The third branch line, line 9 of the file, has three commas only.
  QVERIFY(testing::WriteBytes(
      folder.filePath("presje.txt"),
      CircuitFileBytes("3", "3", {"1, 2, 5, 0, 0", "2, 3, 5, 0, 0", "1, 3, 5, 0"})));

  const ProgramRun run =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, options + QStringList{"presje.txt"}, folder.path());

  QCOMPARE(run.exitCode, 1);
  const QString stop =
      folder.filePath("presje.txt") + QString::fromUtf8(
                                          ": Leximi u ndal në rreshtin 9. Dega 3 ka vetëm 3 "
                                          "presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi.");
  const QStringList told = run.err.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(told.count(stop), 1);
  QCOMPARE(told.back(), stop);
  QCOMPARE(BranchGroups(ReadBytes(folder.filePath("presje.svg"))), (QStringList{"1:1-2", "2:2-3"}));
}

QTEST_GUILESS_MAIN(DrawCommandTest)
#include "draw_command_test.moc"
