// "Llogarit qarkun" on the real window: from typing a circuit to its results
// on the window and in the results file, and every way a run can end early.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/test_circuits.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"
#include "widgets/window_scroll_bars.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::CircuitFileBytes;
using volterna::testing::DataFile;
using volterna::testing::Message;
using volterna::testing::ReadBytes;
using volterna::testing::TableLines;

namespace {

const QString kSolveFailed = Message(testing::kSolveFailureMessage);

QString Success(const QString& resultsPath) {
  return Message(testing::SuccessMessage(resultsPath.toStdString()));
}

// Node 2 is the reference. Branch 1: R = 2 with a current source of 3;
// branch 2: R = 1. Node 1: 0.5 V + 3 + V = 0, so V = -2; the impedance
// currents are -1 and -2, the branch currents 2 and -2.
const QByteArray kDcCircuit = CircuitFileBytes("2", "2", {"1, 2, 2, 0, 3", "1, 2, 1, 0, 0"});

// Its results file, laid out by hand from the print rules: number items
// carry a sign place and a trailing blank, tabs fill with blanks, a DC node
// line ends at column 39 and every DC branch is followed by 79 blanks.
QByteArray DcResultsFile() {
  const auto blanks = [](int count) { return QByteArray(count, ' '); };
  const QByteArray separator = QByteArray(190, '-') + "\r\n";
  return kDcCircuit + "\r\n" +  // the field's text as a load leaves it
         "Rezultatet e llogaritjes:\r\n\r\n" + blanks(9) +
         "Nyja            Potenciali i nyjes \r\n" + separator + blanks(9) + " 1 " + blanks(7) +
         "-2 " + blanks(17) + "\r\n" + blanks(9) + " 2 " + blanks(7) + " 0 " + blanks(17) + "\r\n" +
         separator + "\r\n" + blanks(9) + "dega" + blanks(6) + "Tensioni i deges" + blanks(14) +
         "Rryma ne Z" + blanks(20) + "rryma e deges\r\n" + separator + blanks(9) + " 1 - 2 " +
         blanks(3) + "-2 " + blanks(27) + "-1 " + blanks(27) + " 2 \r\n" + blanks(79) + "\r\n" +
         blanks(9) + " 1 - 2 " + blanks(3) + "-2 " + blanks(27) + "-2 " + blanks(27) + "-2 \r\n" +
         blanks(79) + "\r\n";
}

bool Hidden(const CalculationWindow& w, const char* name) { return w.Find(name)->isHidden(); }

}  // namespace

class Form1CalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void typedExampleIsSavedCalculatedAndReported();
  void runEndsEarly_data();
  void runEndsEarly();
  void noCurrentFileIsNeverReadFromTheWorkingFolder();
  void refusedClickLeavesTheNextCalculationUntouched();
  void dcCircuitAfterAnAcOneIsReportedAsDc();
  void resultsFileOpensWithTheFieldAsItStands();
  void longCircuitNamesGetTheirResults_data();
  void longCircuitNamesGetTheirResults();
  void pastedMinusSignKeepsItsSign();
  void windowScrollsToTheLastLineOfAFullCapacityReport();
  void readFailureSelectsTheLineWhereReadingStopped_data();
  void readFailureSelectsTheLineWhereReadingStopped();
};

void Form1CalculationTest::typedExampleIsSavedCalculatedAndReported() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  const QByteArray circuit = DataFile("example.txt");
  QStringList lines = QString::fromLatin1(circuit).split("\r\n");
  QCOMPARE(lines.takeLast(), QString());
  QCOMPARE(lines.size(), 14);

  w.TypeCircuit(lines);
  QCOMPARE(w.Find<QPlainTextEdit>("TxtInerFile")->toPlainText(), lines.join('\n'));
  w.SaveAs("shembulli");
  QCOMPARE(ReadBytes(w.InFolder("shembulli.txt")), circuit);
  QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), w.InFolder("shembulli.txt"));

  w.Calculate();

  const QString resultsPath = w.InFolder("shembulli.zgj");
  QCOMPARE(w.MessageTexts(), QStringList{Success(resultsPath)});
  QCOMPARE(w.messages.Shown().front().icon, MessageBoxIcon::None);
  const QByteArray expected = DataFile("example.zgj");
  QCOMPARE(ReadBytes(resultsPath), expected);
  // The window shows the file's tables, column for column, below 16 empty lines.
  QCOMPARE(w.PrintedLines(), QStringList(16, QString()) + TableLines(expected));
  for (const PrintSurface::PrintedText& printed : w.form.findChild<PrintSurface*>()->Texts()) {
    QCOMPARE(printed.font, w.form.font());
    QCOMPARE(printed.colour, QColor(128, 128, 255));
  }
  for (const char* name : {"LblSqarime", "ImgRastetEdeges", "img_DegetAnormale", "Pic"}) {
    QVERIFY2(Hidden(w, name), name);
  }
}

