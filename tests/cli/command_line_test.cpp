// The program's command line, run as a user runs it: without a display.
#include <QtTest>

#include "support/program_run.h"
#include "support/qt_files.h"

using namespace volterna;

// Each test slot has a matching _data slot. QtTest calls the _data slot first and then runs the
// test once per row, fetching that row's columns with QFETCH.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void answersWithoutOpeningTheWindow_data();
  void answersWithoutOpeningTheWindow();
  void aFailedWriteToStandardOutputIsAnError_data();
  void aFailedWriteToStandardOutputIsAnError();
};

// Every row gives the arguments, the exit status, and two regular expressions: one for standard
// output and one for standard error. Errors in the arguments give status 2 and a single sentence,
// followed by the hint at --help.
void CommandLineTest::answersWithoutOpeningTheWindow_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  // The patterns are compiled with DotMatchesEverythingOption, so ".*" can span lines, for example
  // across the help text's description lines.
  QTest::addColumn<QString>("out");  // a pattern
  QTest::addColumn<QString>("err");  // a pattern

  // Anchored at both ends with nothing in between, so any text on that stream fails the row.
  const QString noOutput = QStringLiteral("^$");
  // The trailing $ makes the hint the last line of standard error. Every error row appends it to
  // its own sentence.
  const QString helpHint = QStringLiteral("\nPër ndihmë: volterna --help\n$");
  // The options must appear in this order, each on its own line under "Opsionet:". The ".*" after
  // each name leaves the description free. \S* before volterna allows the program's path to come
  // first.
  QTest::newRow("--help")
      << QStringList{"--help"} << 0
      << QString::fromUtf8(
             "^Përdorimi: \\S*volterna \\[opsionet\\] \\[SKEDARI…\\]\n.*\nOpsionet:\n"
             "  -h, --help .*\n  -v, --version .*\n  -c, --calculate .*\n  -d, --draw .*\n"
             "  --pdf .*\n  --view <PAMJA> .*\n  --check .*\n  --link .*\n  --base <ADRESA> .*\n"
             "  --exercises <N> .*\n"
             "  --nodes <A-B> .*\n  --branches <C-D> .*\n  --dc .*\n  --ac .*\n  --seed <S> .*\n"
             "  --replace .*\n"
             "Argumentet:\n  SKEDARI ")
      << noOutput;
  QTest::newRow("-h") << QStringList{"-h"} << 0 << QString::fromUtf8("^Përdorimi: ") << noOutput;
  // VOLTERNA_VERSION is pasted into the literal by string concatenation, so the row expects
  // exactly one line: the name and the version.
  QTest::newRow("--version") << QStringList{"--version"} << 0 << "^volterna " VOLTERNA_VERSION "\n$"
                             << noOutput;
  // -platform takes "xcb" as its value, so -v is still read and answered without a display.
  QTest::newRow("a window option before -v") << QStringList{"-platform", "xcb", "-v"} << 0
                                             << "^volterna " VOLTERNA_VERSION "\n$" << noOutput;
  // The option is quoted without its leading dashes: "--llogarit" is told as 'llogarit'.
  QTest::newRow("unknown option") << QStringList{"--llogarit"} << 2 << noOutput
                                  << "^volterna: Opsion i panjohur: 'llogarit'." + helpHint;
  QTest::newRow("unknown short option")
      << QStringList{"-q"} << 2 << noOutput << "^volterna: Opsion i panjohur: 'q'." + helpHint;
  QTest::newRow("--calculate without a file")
      << QStringList{"--calculate"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni të paktën një skedar qarku për --calculate.") +
             helpHint;
  QTest::newRow("--draw without a file")
      << QStringList{"--draw"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni të paktën një skedar qarku për --draw.") + helpHint;
  QTest::newRow("--check without a file")
      << QStringList{"--check"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni të paktën një skedar qarku për --check.") + helpHint;
  QTest::newRow("--check beside -c")
      << QStringList{"--check", "-c", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Zgjidhni njërën: --calculate ose --check.") + helpHint;
  QTest::newRow("--check beside -d")
      << QStringList{"-d", "--check", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Zgjidhni njërën: --draw ose --check.") + helpHint;
  QTest::newRow("unknown option beside -c")
      << QStringList{"-c", "--shpejt", "qarku.txt"} << 2 << noOutput
      << "^volterna: Opsion i panjohur: 'shpejt'." + helpHint;
  // "-x.txt" starts with a dash, so it is read as an option, not as a circuit file.
  QTest::newRow("unknown option after --check")
      << QStringList{"--check", "-x.txt"} << 2 << noOutput
      << "^volterna: Opsion i panjohur: 'x.txt'." + helpHint;
  // Two unknown options are told together in one plural sentence rather than as two errors.
  QTest::newRow("two unknown options")
      << QStringList{"--a", "--b"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Opsione të panjohura: a, b.") + helpHint;
  QTest::newRow("unknown option after a file")
      << QStringList{"-c", "qarku.txt", "--shpejt"} << 2 << noOutput
      << "^volterna: Opsion i panjohur: 'shpejt'." + helpHint;
  // A single dash starts one option's whole name.
  QTest::newRow("short options run together") << QStringList{"-cd", "qarku.txt"} << 2 << noOutput
                                              << "^volterna: Opsion i panjohur: 'cd'." + helpHint;
  // Options are still read after a file name, so the conflict is found wherever they stand.
  QTest::newRow("options after a file")
      << QStringList{"qarku.txt", "--check", "-c"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Zgjidhni njërën: --calculate ose --check.") + helpHint;
  QTest::newRow("--pdf after a file without --calculate")
      << QStringList{"-d", "qarku.txt", "--pdf"} << 2 << noOutput
      << QString::fromUtf8("^volterna: --pdf vlen vetëm bashkë me --calculate.") + helpHint;
  // A repeated --check counts as one option. The error is therefore the missing file, not a
  // conflict.
  QTest::newRow("a repeated option")
      << QStringList{"--check", "--check"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni të paktën një skedar qarku për --check.") + helpHint;
  QTest::newRow("a value given to an option that takes none")
      << QStringList{"--pdf=po", "-c", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Vlerë e papritur pas '--pdf'.") + helpHint;
  // -platform as the last argument has no value to take.
  QTest::newRow("a window option without its value")
      << QStringList{"-v", "-platform"} << 2 << noOutput
      << "^volterna: Mungon vlera pas '-platform'." + helpHint;
  QTest::newRow("--view without its value")
      << QStringList{"-c", "--pdf", "qarku.txt", "--view"} << 2 << noOutput
      << "^volterna: Mungon vlera pas '--view'." + helpHint;
  QTest::newRow("stray argument") << QStringList{"qarku.txt"} << 2 << noOutput
                                  << "^volterna: Argument i panjohur: 'qarku.txt'." + helpHint;
  QTest::newRow("--pdf without --calculate")
      << QStringList{"--pdf"} << 2 << noOutput
      << QString::fromUtf8("^volterna: --pdf vlen vetëm bashkë me --calculate.") + helpHint;
  QTest::newRow("--view without --calculate")
      << QStringList{"--view", "grafike"} << 2 << noOutput
      << QString::fromUtf8("^volterna: --view vlen vetëm bashkë me --calculate.") + helpHint;
  QTest::newRow("--view without --pdf")
      << QStringList{"-c", "--view", "grafike", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: --view vlen vetëm bashkë me --pdf.") + helpHint;
  QTest::newRow("unknown view")
      << QStringList{"-c", "--pdf", "--view", "tabela", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8(
             "^volterna: Pamje e panjohur për --view: 'tabela' \\(numerike, grafike, "
             "ekuacionet, skema\\).") +
             helpHint;
  // The --view=VALUE form reaches the same check as "--view VALUE".
  QTest::newRow("--view=VALUE")
      << QStringList{"-c", "--pdf", "--view=tabela", "qarku.txt"} << 2 << noOutput
      << QString::fromUtf8(
             "^volterna: Pamje e panjohur për --view: 'tabela' \\(numerike, grafike, "
             "ekuacionet, skema\\).") +
             helpHint;
  QTest::newRow("--link without a file")
      << QStringList{"--link"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni një skedar qarku për --link.") + helpHint;
  QTest::newRow("--link with two files")
      << QStringList{"--link", "a.txt", "b.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Jepni një skedar qarku për --link.") + helpHint;
  QTest::newRow("--link beside --check")
      << QStringList{"--check", "--link", "a.txt"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Zgjidhni njërën: --check ose --link.") + helpHint;
  QTest::newRow("--base without --link")
      << QStringList{"--base", "http://h/"} << 2 << noOutput
      << QString::fromUtf8("^volterna: --base vlen vetëm bashkë me --link.") + helpHint;
  QTest::newRow("--base not a web address")
      << QStringList{"--link", "a.txt", "--base", "ftp://h/"} << 2 << noOutput
      << QString::fromUtf8(
             "^volterna: Adresa e lidhjes duhet të fillojë me http:// ose https://: ftp://h/") +
             helpHint;
  QTest::newRow("--base holding #")
      << QStringList{"--link", "a.txt", "--base", "http://h/#x"} << 2 << noOutput
      << QString::fromUtf8("^volterna: Adresa e lidhjes nuk mund të mbajë '#': http://h/#x") +
             helpHint;
  // The last value of a repeated option counts.
  QTest::newRow("a repeated --view")
      << QStringList{"-c", "--pdf", "--view", "grafike", "--view", "tabela", "qarku.txt"} << 2
      << noOutput
      << QString::fromUtf8(
             "^volterna: Pamje e panjohur për --view: 'tabela' \\(numerike, grafike, "
             "ekuacionet, skema\\).") +
             helpHint;
}

// The program runs with no display at all. The exit status is compared first, then both streams
// are matched against their patterns. On a failure, QVERIFY2 prints the stream that did not match.
void CommandLineTest::answersWithoutOpeningTheWindow() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);

  // No display at all: a window would make the program fail.
  const testing::ProgramRun run =
      testing::RunWithoutDisplay(QStringLiteral(VOLTERNA_PROGRAM), arguments);
  QCOMPARE(run.exitCode, status);
  const QRegularExpression::PatternOption dotAll = QRegularExpression::DotMatchesEverythingOption;
  QVERIFY2(QRegularExpression(out, dotAll).match(run.out).hasMatch(), qPrintable(run.out));
  QVERIFY2(QRegularExpression(err, dotAll).match(run.err).hasMatch(), qPrintable(run.err));
}

// The "told" column says whether the line about lost standard output must end standard error. The
// status is 1 for every run that writes to standard output, and 2 for an argument error.
void CommandLineTest::aFailedWriteToStandardOutputIsAnError_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<bool>("told");  // whether the lost output is told

  QTest::newRow("--version") << QStringList{"--version"} << 1 << true;
  QTest::newRow("--help") << QStringList{"--help"} << 1 << true;
  QTest::newRow("--calculate") << QStringList{"-c", "shembulli.txt"} << 1 << true;
  // kujdes.txt holds only a caution, so --check alone would end with status 0. The lost output is
  // what makes it 1.
  QTest::newRow("--check, a caution only") << QStringList{"--check", "kujdes.txt"} << 1 << true;
  // Each file's output begins with its name.
  QTest::newRow("--draw, two files")
      << QStringList{"--draw", "shembulli.txt", "kujdes.txt"} << 1 << true;
  // A missing file is told on standard error only. Nothing goes to standard output, so nothing is
  // lost and the line is not added.
  QTest::newRow("--check, an error already") << QStringList{"--check", "mungon.txt"} << 1 << false;
  QTest::newRow("--link") << QStringList{"--link", "shembulli.txt"} << 1 << true;
  // A wrong argument also writes only to standard error. It keeps status 2 and adds no line about
  // standard output.
  QTest::newRow("a wrong argument") << QStringList{"--llogarit"} << 2 << false;
}

// Output that a full disk or a closed pipe did not take is no success: told
// on standard error, with a failing status. A run that wrote nothing there
// ends as before.
void CommandLineTest::aFailedWriteToStandardOutputIsAnError() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(bool, told);
  // The program runs inside this folder, so the relative names shembulli.txt and kujdes.txt
  // resolve there.
  QTemporaryDir folder;
  QVERIFY(testing::WriteBytes(folder.filePath("shembulli.txt"), testing::DataFile("example.txt")));
  // The second branch line is beyond the one announced: a caution.
  QVERIFY(
      testing::WriteBytes(folder.filePath("kujdes.txt"),
                          testing::CircuitFileBytes("2", "1", {"1, 2, 2, 0, 3", "1, 2, 1, 0, 0"})));

  // Standard output goes to /dev/full, where every write fails as if the disk were full.
  const testing::ProgramRun run = testing::RunWithOutputTo(
      QStringLiteral("/dev/full"), QStringLiteral(VOLTERNA_PROGRAM), arguments, folder.path());

  QCOMPARE(run.exitCode, status);
  const QString message = QString::fromUtf8("Dalja standarde nuk mund të shkruhet.\n");
  // The message must be either the whole of standard error or its last line after a line break.
  // Checking for "\n" + message keeps a longer line that merely ends in the same words from
  // passing. When told is false, neither may hold.
  QCOMPARE(run.err.endsWith("\n" + message) || run.err == message, told);
}

// QTEST_GUILESS_MAIN starts a core application without a GUI, so the test itself needs no display
// either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
