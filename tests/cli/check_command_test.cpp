// `volterna --check`, run as a user runs it, without a display: what it
// prints for each file, in the form compilers use, and its exit status.
// Expected lines are worked out by hand from the files' text; columns count
// from 1.
#include <sys/stat.h>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "support/program_run.h"
#include "support/qt_files.h"

using volterna::testing::CircuitFileBytes;

class CheckCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void printsEachFindingWhereItIs_data();
  void printsEachFindingWhereItIs();

 private:
  QTemporaryDir folder_;
};

void CheckCommandTest::initTestCase() {
  QVERIFY(folder_.isValid());
  QDir::setCurrent(folder_.path());
  const QMap<QString, QByteArray> files = {
      // The worked example: nothing to tell.
      {"shembulli.txt", volterna::testing::DataFile("example.txt")},
      // Line 7 "1, 2, 10 + J2, 0, 0": "+ J2" from column 10. Line 8
      // "2, 3, 5 ë ohm, 0, 0": "ë" is one byte and one column, so "ë ohm"
      // starts at 9.
      {"kujdes.txt", CircuitFileBytes("3", "2", {"1, 2, 10 + J2, 0, 0", "2, 3, 5 ë ohm, 0, 0"})},
      // Line 2 "5 n": "n" at 3; line 7 "1, 9, 5, 0, 0": node B at 4.
      {"gabim.txt", CircuitFileBytes("5 n", "1", {"1, 9, 5, 0, 0"})},
      // Two branches announced, one written: line 8 is missing.
      {"shkurt.txt", CircuitFileBytes("2", "2", {"1, 2, 5, 0, 0"})},
      // Control characters after the impedance's "5" (column 7), passed
      // over from column 9: an escape sequence that would turn the terminal
      // red, a form feed, a NUL, and the byte 0x81 that Windows-1252 leaves
      // to U+0081.
      {"ngjyra.txt", CircuitFileBytes("2", "1", {"1, 2, 5 \x1b[31m, 0, 0"})},
      {"faqe.txt", CircuitFileBytes("3", "3",
                                    {"1, 2, 5 x\fy, 0, 0", QByteArray("2, 3, 5 \0z, 0, 0", 16),
                                     "1, 3, 5 \xC2\x81, 0, 0"})},
      // Nodes 1, 2 and 3 in a loop without a path to node 5, told
      // at the node fields of the loop's first branch, line 7.
      {"lak.txt",
       CircuitFileBytes("5", "4",
                        {"1, 2, 3, 10, 0", "2, 3, 7, 0, 0", "3, 1, 11, 0, 0", "4, 5, 10, 20, 0"})},
      // A name with a line break in it, and the content of gabim.txt.
      {"dy\nrreshta.txt", CircuitFileBytes("5 n", "1", {"1, 9, 5, 0, 0"})},
  };
  for (auto it = files.begin(); it != files.end(); ++it) {
    QVERIFY(volterna::testing::WriteBytes(it.key(), it.value()));
  }
  QVERIFY(mkfifo("rrjedha.txt", 0600) == 0);
}