enum class PrintedText { Kept, Cleared, DcTables };
Q_DECLARE_METATYPE(PrintedText)

void Form1CalculationTest::runEndsEarly_data() {
  QTest::addColumn<QByteArray>("circuit");  // empty: no file chosen
  QTest::addColumn<bool>("exampleOnShow");
  QTest::addColumn<bool>("resultsPathTaken");
  QTest::addColumn<QStringList>("messages");
  QTest::addColumn<int>("warningMessage");  // index of the one with the icon, or -1
  QTest::addColumn<PrintedText>("printed");
  QTest::addColumn<bool>("closingStepsRan");

  QTest::newRow("example on show")
      << kDcCircuit << true << false
      << QStringList{QString::fromUtf8("Nëse doni të llogarisni qarkun e shembullit,\r"
                                       "të dhënat e tij duhet ti shkruani në fushën jeshile! \r\r"
                                       "(Kliko mbi butonin [X] para llogaritjes)")}
      << -1 << PrintedText::Kept << false;
  QTest::newRow("no file chosen") << QByteArray() << false << false
                                  << QStringList{QString::fromUtf8(
                                         "GABIM në strukturen e të dhënave në skedarin File Name")}
                                  << 0 << PrintedText::Cleared << false;
  QTest::newRow("over capacity")
      << CircuitFileBytes("21", "1", {"1, 21, 1, 0, 0"}) << false << false
      << QStringList{QString::fromUtf8("Versioni është i kufizuar deri 20 nyje dhe 30 degë"),
                     kSolveFailed}
      << -1 << PrintedText::Kept << false;
  // Node 1 is joined to nothing: its row of the system is all zeros.
  QTest::newRow("singular system")
      << CircuitFileBytes("3", "1", {"2, 3, 1, 0, 0"}) << false << false
      << QStringList{kSolveFailed} << -1 << PrintedText::Kept << false;
  // A folder of that name stands where the results file would go.
  QTest::newRow("results file cannot be written")
      << kDcCircuit << false << true
      << QStringList{QString::fromUtf8("Skedari i rezultateve nuk mund të shkruhet: <path>")} << -1
      << PrintedText::DcTables << true;
}

