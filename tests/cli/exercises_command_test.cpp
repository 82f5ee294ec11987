// `volterna --exercises N … FOLDER`: the real program, started with no
// display, writes an exercise sheet; the same seed gives the same bytes,
// every circuit calculates on its own as the results file beside it says,
// and the documents are read back with poppler's and qpdf's tools.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cmath>
#include <vector>

#include "support/pdf_tools.h"
#include "support/program_run.h"
#include "support/qt_files.h"

using namespace volterna;
using volterna::testing::ProgramRun;
using volterna::testing::ReadBytes;
using volterna::testing::RunWithoutDisplay;
using volterna::testing::Snapshot;

namespace {

const QString kHelpHint = QStringLiteral("\nPër ndihmë: volterna --help\n");

// The files of a sheet of `count` exercises.
QStringList SheetFiles(int count) {
  QStringList names;
  for (int k = 1; k <= count; ++k) {
    const QString number = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("ushtrimi-%1.txt").arg(number)
          << QStringLiteral("ushtrimi-%1.zgj").arg(number);
  }
  names << QStringLiteral("ushtrimet.pdf") << QStringLiteral("zgjidhjet.pdf");
  names.sort();
  return names;
}

// The circuit files' bytes of a sheet.
QByteArrayList Circuits(const QString& folder, int count) {
  QByteArrayList circuits;
  for (int k = 1; k <= count; ++k)
    circuits << ReadBytes(
        QDir(folder).filePath(QStringLiteral("ushtrimi-%1.txt").arg(k, 2, 10, QLatin1Char('0'))));
  return circuits;
}

// Each file of `folder` by its name, with its bytes.
QMap<QString, QByteArray> Files(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    files[name] = ReadBytes(QDir(folder).filePath(name));
  return files;
}

// A node's potential as the drawing labels it, as pdftotext reads it (its
// blanks may be kerned away); the reference node's alone with `value` 0.
QRegularExpression PotentialLabel(const QString& value = QStringLiteral("[-0-9.]+")) {
  return QRegularExpression(QStringLiteral("V ?= ?%1 ").arg(value));
}

// A branch line of a DC circuit file.
struct DcBranch {
  int a = 0;
  int b = 0;
  double r = 0;
  double e = 0;
  double j = 0;
};

// The potentials of a DC circuit of three nodes, node 3 grounded: the
// equations G V = S of nodes 1 and 2, each branch's conductance on the
// diagonal at its ends and negated between them, its source current
// y E + J leaving A and entering B; solved by Cramer's rule.
std::array<double, 4> ThreeNodePotentials(const std::vector<DcBranch>& branches) {
  double g[4][4] = {};
  double s[4] = {};
  for (const DcBranch& k : branches) {
    const double y = 1 / k.r;
    g[k.a][k.a] += y;
    g[k.b][k.b] += y;
    g[k.a][k.b] -= y;
    g[k.b][k.a] -= y;
    s[k.a] -= y * k.e + k.j;
    s[k.b] += y * k.e + k.j;
  }
  const double det = g[1][1] * g[2][2] - g[1][2] * g[2][1];
  return {0, (s[1] * g[2][2] - g[1][2] * s[2]) / det, (g[1][1] * s[2] - s[1] * g[2][1]) / det, 0};
}

// A value as the results tables write it: rounded to two decimals, halves
// to even, without trailing zeros or a 0 before the point; 0 unsigned.
QString TableNumber(double value) {
  QString text = QString::number(std::nearbyint(value * 100) / 100, 'f', 2);
  while (text.endsWith(QLatin1Char('0'))) text.chop(1);
  if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  text.replace(QRegularExpression(QStringLiteral("^(-?)0\\.")), QStringLiteral("\\1."));
  return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

// Makes what stands in a folder: "name" a file of the user's, "name ->
// target" a symbolic link, "name/" a folder. Whether all were made.
bool MakeEntries(const QDir& folder, const QStringList& entries) {
  for (const QString& entry : entries) {
    const QStringList link = entry.split(QStringLiteral(" -> "));
    const bool made = link.size() == 2 ? QFile::link(link[1], folder.filePath(link[0]))
                      : entry.endsWith(QLatin1Char('/'))
                          ? folder.mkpath(entry)
                          : testing::WriteBytes(folder.filePath(entry), "i perdoruesit\r\n");
    if (!made) return false;
  }
  return true;
}

}  // namespace

class ExercisesCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void sameSeedSameBytesOtherSeedOtherCircuits();
  void everyCircuitCalculatesToItsResultsFile();
  void documentsShowEachExerciseFromANewPage();
  void shortAnswersAreTheRoundedResults();
  void seedOfItsOwnIsToldAndMakesTheSheetAgain();
  void existingFilesAndLinksAreReplacedNotWrittenThrough();
  void earlierSheetRefusedOrReplaced_data();
  void earlierSheetRefusedOrReplaced();
  void noticesToldBeforeTheSheetIsWritten_data();
  void noticesToldBeforeTheSheetIsWritten();
  void folderThatCannotBeMade();
  void argumentErrors_data();
  void argumentErrors();