void CheckCommandTest::printsEachFindingWhereItIs_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");

  QTest::newRow("a sound circuit") << QStringList{"shembulli.txt"} << 0 << QString() << QString();
  QTest::newRow("warnings only")
      << QStringList{"kujdes.txt"} << 0
      << QString::fromUtf8(
             "kujdes.txt:7:10: kujdes: Impedanca e degës 1 lexohet 10: „J“ e madhe nuk është "
             "njësia imagjinare, shkruani „j“.\n"
             "kujdes.txt:8:9: kujdes: Impedanca e degës 2 lexohet 5: „ë ohm“ nuk merret "
             "parasysh.\n")
      << QString();
  QTest::newRow("a warning and the error")
      << QStringList{"gabim.txt"} << 1
      << QString::fromUtf8(
             "gabim.txt:2:3: kujdes: Numri i nyjeve lexohet 5: „n“ nuk merret parasysh.\n"
             "gabim.txt:7:4: gabim: Nyja B e degës 1 lexohet 9, por nyjet e qarkut janë 1 deri "
             "5.\n")
      << QString();
  QTest::newRow("a part without a path to node N")
      << QStringList{"lak.txt"} << 1
      << QString::fromUtf8(
             "lak.txt:7:1: gabim: Nyjet 1, 2 dhe 3 nuk lidhen me nyjen e tokëzuar 5: sistemi "
             "nuk ka zgjidhje të vetme.\n")
      << QString();
  QTest::newRow("a missing line, told at its first column")
      << QStringList{"shkurt.txt", "shembulli.txt"} << 1
      << QString::fromUtf8(
             "shkurt.txt:8:1: gabim: Skedari mbaron para degës 2: mungon rreshti 8.\n")
      << QString();
  // A FIFO is never opened: it would keep the program waiting.
  QTest::newRow("files that cannot be read")
      << QStringList{"mungon.txt", "rrjedha.txt", ".", "shembulli.txt"} << 1 << QString()
      << QString::fromUtf8(
             "mungon.txt: gabim: Skedari nuk mund të lexohet.\n"
             "rrjedha.txt: gabim: Skedari nuk mund të lexohet.\n"
             ".: gabim: Skedari nuk mund të lexohet.\n");
  // Each control character as \xHH: the file can neither recolour nor move
  // the terminal, and its name cannot split a FILE:LINE:COLUMN line.
  QTest::newRow("control characters in the text")
      << QStringList{"ngjyra.txt", "faqe.txt"} << 0
      << QString::fromUtf8(
             "ngjyra.txt:7:9: kujdes: Impedanca e degës 1 lexohet 5: „\\x1B[31m“ nuk merret "
             "parasysh.\n"
             "faqe.txt:7:9: kujdes: Impedanca e degës 1 lexohet 5: „x\\x0Cy“ nuk merret "
             "parasysh.\n"
             "faqe.txt:8:9: kujdes: Impedanca e degës 2 lexohet 5: „\\x00z“ nuk merret "
             "parasysh.\n"
             "faqe.txt:9:9: kujdes: Impedanca e degës 3 lexohet 5: „\\x81“ nuk merret "
             "parasysh.\n")
      << QString();
  QTest::newRow("control characters in file names")
      << QStringList{"dy\nrreshta.txt", "kthim\r.txt", "\x1b[2Jfshij.txt",
                     QString::fromUtf8("rresht\xC2\x85i.txt"), QStringLiteral("fshi\x7F.txt")}
      << 1
      << QString::fromUtf8(
             "dy\\x0Arreshta.txt:2:3: kujdes: Numri i nyjeve lexohet 5: „n“ nuk merret "
             "parasysh.\n"
             "dy\\x0Arreshta.txt:7:4: gabim: Nyja B e degës 1 lexohet 9, por nyjet e qarkut "
             "janë 1 deri 5.\n")
      << QString::fromUtf8(
             "kthim\\x0D.txt: gabim: Skedari nuk mund të lexohet.\n"
             "\\x1B[2Jfshij.txt: gabim: Skedari nuk mund të lexohet.\n"
             "rresht\\x85i.txt: gabim: Skedari nuk mund të lexohet.\n"
             "fshi\\x7F.txt: gabim: Skedari nuk mund të lexohet.\n");
}

void CheckCommandTest::printsEachFindingWhereItIs() {
  QFETCH(QStringList, files);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);

  const volterna::testing::ProgramRun run = volterna::testing::RunWithoutDisplay(
      QStringLiteral(VOLTERNA_EXECUTABLE), QStringList{"--check"} + files);
  QCOMPARE(run.out, out);
  QCOMPARE(run.err, err);
  QCOMPARE(run.exitCode, status);
  // Nothing is written beside the files.
  QCOMPARE(QDir().entryList({"*.zgj"}, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(CheckCommandTest)
#include "check_command_test.moc"