void Form1CalculationTest::runEndsEarly() {
  QFETCH(QByteArray, circuit);
  QFETCH(bool, exampleOnShow);
  QFETCH(bool, resultsPathTaken);
  QFETCH(QStringList, messages);
  QFETCH(int, warningMessage);
  QFETCH(PrintedText, printed);
  QFETCH(bool, closingStepsRan);

  CalculationWindow w;
  QVERIFY(w.Ready());
  if (!circuit.isEmpty()) w.Load("qarku.txt", circuit);
  const QString resultsPath = w.InFolder("qarku.zgj");
  if (resultsPathTaken) QVERIFY(QDir(w.folder).mkdir("qarku.zgj"));
  messages.replaceInStrings("<path>", resultsPath);
  // What an earlier calculation would have left on show.
  auto* surface = w.form.findChild<PrintSurface*>();
  surface->Print("earlier results");
  for (const char* name : {"img_DegetAnormale", "Pic"}) w.Find(name)->show();
  if (exampleOnShow) w.Find("PicShembulli")->show();

  w.Calculate();

  QCOMPARE(w.MessageTexts(), messages);
  for (int i = 0; i < messages.size(); ++i) {
    QCOMPARE(w.messages.Shown()[i].icon,
             i == warningMessage ? MessageBoxIcon::Warning : MessageBoxIcon::None);
  }
  QVERIFY(!QFileInfo(resultsPath).isFile());
  switch (printed) {
    case PrintedText::Kept:
      QCOMPARE(w.PrintedLines(), QStringList{"earlier results"});
      break;
    case PrintedText::Cleared:
      QCOMPARE(w.PrintedLines(), QStringList());
      break;
    case PrintedText::DcTables:
      QCOMPARE(w.PrintedLines(), QStringList(16, QString()) + TableLines(DcResultsFile()));
      break;
  }
  // Only a refused run leaves the instructions on show.
  QCOMPARE(Hidden(w, "LblSqarime"), !exampleOnShow);
  QCOMPARE(Hidden(w, "PicShembulli"), !exampleOnShow);
  for (const char* name : {"ImgRastetEdeges", "img_DegetAnormale", "Pic"}) {
    QVERIFY2(Hidden(w, name) == closingStepsRan, name);
  }
  if (warningMessage >= 0) QCOMPARE(w.form.focusWidget(), w.Find("TxtInerFile"));
}

void Form1CalculationTest::noCurrentFileIsNeverReadFromTheWorkingFolder() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // A sound circuit named "File Name" in the working folder: read, it would
  // be calculated and its results written as "File .zgj" beside it.
  const QString working = QDir::currentPath();
  QVERIFY(QDir::setCurrent(w.root.path()));
  QVERIFY(testing::WriteBytes(w.root.path() + "/File Name", DataFile("example.txt")));
  const QStringList before = QDir(w.root.path()).entryList(QDir::AllEntries | QDir::Hidden);

  w.Calculate();
  QVERIFY(QDir::setCurrent(working));

  QCOMPARE(w.MessageTexts(), QStringList{Message(testing::ReadFailureMessage("File Name"))});
  QCOMPARE(QDir(w.root.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void Form1CalculationTest::refusedClickLeavesTheNextCalculationUntouched() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", kDcCircuit);
  w.Find("PicShembulli")->show();
  w.Calculate();
  QCOMPARE(w.MessageTexts().size(), 1);

  w.Find("PicShembulli")->hide();
  w.Calculate();

  QCOMPARE(w.MessageTexts().size(), 2);
  QCOMPARE(w.MessageTexts().last(), Success(w.InFolder("qarku.zgj")));
  QCOMPARE(ReadBytes(w.InFolder("qarku.zgj")), DcResultsFile());
}

void Form1CalculationTest::dcCircuitAfterAnAcOneIsReportedAsDc() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();
  QCOMPARE(ReadBytes(w.InFolder("shembulli.zgj")), DataFile("example.zgj"));

  w.Load("qarku.txt", kDcCircuit);
  w.Calculate();

  QCOMPARE(w.MessageTexts(),
           (QStringList{Success(w.InFolder("shembulli.zgj")), Success(w.InFolder("qarku.zgj"))}));
  QCOMPARE(ReadBytes(w.InFolder("qarku.zgj")), DcResultsFile());
  QCOMPARE(w.PrintedLines(), QStringList(16, QString()) + TableLines(DcResultsFile()));
}

void Form1CalculationTest::resultsFileOpensWithTheFieldAsItStands() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", kDcCircuit);
  // Typed after the load and never saved: the calculation reads the file,
  // and the results file opens with the field, non-breaking space and all.
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  field->moveCursor(QTextCursor::End);
  field->insertPlainText(QString::fromUtf8("shënim\u00A01"));

  w.Calculate();

  const QByteArray tables = DcResultsFile().mid(kDcCircuit.size() + 2);
  QCOMPARE(ReadBytes(w.InFolder("qarku.zgj")), kDcCircuit +
                                                   "sh\xEBnim\xA0"
                                                   "1\r\n" +
                                                   tables);
}

void Form1CalculationTest::longCircuitNamesGetTheirResults_data() {
  QTest::addColumn<int>("length");
  QTest::newRow("247 characters") << 247;
  // With ".txt", the longest file name that the file system takes.
  QTest::newRow("251 characters") << 251;
}