 private:
  // Runs the program in a folder of its own; the sheet goes into `folder` there.
  ProgramRun Run(const QStringList& arguments, const QString& folder = QStringLiteral("fleta"));
  QString Folder(const QString& name) const { return QDir(work_).filePath(name); }

  QTemporaryDir root_;
  QString work_;
  int runs_ = 0;
};

void ExercisesCommandTest::initTestCase() {
  const QString missing = testing::MissingPdfTools();
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

ProgramRun ExercisesCommandTest::Run(const QStringList& arguments, const QString& folder) {
  work_ = root_.filePath(QString::number(++runs_));
  QDir().mkpath(work_);
  return RunWithoutDisplay(VOLTERNA_EXECUTABLE, arguments + QStringList{folder}, work_);
}

// Runs with one seed give the same bytes in every file: a second apart (the
// documents carry no date), and in processes whose hash tables are seeded
// at random, which without care write the documents' fonts in either order
// (a third of the runs); another seed gives other circuits.
void ExercisesCommandTest::sameSeedSameBytesOtherSeedOtherCircuits() {
  const QStringList arguments{"--exercises", "3", "--seed", "2026", "--ac"};
  const ProgramRun first = Run(arguments);
  QCOMPARE(first.exitCode, 0);
  QCOMPARE(first.out, QString());
  QCOMPARE(first.err, QString());
  const QMap<QString, QByteArray> sheet = Files(Folder("fleta"));
  QCOMPARE(sheet.keys(), SheetFiles(3));
  QTest::qWait(1100);
  for (int again = 0; again < 6; ++again) {
    QCOMPARE(Run(arguments).exitCode, 0);
    const QMap<QString, QByteArray> files = Files(Folder("fleta"));
    QCOMPARE(files.keys(), sheet.keys());
    for (const QString& name : sheet.keys()) QVERIFY2(files[name] == sheet[name], qPrintable(name));
  }

  QCOMPARE(Run({"--exercises", "3", "--seed", "2027", "--ac"}).exitCode, 0);
  const QByteArrayList other = Circuits(Folder("fleta"), 3);
  const QByteArrayList before = {sheet["ushtrimi-01.txt"], sheet["ushtrimi-02.txt"],
                                 sheet["ushtrimi-03.txt"]};
  for (const QByteArray& circuit : other) QVERIFY(!before.contains(circuit));
}

// `volterna --calculate` on each written circuit ends with status 0 and
// writes the very results file that the sheet put beside it.
void ExercisesCommandTest::everyCircuitCalculatesToItsResultsFile() {
  QCOMPARE(Run({"--exercises", "4", "--seed", "7", "--nodes", "4-6"}).exitCode, 0);
  const QMap<QString, QByteArray> sheet = Files(Folder("fleta"));
  QStringList circuits;
  for (int k = 1; k <= 4; ++k) circuits << QStringLiteral("fleta/ushtrimi-0%1.txt").arg(k);
  const ProgramRun calculated =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, QStringList{"--calculate"} + circuits, work_);
  QCOMPARE(calculated.exitCode, 0);
  const QMap<QString, QByteArray> after = Files(Folder("fleta"));
  for (int k = 1; k <= 4; ++k) {
    const QString results = QStringLiteral("ushtrimi-0%1.zgj").arg(k);
    QVERIFY2(after[results] == sheet[results], qPrintable(results));
    // Its head is the circuit file's text, line for line.
    QVERIFY(sheet[results].startsWith(sheet[QStringLiteral("ushtrimi-0%1.txt").arg(k)]));
  }
}

