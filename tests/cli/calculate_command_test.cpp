// `volterna --calculate FILE…`: the real program, started with no display,
// calculates circuit files as the window does.

#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/entry_at_name.h"
#include "support/program_run.h"
#include "support/test_circuits.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::CircuitFileBytes;
using volterna::testing::DataFile;
using volterna::testing::ProgramRun;
using volterna::testing::ReadBytes;
using volterna::testing::RunWithoutDisplay;

namespace {

// Every entry below `folder`, to show that nothing was written: the only
// files there are the circuits, which nothing writes to, and a FIFO, which
// a snapshot of the files' bytes would wait on.
QStringList Entries(const QString& folder) {
  QStringList entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << it.next();
  entries.sort();
  return entries;
}

// A results file's text as a terminal shows it: Windows-1252 decoded (the
// files here hold no byte of 0x81 to 0x9F), every CR LF a line feed.
QString AsText(const QByteArray& resultsFile) {
  QString text;
  for (const char c : resultsFile) {
    text += static_cast<uchar>(c) == 0x80 ? QChar(0x20AC) : QChar(static_cast<uchar>(c));
  }
  return text.replace("\r\n", "\n");
}

const QByteArray kDivider = CircuitFileBytes("2", "2", {"1, 2, 2, 0, 3", "1, 2, 1, 0, 0"});
const QByteArray kShort = CircuitFileBytes("2", "2", {"1, 2, 2, 0, 3"});
// Node 1 is joined to nothing.
const QByteArray kSingular = CircuitFileBytes("3", "1", {"2, 3, 1, 0, 0"});
const QByteArray kOverCapacity = CircuitFileBytes("21", "1", {"1, 21, 1, 0, 0"});
// Nodes 1, 2 and 3 in a loop with no path of branches to node 5.
const QByteArray kUnconnectedLoop = CircuitFileBytes(
    "5", "4", {"1, 2, 3, 10, 0", "2, 3, 7, 0, 0", "3, 1, 11, 0, 0", "4, 5, 10, 20, 0"});

// A message as the terminal shows it: its line breaks as line feeds, one
// more at its end.
QString OnTerminal(const std::string& message) {
  return QString::fromStdString(message).replace(QLatin1Char('\r'), QLatin1Char('\n')) +
         QLatin1Char('\n');
}

const QString kSolveFailed = OnTerminal(testing::kSolveFailureMessage);

QString Success(const QString& resultsPath) {
  return OnTerminal(testing::SuccessMessage(resultsPath.toStdString()));
}

QString ReadFailed(const QString& circuitPath) {
  return OnTerminal(testing::ReadFailureMessage(circuitPath.toStdString()));
}

}  // namespace

class CalculateCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsFileIsTheWindows_data();
  void resultsFileIsTheWindows();
  void folderOfCircuits_data();
  void folderOfCircuits();
  void onlyRegularTxtFilesAreCalculated_data();
  void onlyRegularTxtFilesAreCalculated();
  void writtenFilesReplaceLinksAndRefuseOtherEntries_data();
  void writtenFilesReplaceLinksAndRefuseOtherEntries();
};

void CalculateCommandTest::resultsFileIsTheWindows_data() {
  QTest::addColumn<QByteArray>("circuit");
  QTest::addColumn<bool>("isExample");

  QTest::newRow("example") << DataFile("example.txt") << true;
  // Line ends of every kind, none at the end, a tab, a non-breaking space,
  // a euro sign and an empty line: the results file opens with the text as
  // the window holds it after loading.
  QTest::newRow("odd text") << QByteArray(
                                   "num\xEBri i nyjeve:\n2\r3:\r1\r\n\r\n"
                                   "NyjaA,\tNyjaB\xA0\x80\r\n1, 2, 2, 0, 3")
                            << false;
}

void CalculateCommandTest::resultsFileIsTheWindows() {
  QFETCH(QByteArray, circuit);
  QFETCH(bool, isExample);

  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", circuit);
  w.Calculate();
  const QString resultsPath = w.InFolder("qarku.zgj");
  const QByteArray fromWindow = ReadBytes(resultsPath);
  QCOMPARE(w.MessageTexts().size(), 1);
  if (isExample) {
    QCOMPARE(fromWindow, DataFile("example.zgj"));
  }
  QVERIFY(QFile::remove(resultsPath));

  const ProgramRun run =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--calculate", "qarku.txt"}, w.folder);

  QCOMPARE(run.exitCode, 0);
  QCOMPARE(ReadBytes(resultsPath), fromWindow);
  QCOMPARE(run.out, AsText(fromWindow));
  QCOMPARE(run.err, Success(resultsPath));
}