void Form1CalculationTest::longCircuitNamesGetTheirResults() {
  QFETCH(int, length);
  CalculationWindow w;
  QVERIFY(w.Ready());
  const QString name = QString(length, QLatin1Char('q'));
  w.Load(name + ".txt", kDcCircuit);

  w.Calculate();

  QCOMPARE(w.MessageTexts(), QStringList{Success(w.InFolder(name + ".zgj"))});
  QCOMPARE(ReadBytes(w.InFolder(name + ".zgj")), DcResultsFile());
  QCOMPARE(QDir(w.folder).entryList(QDir::Files | QDir::Hidden),
           (QStringList{name + ".txt", name + ".zgj"}));
}

void Form1CalculationTest::pastedMinusSignKeepsItsSign() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  // A current source of -j2 A into node 1 through R = 1 to the reference:
  // V(1) + J = 0, so V(1) = j2, 2 V at 90 degrees.
  w.TypeCircuit({QString::fromUtf8("numëri i nyjeve:"), "2", QString::fromUtf8("numëri i degëve:"),
                 "1", "Informacioni", "NyjaA, NyjaB, R+jX, Er+jEi, Jr+jJi",
                 QString::fromUtf8("1, 2, 1, 0, \u2212j2")});
  w.SaveAs("minus");
  QVERIFY(ReadBytes(w.InFolder("minus.txt")).endsWith("1, 2, 1, 0, -j2\r\n"));

  w.Calculate();

  const QStringList lines = QString::fromLatin1(ReadBytes(w.InFolder("minus.zgj"))).split("\r\n");
  const QStringList node1 = lines.filter(QRegularExpression("^ {10}1  "));
  QCOMPARE(node1.size(), 1);
  QVERIFY2(node1[0].contains("+ j 2 ") && node1[0].contains("Exp ( j 90 )"), qPrintable(node1[0]));
}

void Form1CalculationTest::windowScrollsToTheLastLineOfAFullCapacityReport() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* bars = w.form.findChild<WindowScrollBars*>();
  auto* surface = w.form.findChild<PrintSurface*>();
  QWidget* start = w.Find("CmdStart");
  const QPoint startAt = start->pos();
  w.Load("qarku.txt", DataFile("full-capacity.txt"));
  QVERIFY(!bars->Vertical()->isVisible());

  w.Calculate();

  // 20 nodes and 30 AC branches: far more lines than the window is high.
  QVERIFY(bars->Vertical()->isVisible());
  QVERIFY(!bars->Horizontal()->isVisible());
  bars->Vertical()->setValue(bars->Vertical()->maximum());
  const int offset = bars->Vertical()->value();
  QVERIFY(offset > 0);
  const double lastY = surface->Texts().back().position.y();
  // Where the last line shows on the window: the places of its texts on the
  // surface, which lies under the scrolled content.
  const QPointF surfaceAt = surface->mapTo(&w.form, QPoint(0, 0));
  QRect shown;
  for (const PrintSurface::PrintedText& printed : surface->Texts()) {
    QVERIFY(printed.position.y() <= lastY);
    if (printed.position.y() < lastY) continue;
    const QFontMetricsF metrics(printed.font);
    shown |= QRectF(printed.position / 15 + surfaceAt,
                    QSizeF(metrics.horizontalAdvance(printed.text), metrics.height()))
                 .toAlignedRect();
  }
  QVERIFY(shown.top() >= 0);
  QVERIFY2(shown.bottom() < bars->Vertical()->height(),
           qPrintable(QString::number(shown.bottom())));
  QVERIFY(shown.right() < bars->Vertical()->x());
  // The controls went up with the content; their places in it stay.
  QCOMPARE(start->pos(), startAt - QPoint(0, offset));
  QCOMPARE(volterna::TwipsTop(*start), 3360.0);
  // The last line is drawn whole where it now shows.
  const QImage window = w.form.grab().toImage();
  int fore = 0;
  for (int y = shown.top(); y <= shown.bottom(); ++y) {
    for (int x = shown.left(); x <= shown.right(); ++x) {
      fore += window.pixelColor(x, y) == QColor(128, 128, 255);
    }
  }
  QVERIFY(fore > 50);

  // Loading a file clears the printed text, and the bars go.
  w.Load("qarku.txt", DataFile("full-capacity.txt"));
  QVERIFY(!bars->Vertical()->isVisible());
  QCOMPARE(start->pos(), startAt);
}