// ushtrimet.pdf: an exercise a page, its task, its branches, its circuit's
// text and drawing, no results. zgjidhjet.pdf: the short answers first,
// then each exercise from a new page, with the results tables, the
// equations and their elimination step by step. Both pass qpdf's check.
void ExercisesCommandTest::documentsShowEachExerciseFromANewPage() {
  QCOMPARE(Run({"--exercises", "3", "--seed", "11"}).exitCode, 0);
  for (const char* name : {"ushtrimet.pdf", "zgjidhjet.pdf"}) {
    const QString problems = testing::QpdfProblems(QDir(Folder("fleta")).filePath(name));
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }
  const QStringList sheet = testing::PdfPageTexts(QDir(Folder("fleta")).filePath("ushtrimet.pdf"));
  QCOMPARE(sheet.size(), 3);
  for (int k = 0; k < 3; ++k) {
    QVERIFY2(sheet[k].trimmed().startsWith(QStringLiteral("Ushtrimi %1\n").arg(k + 1)),
             qPrintable(sheet[k]));
    QVERIFY(sheet[k].contains(QString::fromUtf8("Fleta e ushtrimeve me --seed 11")));
    QVERIFY(sheet[k].contains(QString::fromUtf8("Me metodën e potencialeve të nyjeve gjeni")));
    QVERIFY(sheet[k].contains(QString::fromUtf8("Njësitë: R në Ω, E në V, J në A.")));
    QVERIFY(sheet[k].contains(QString::fromUtf8("Degët e qarkut:")));
    QVERIFY(sheet[k].contains(QString::fromUtf8("numëri i nyjeve:")));
    QVERIFY(!sheet[k].contains(PotentialLabel()));
    QVERIFY(!sheet[k].contains(QStringLiteral("Rezultatet")));
  }
  const QStringList solutions =
      testing::PdfPageTexts(QDir(Folder("fleta")).filePath("zgjidhjet.pdf"));
  QVERIFY2(solutions.constFirst().trimmed().startsWith(QString::fromUtf8("Përgjigjet\n")),
           qPrintable(solutions.constFirst()));
  int exercise = 0;
  for (const QString& page : solutions) {
    if (page.trimmed().startsWith(QStringLiteral("Ushtrimi %1\n").arg(exercise + 1))) ++exercise;
  }
  QCOMPARE(exercise, 3);
  const QString all = solutions.join('\n');
  QCOMPARE(all.count(QStringLiteral("Rezultatet e llogaritjes:")), 3);
  QCOMPARE(all.count(QStringLiteral("Sistemi i ekuacioneve nyjore")), 3);
  QCOMPARE(all.count(QStringLiteral("Hapat e zgjidhjes:")), 3);
  QCOMPARE(all.count(PotentialLabel(QStringLiteral("0"))), 3);
}