void CalculateCommandTest::folderOfCircuits_data() {
  QTest::addColumn<QStringList>("names");  // the files given, in this order
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("messages");  // "<folder>" stands for the folder's path
  QTest::addColumn<QStringList>("written");

  QTest::newRow("all good") << QStringList{"a.txt", "shembulli.txt"} << 0
                            << Success("<folder>/a.zgj") + Success("<folder>/shembulli.zgj")
                            << QStringList{"a.txt", "shembulli.txt"};
  QTest::newRow("good and bad")
      << QStringList{"a.txt",       "b-short.txt",   "c-singular.txt", "d-large.txt",
                     "e-taken.txt", "f-missing.txt", "shembulli.txt"}
      << 1
      << Success("<folder>/a.zgj") + ReadFailed("<folder>/b-short.txt") + kSolveFailed +
             QString::fromUtf8("Versioni është i kufizuar deri 20 nyje dhe 30 degë\n") +
             kSolveFailed +
             QString::fromUtf8(
                 "Skedari i rezultateve nuk mund të shkruhet: <folder>/e-taken.zgj\n") +
             QString::fromUtf8("Skedari nuk ekziston: f-missing.txt\n") +
             Success("<folder>/shembulli.zgj")
      << QStringList{"a.txt", "shembulli.txt"};
  QTest::newRow("one bad file") << QStringList{"c-singular.txt"} << 1 << kSolveFailed
                                << QStringList{};
  QTest::newRow("a loop without a path to node N")
      << QStringList{"g-loop.txt"} << 1 << kSolveFailed << QStringList{};
}

void CalculateCommandTest::folderOfCircuits() {
  QFETCH(QStringList, names);
  QFETCH(int, exitCode);
  QFETCH(QString, messages);
  QFETCH(QStringList, written);

  QTemporaryDir root;
  const QString folder = root.path();
  const QList<QPair<QString, QByteArray>> circuits = {{"a.txt", kDivider},
                                                      {"b-short.txt", kShort},
                                                      {"c-singular.txt", kSingular},
                                                      {"d-large.txt", kOverCapacity},
                                                      {"e-taken.txt", kDivider},
                                                      {"shembulli.txt", DataFile("example.txt")},
                                                      {"g-loop.txt", kUnconnectedLoop}};
  for (const auto& [name, bytes] : circuits) {
    QFile file(folder + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }
  // A folder stands where this circuit's results file would go.
  QVERIFY(QDir(folder).mkdir("e-taken.zgj"));

  const ProgramRun run = RunWithoutDisplay(VOLTERNA_EXECUTABLE, QStringList{"-c"} + names, folder);

  QCOMPARE(run.exitCode, exitCode);
  QCOMPARE(run.err, QString(messages).replace("<folder>", folder));
  // Standard output: each file named, then its results file's text.
  QString out;
  for (const QString& name : names) {
    if (names.size() > 1) out += "==> " + name + " <==\n";
    if (written.contains(name)) {
      const QString results = QString(name).replace(".txt", ".zgj");
      out += AsText(ReadBytes(folder + "/" + results));
    }
  }
  QCOMPARE(run.out, out);
  for (const QString& name :
       QStringList{"b-short", "c-singular", "d-large", "f-missing", "g-loop"}) {
    QVERIFY2(!QFileInfo::exists(folder + "/" + name + ".zgj"), qPrintable(name));
  }
}

void CalculateCommandTest::onlyRegularTxtFilesAreCalculated_data() {
  QTest::addColumn<QString>("given");    // as typed, in the folder "dosja"
  QTest::addColumn<QString>("message");  // empty: calculated

  const QString notCircuit = QString::fromUtf8("Nuk është skedar qarku (.txt): ");
  QTest::newRow("folder") << "qarqe.txt" << notCircuit + "qarqe.txt";
  // Opened, a FIFO would keep the program waiting for a writer.
  QTest::newRow("FIFO") << "fifo.txt" << notCircuit + "fifo.txt";
  QTest::newRow("standard input") << "/dev/stdin" << notCircuit + "/dev/stdin";
  QTest::newRow("link to standard input") << "stdin.txt" << notCircuit + "stdin.txt";
  QTest::newRow("link to a device") << "null.txt" << notCircuit + "null.txt";
  QTest::newRow("missing file") << "mungon.txt"
                                << QString::fromUtf8("Skedari nuk ekziston: ") + "mungon.txt";
  // A short name without ".txt": its results path would climb out of the
  // folder ("../s.zgj").
  QTest::newRow("no .txt") << "qs" << notCircuit + "qs";
  QTest::newRow(".txt in capitals") << "QARKU.TXT" << QString();
}

void CalculateCommandTest::onlyRegularTxtFilesAreCalculated() {
  QFETCH(QString, given);
  QFETCH(QString, message);

  QTemporaryDir root;
  const QString folder = root.path() + "/dosja";
  QVERIFY(QDir(root.path()).mkdir("dosja"));
  for (const char* name : {"qs", "QARKU.TXT"}) {
    QFile file(folder + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(kDivider), kDivider.size());
  }
  QVERIFY(QDir(folder).mkdir("qarqe.txt"));
  QCOMPARE(mkfifo(QFile::encodeName(folder + "/fifo.txt").constData(), 0600), 0);
  QVERIFY(QFile::link("/dev/stdin", folder + "/stdin.txt"));
  QVERIFY(QFile::link("/dev/null", folder + "/null.txt"));
  const QStringList before = Entries(root.path());

  // Should it open the FIFO, or read standard input (a pipe that stays
  // open), the program would wait; it is killed after the run's time limit.
  QElapsedTimer clock;
  clock.start();
  const ProgramRun run = RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--calculate", given}, folder);
  qInfo("answered in %lld ms", static_cast<long long>(clock.elapsed()));

  if (message.isEmpty()) {
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, Success(folder + "/QARKU.zgj"));
    QVERIFY(QFileInfo(folder + "/QARKU.zgj").isFile());
    return;
  }
  QCOMPARE(run.exitCode, 1);
  QCOMPARE(run.err, message + "\n");
  QCOMPARE(run.out, QString());
  QCOMPARE(Entries(root.path()), before);
  QVERIFY(!QFileInfo::exists("/dev/s.zgj"));
}