void Form1CalculationTest::readFailureSelectsTheLineWhereReadingStopped_data() {
  QTest::addColumn<QByteArray>("circuit");
  QTest::addColumn<QString>("typedAfterLoading");
  QTest::addColumn<bool>("fileRemoved");
  QTest::addColumn<int>("line");  // 0: nothing selected
  QTest::addColumn<QString>("selected");

  QByteArrayList thirtyOne;
  for (int k = 1; k <= 31; ++k) thirtyOne << "1, 2, 1, 0, 0";

  QTest::newRow("node count 0") << CircuitFileBytes("0", "1", {"1, 2, 1, 0, 0"}) << QString()
                                << false << 2 << "0";
  QTest::newRow("branch count beyond double range")
      << CircuitFileBytes("2", "1e999", {}) << QString() << false << 4 << "1e999";
  QTest::newRow("branch with three commas")
      << CircuitFileBytes("2", "2", {"1, 2, 1, 0, 0", "1, 2, 1, 0"}) << QString() << false << 8
      << "1, 2, 1, 0";
  QTest::newRow("zero impedance") << CircuitFileBytes("2", "1", {"1, 2, 0, 0, 5"}) << QString()
                                  << false << 7 << "1, 2, 0, 0, 5";
  QTest::newRow("node beyond the node count") << CircuitFileBytes("2", "1", {"1, 3, 1, 0, 0"})
                                              << QString() << false << 7 << "1, 3, 1, 0, 0";
  QTest::newRow("31st branch") << CircuitFileBytes("2", "31", thirtyOne) << QString() << false << 37
                               << "1, 2, 1, 0, 0";
  // The file's 7 lines are followed by the field's empty last line, where
  // the missing second branch would stand.
  QTest::newRow("file ends before its last branch")
      << CircuitFileBytes("2", "2", {"1, 2, 1, 0, 0"}) << QString() << false << 8 << "";
  QTest::newRow("field changed since loading")
      << CircuitFileBytes("0", "1", {"1, 2, 1, 0, 0"}) << "x" << false << 0 << "";
  QTest::newRow("file gone since loading")
      << CircuitFileBytes("2", "1", {"1, 2, 1, 0, 0"}) << QString() << true << 0 << "";
}

void Form1CalculationTest::readFailureSelectsTheLineWhereReadingStopped() {
  QFETCH(QByteArray, circuit);
  QFETCH(QString, typedAfterLoading);
  QFETCH(bool, fileRemoved);
  QFETCH(int, line);
  QFETCH(QString, selected);

  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", circuit);
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  if (!typedAfterLoading.isEmpty()) field->insertPlainText(typedAfterLoading);
  if (fileRemoved) QVERIFY(QFile::remove(w.InFolder("qarku.txt")));
  const int cursorBefore = field->textCursor().position();

  w.Calculate();

  QCOMPARE(w.MessageTexts(),
           QStringList{QString::fromUtf8("GABIM në strukturen e të dhënave në skedarin ") +
                       w.InFolder("qarku.txt")});
  QCOMPARE(w.form.focusWidget(), field);
  const QTextCursor cursor = field->textCursor();
  if (line == 0) {
    QVERIFY(!cursor.hasSelection());
    QCOMPARE(cursor.position(), cursorBefore);
    return;
  }
  QCOMPARE(cursor.blockNumber() + 1, line);
  QCOMPARE(cursor.positionInBlock(), 0);
  QCOMPARE(cursor.selectedText(), selected);
  QCOMPARE(cursor.selectionEnd(), cursor.block().position() + cursor.block().length() - 1);
}

QTEST_MAIN(Form1CalculationTest)
#include "form1_calculation_test.moc"