// The short answers of a DC exercise of three nodes, worked here from its
// circuit file: the two node equations solved by Cramer's rule, each branch
// current I = (V(A) - V(B) + E) / R + J, rounded to two decimals with
// halves to even and written as the tables write numbers (no 0 before the
// point, no trailing zeros). Each stands on the answers page, and in the
// results file's tables.
void ExercisesCommandTest::shortAnswersAreTheRoundedResults() {
  QCOMPARE(Run({"--exercises", "1", "--seed", "8", "--nodes", "3"}).exitCode, 0);
  const QDir folder(Folder("fleta"));
  const QStringList lines =
      testing::LinesOf(QString::fromLatin1(ReadBytes(folder.filePath("ushtrimi-01.txt"))));
  QCOMPARE(lines[1], QStringLiteral("3"));
  std::vector<DcBranch> branches;
  for (const QString& line : lines.mid(6)) {
    const QStringList f = line.split(QStringLiteral(", "));
    QCOMPARE(f.size(), 5);
    branches.push_back(
        {f[0].toInt(), f[1].toInt(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()});
  }
  const std::array<double, 4> v = ThreeNodePotentials(branches);
  const QString answers = testing::PdfPageTexts(folder.filePath("zgjidhjet.pdf")).constFirst();
  const QString results = QString::fromLatin1(ReadBytes(folder.filePath("ushtrimi-01.zgj")));
  const auto answered = [&answers](const QString& answer) {
    return answers.contains(answer + QLatin1Char(' ')) || answers.contains(answer + '\n');
  };
  for (int node = 1; node <= 2; ++node) {
    const QString value = TableNumber(v[node]);
    QVERIFY2(answered(QStringLiteral("V%1 = %2").arg(node).arg(value)), qPrintable(answers));
    QVERIFY(results.contains(QRegularExpression(
        QStringLiteral("\r\n +%1 +%2 +\r\n").arg(node).arg(QRegularExpression::escape(value)))));
  }
  for (std::size_t k = 0; k < branches.size(); ++k) {
    const DcBranch& b = branches[k];
    const QString value = TableNumber((v[b.a] - v[b.b] + b.e) / b.r + b.j);
    const QString answer = QStringLiteral("I%1 = %2").arg(k + 1).arg(value);
    QVERIFY2(answered(answer), qPrintable(answer + answers));
    QVERIFY2(
        results.contains(QRegularExpression(QStringLiteral("\r\n +%1 - %2 +\\S+ +\\S+ +%3 \r\n")
                                                .arg(b.a)
                                                .arg(b.b)
                                                .arg(QRegularExpression::escape(value)))),
        qPrintable(answer));
  }
}

// Without --seed the program tells the seed it took; given back, it makes
// the same sheet.
void ExercisesCommandTest::seedOfItsOwnIsToldAndMakesTheSheetAgain() {
  const ProgramRun run = Run({"--exercises", "2"});
  QCOMPARE(run.exitCode, 0);
  const QRegularExpressionMatch told =
      QRegularExpression(
          QString::fromUtf8(
              "^Ushtrimet u bënë me --seed ([0-9]+); e njëjta farë i bën përsëri.\n$"))
          .match(run.out);
  QVERIFY2(told.hasMatch(), qPrintable(run.out));
  const QMap<QString, QByteArray> sheet = Files(Folder("fleta"));
  QCOMPARE(Run({"--exercises", "2", "--seed", told.captured(1)}).exitCode, 0);
  QVERIFY(Files(Folder("fleta")) == sheet);
}

// With --replace, a file of a sheet's name is replaced whole; a symbolic
// link there is removed and the file written in its place, what it points to
// left as it was.
void ExercisesCommandTest::existingFilesAndLinksAreReplacedNotWrittenThrough() {
  work_ = root_.filePath(QString::number(++runs_));
  const QDir folder(QDir(work_).filePath("fleta"));
  QDir().mkpath(folder.path());
  const QString outside = QDir(work_).filePath("jashte.txt");
  QVERIFY(testing::WriteBytes(outside, "mos me prek\r\n"));
  QVERIFY(QFile::link(outside, folder.filePath("ushtrimi-01.txt")));
  QVERIFY(testing::WriteBytes(folder.filePath("zgjidhjet.pdf"), QByteArray(100000, 'x')));
  const ProgramRun run = RunWithoutDisplay(
      VOLTERNA_EXECUTABLE, {"--exercises", "1", "--seed", "3", "--replace", "fleta"}, work_);
  QCOMPARE(run.exitCode, 0);
  QCOMPARE(ReadBytes(outside), QByteArray("mos me prek\r\n"));
  QVERIFY(!QFileInfo(folder.filePath("ushtrimi-01.txt")).isSymLink());
  QVERIFY(ReadBytes(folder.filePath("ushtrimi-01.txt")).startsWith("num\xEBri i nyjeve:\r\n"));
  QVERIFY(ReadBytes(folder.filePath("zgjidhjet.pdf")).startsWith("%PDF-"));
  QVERIFY(ReadBytes(folder.filePath("zgjidhjet.pdf")).endsWith("%%EOF\n"));
}

void ExercisesCommandTest::earlierSheetRefusedOrReplaced_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<bool>("replace");
  // The sentence on standard error, its path in the folder as given ("%1"),
  // or empty when the sheet is written.
  QTest::addColumn<QString>("told");
  QTest::addColumn<QString>("path");
  // The user's entries still there afterwards (beside the new sheet when it
  // was written).
  QTest::addColumn<QStringList>("kept");

  const QString inTheWay = QString::fromUtf8(
      "Skedari ekziston tashmë: %1. Fleta nuk shkruhet mbi një fletë të mëparshme; me "
      "--replace ajo fshihet më parë (ushtrimi-NN.txt, ushtrimi-NN.zgj, ushtrimet.pdf, "
      "zgjidhjet.pdf).\n");
  const QStringList earlierFive = SheetFiles(5);
  const QStringList others{"qarku.txt", "ushtrimi-shenime.txt", "ushtrimi-1.txt",
                           "ushtrimi-100.txt", "ushtrimet.txt"};
  QTest::newRow("a circuit of the user's own at a sheet's name")
      << QStringList{"ushtrimi-01.txt"} << false << inTheWay << "fleta/ushtrimi-01.txt"
      << QStringList{"ushtrimi-01.txt"};
  QTest::newRow("an earlier, longer sheet")
      << earlierFive << false << inTheWay << "fleta/ushtrimi-01.txt" << earlierFive;
  QTest::newRow("a stale exercise beyond the new ones")
      << QStringList{"ushtrimi-07.txt"} << false << inTheWay << "fleta/ushtrimi-07.txt"
      << QStringList{"ushtrimi-07.txt"};
  QTest::newRow("the solutions alone") << QStringList{"zgjidhjet.pdf"} << false << inTheWay
                                       << "fleta/zgjidhjet.pdf" << QStringList{"zgjidhjet.pdf"};
  QTest::newRow("a dangling link")
      << QStringList{"ushtrimi-02.zgj -> gone.txt"} << false << inTheWay << "fleta/ushtrimi-02.zgj"
      << QStringList{"ushtrimi-02.zgj"};
  QTest::newRow("other files are in nobody's way")
      << others << false << QString() << QString() << others;
  QTest::newRow("replace removes the earlier sheet and nothing else")
      << earlierFive + others << true << QString() << QString() << others;
  QTest::newRow("replace removes a link, not what it points to")
      << QStringList{"ushtrimi-04.txt -> ../jashte.txt"} << true << QString() << QString()
      << QStringList{};
  QTest::newRow("replace cannot remove a folder")
      << QStringList{"ushtrimi-03.txt/"} << true
      << QString::fromUtf8("Skedari nuk mund të fshihet: %1 (") << "fleta/ushtrimi-03.txt"
      << QStringList{"ushtrimi-03.txt/"};
}