void CalculateCommandTest::writtenFilesReplaceLinksAndRefuseOtherEntries_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("name");           // of the file written
  QTest::addColumn<QByteArray>("begins");      // what the file written begins with
  QTest::addColumn<QString>("refused");        // the message, "<path>" and "<reason>" filled in
  QTest::addColumn<QStringList>("alongside");  // other files the arguments write
  QTest::addColumn<testing::EntryKind>("kind");

  const QString results = QString::fromUtf8("Skedari i rezultateve nuk mund të shkruhet: <path>");
  const QString pdf = QString::fromUtf8("Skedari PDF nuk mund të shkruhet: <path> (<reason>)");
  const QString svg = QString::fromUtf8("Skema nuk u ruajt në skedarin <path>\n<reason>");
  for (const testing::EntryKind kind : testing::EntryKinds()) {
    const QByteArray entry = testing::NameOf(kind).toUtf8();
    QTest::newRow("results file, " + entry)
        << QStringList{"-c", "shembulli.txt"} << "shembulli.zgj" << DataFile("example.zgj")
        << results << QStringList() << kind;
    QTest::newRow("PDF, " + entry)
        << QStringList{"-c", "--pdf", "shembulli.txt"} << "shembulli.pdf" << QByteArray("%PDF-")
        << pdf << QStringList{"shembulli.zgj"} << kind;
    QTest::newRow("SVG, " + entry) << QStringList{"--draw", "shembulli.txt"} << "shembulli.svg"
                                   << QByteArray("<?xml") << svg << QStringList() << kind;
  }
}

// A link at the name is replaced by the new file, what it points to left as
// it was (a FIFO never opened, so nothing waits); a name that is no file is
// refused, told on standard error with a failing exit status, and nothing
// is written in its place.
void CalculateCommandTest::writtenFilesReplaceLinksAndRefuseOtherEntries() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, name);
  QFETCH(QByteArray, begins);
  QFETCH(QString, refused);
  QFETCH(QStringList, alongside);
  QFETCH(testing::EntryKind, kind);
  QTemporaryDir root;
  const QString folder = root.filePath("qarqet");
  QVERIFY(QDir().mkdir(folder) && QDir().mkdir(root.filePath("jashte")));
  QVERIFY(testing::WriteBytes(folder + "/shembulli.txt", DataFile("example.txt")));
  const QString path = folder + "/" + name;
  const testing::EntryAtName entry(kind, path, root.filePath("jashte"));
  QVERIFY(entry.Placed());
  QStringList expected = Entries(folder);
  for (const QString& other : alongside) expected << folder + "/" + other;
  expected.sort();

  const ProgramRun run = RunWithoutDisplay(VOLTERNA_EXECUTABLE, arguments, folder);

  QVERIFY(entry.Untouched());
  if (entry.Replaceable()) {
    QCOMPARE(run.exitCode, 0);
    QVERIFY(entry.NowARegularFile());
    QVERIFY(ReadBytes(path).startsWith(begins));
    return;
  }
  QCOMPARE(run.exitCode, 1);
  const QString told =
      QString(refused).replace("<path>", path).replace("<reason>", entry.Refusal());
  QVERIFY2(("\n" + run.err).contains("\n" + told + "\n"), qPrintable(run.err));
  QCOMPARE(Entries(folder), expected);
}

QTEST_MAIN(CalculateCommandTest)
#include "calculate_command_test.moc"