// A sheet never overwrites a file at a name it writes, nor leaves an
// earlier sheet's files beside its own: it refuses, status 1 and nothing
// written, naming the first file in the way; with --replace it removes the
// earlier sheet first, and only that.
void ExercisesCommandTest::earlierSheetRefusedOrReplaced() {
  QFETCH(QStringList, before);
  QFETCH(bool, replace);
  QFETCH(QString, told);
  QFETCH(QString, path);
  QFETCH(QStringList, kept);
  work_ = root_.filePath(QString::number(++runs_));
  const QDir folder(QDir(work_).filePath("fleta"));
  QVERIFY(folder.mkpath("."));
  QVERIFY(testing::WriteBytes(QDir(work_).filePath("jashte.txt"), "mos me prek\r\n"));
  QVERIFY(MakeEntries(folder, before));
  const QMap<QString, QByteArray> snapshot = Snapshot(work_);
  QStringList arguments{"--exercises", "2", "--seed", "3", "fleta"};
  if (replace) arguments.prepend("--replace");
  const ProgramRun run = RunWithoutDisplay(VOLTERNA_EXECUTABLE, arguments, work_);
  QCOMPARE(run.out, QString());
  if (!told.isEmpty()) {
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(told.arg(path)), qPrintable(run.err));
    if (!replace) QCOMPARE(Snapshot(work_), snapshot);
    return;
  }
  QCOMPARE(run.exitCode, 0);
  QCOMPARE(run.err, QString());
  QStringList expected = SheetFiles(2);
  for (const QString& entry : kept) expected << entry.split(QStringLiteral(" -> ")).constFirst();
  for (QString& name : expected) name.remove(QLatin1Char('/'));
  expected.sort();
  QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
           expected);
  for (const QString& entry : kept) {
    if (!entry.contains(QLatin1Char('/')))
      QCOMPARE(ReadBytes(folder.filePath(entry)), QByteArray("i perdoruesit\r\n"));
  }
  QCOMPARE(ReadBytes(QDir(work_).filePath("jashte.txt")), QByteArray("mos me prek\r\n"));
}

void ExercisesCommandTest::noticesToldBeforeTheSheetIsWritten_data() {
  QTest::addColumn<QStringList>("arguments");
  // The notice, a pattern whose groups are the documents' pages; empty: none.
  QTest::addColumn<QString>("notice");
  const QString large = QString::fromUtf8(
      "^Fleta është e madhe: 31 ushtrime; ushtrimet.pdf do të ketë ([0-9]+) faqe dhe "
      "zgjidhjet.pdf ([0-9]+) faqe.\n$");
  QTest::newRow("30 exercises, few pages")
      << QStringList{"--exercises", "30", "--nodes", "2"} << QString();
  QTest::newRow("31 exercises") << QStringList{"--exercises", "31", "--nodes", "2"} << large;
  // Five nodes take 5 to 9 branches, three nodes 3 to 5.
  QTest::newRow("branches narrowed by the nodes")
      << QStringList{"--exercises", "2", "--nodes", "3-5", "--branches", "4-9"}
      << QString::fromUtf8(
             "^Një qark me n nyje ka nga n deri 2n − 1 degë: --branches 4-9 ngushtohet brenda "
             "këtyre kufijve për çdo qark.\n$");
  QTest::newRow("branches that every circuit takes whole")
      << QStringList{"--exercises", "2", "--nodes", "3-5", "--branches", "5"} << QString();
}

// Over 30 exercises (or 1 000 pages) the sheet tells on standard error how
// many pages each document will have, before it writes them, the figures
// the documents' own; a range of branches that the node counts narrow is
// told too. Notices, not refusals: the sheet is written.
void ExercisesCommandTest::noticesToldBeforeTheSheetIsWritten() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, notice);
  const ProgramRun run = Run(arguments + QStringList{"--seed", "5"});
  QCOMPARE(run.exitCode, 0);
  if (notice.isEmpty()) {
    QCOMPARE(run.err, QString());
    return;
  }
  const QRegularExpressionMatch told = QRegularExpression(notice).match(run.err);
  QVERIFY2(told.hasMatch(), qPrintable(run.err));
  const QDir folder(Folder("fleta"));
  int group = 0;
  for (const char* name : {"ushtrimet.pdf", "zgjidhjet.pdf"}) {
    if (++group > told.lastCapturedIndex()) break;
    QCOMPARE(told.captured(group).toInt(), testing::PdfPageTexts(folder.filePath(name)).size());
  }
}

// A file where the folder should be: told, status 1, nothing written.
void ExercisesCommandTest::folderThatCannotBeMade() {
  work_ = root_.filePath(QString::number(++runs_));
  QDir().mkpath(work_);
  QVERIFY(testing::WriteBytes(QDir(work_).filePath("fleta"), "skedar\n"));
  const ProgramRun run =
      RunWithoutDisplay(VOLTERNA_EXECUTABLE, {"--exercises", "1", "--seed", "3", "fleta"}, work_);
  QCOMPARE(run.exitCode, 1);
  QCOMPARE(run.err, QString::fromUtf8("Dosja nuk mund të krijohet: fleta\n"));
  QCOMPARE(Files(work_).keys(), QStringList{"fleta"});
}

void ExercisesCommandTest::argumentErrors_data() {
  QTest::addColumn<QStringList>("arguments");  // the folder "fleta" follows
  QTest::addColumn<QString>("error");

  const auto row = [](const char* name, const QStringList& arguments, const char* error) {
    QTest::newRow(name) << arguments << QString::fromUtf8(error);
  };
  row("no count", {"--exercises", "0"},
      "--exercises pret numrin e ushtrimeve, nga 1 deri 99: '0'.");
  row("too many", {"--exercises", "100"},
      "--exercises pret numrin e ushtrimeve, nga 1 deri 99: '100'.");
  row("count not a number", {"--exercises", "3a"},
      "--exercises pret numrin e ushtrimeve, nga 1 deri 99: '3a'.");
  row("nodes below 2", {"--exercises", "2", "--nodes", "1-4"},
      "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '1-4'.");
  row("nodes above 20", {"--exercises", "2", "--nodes", "21"},
      "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '21'.");
  row("nodes the wrong way round", {"--exercises", "2", "--nodes", "5-3"},
      "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '5-3'.");
  row("nodes with three ends", {"--exercises", "2", "--nodes", "3-4-5"},
      "--nodes pret A-B ose A, numra të plotë nga 2 deri 20, me A jo më të madh se B: '3-4-5'.");
  row("branches above 30", {"--exercises", "2", "--branches", "5-31"},
      "--branches pret C-D ose C, numra të plotë nga 1 deri 30, me C jo më të madh se D: '5-31'.");
  // The default nodes go up to 5: five branches at least make a loop of them.
  row("branches fewer than the most nodes take", {"--exercises", "2", "--branches", "3-4"},
      "--branches: një qark me 5 nyje ka të paktën 5 degë.");
  row("branches fewer than the nodes given take",
      {"--exercises", "2", "--nodes", "8", "--branches", "6-7"},
      "--branches: një qark me 8 nyje ka të paktën 8 degë.");
  // Two nodes take 2 or 3 branches side by side: 30 would be a row of
  // parallel branches around one unknown.
  row("branches more than the fewest nodes take",
      {"--exercises", "2", "--nodes", "2", "--branches", "30"},
      "--branches: një qark me 2 nyje ka të shumtën 3 degë.");
  row("branches more than the default fewest nodes take", {"--exercises", "2", "--branches", "6-9"},
      "--branches: një qark me 3 nyje ka të shumtën 5 degë.");
  row("both kinds", {"--exercises", "2", "--dc", "--ac"}, "Zgjidhni njërën: --dc ose --ac.");
  row("negative seed", {"--exercises", "2", "--seed", "-1"},
      "--seed pret një numër të plotë nga 0 deri 18446744073709551615: '-1'.");
  row("seed beyond 64 bits", {"--exercises", "2", "--seed", "18446744073709551616"},
      "--seed pret një numër të plotë nga 0 deri 18446744073709551615: "
      "'18446744073709551616'.");
  row("seed with a letter", {"--exercises", "2", "--seed", "12x"},
      "--seed pret një numër të plotë nga 0 deri 18446744073709551615: '12x'.");
  row("nodes without --exercises", {"--nodes", "3-4", "--calculate"},
      "--nodes vlen vetëm bashkë me --exercises.");
  row("--ac without --exercises", {"--ac", "--check"}, "--ac vlen vetëm bashkë me --exercises.");
  row("--exercises beside --calculate", {"--exercises", "2", "--calculate"},
      "Zgjidhni njërën: --calculate ose --exercises.");
  row("--pdf beside --exercises", {"--exercises", "2", "--pdf"},
      "--pdf vlen vetëm bashkë me --calculate.");
  row("two folders", {"--exercises", "2", "tjeter"}, "Jepni një dosje për --exercises.");
  row("--replace without --exercises", {"--replace", "--calculate"},
      "--replace vlen vetëm bashkë me --exercises.");
  // The folder is taken for the count.
  row("count missing", {"--exercises"}, "Jepni një dosje për --exercises.");
}

// Status 2, one line on standard error with the hint at --help, and nothing
// written.
void ExercisesCommandTest::argumentErrors() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, error);
  const ProgramRun run = Run(arguments);
  QCOMPARE(run.exitCode, 2);
  QCOMPARE(run.out, QString());
  QCOMPARE(run.err, QStringLiteral("volterna: ") + error + kHelpHint);
  QVERIFY(Snapshot(work_).isEmpty());
}

QTEST_GUILESS_MAIN(ExercisesCommandTest)
#include "exercises_command_test.moc"
