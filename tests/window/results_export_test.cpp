// The results on paper from the window: the results area's context menu
// saves the latest calculation's results as a PDF file and prints them, as
// they were calculated.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>

#include "paper/print_dialog.h"
#include "support/calculation_window.h"
#include "support/pdf_tools.h"
#include "support/small_file_system.h"
#include "support/write_limits.h"
#include "widgets/save_file_dialog.h"
#include "widgets/twips.h"
#include "widgets/window_scroll_bars.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::WithoutBlanks;

namespace {

const QColor kRed(255, 0, 0);

// The text of every page of a PDF file without its blanks.
QString PdfCharacters(const QString& pdf) {
  return WithoutBlanks(testing::PdfPageTexts(pdf).join(QString()));
}

// The characters of the results file's tables (without blanks): what the
// window printed.
QString TableCharacters(const QString& resultsPath) {
  return WithoutBlanks(testing::TableLines(testing::ReadBytes(resultsPath)).join(QString()));
}

bool HasRed(const QString& pdf, const QString& folder) {
  for (const testing::PageRaster& page : testing::RasterisedPages(pdf, folder, 100)) {
    if (page.PixelsNear(kRed.red(), kRed.green(), kRed.blue()) > 0) return true;
  }
  return false;
}

}  // namespace

class ResultsExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void menuOfTheResultsArea();
  void entriesOfferedAfterASuccessfulCalculationOnly();
  void savesWhatWasCalculated_data();
  void savesWhatWasCalculated();
  void showsTheFileThatWasCalculated_data();
  void showsTheFileThatWasCalculated();
  void printsWhatWasCalculated();
  void nameTypedWithoutSuffixGetsPdf();
  void exportsTheWholeCalculationWhenScrolled();
  void pdfThatCannotBeWrittenIsTold_data();
  void pdfThatCannotBeWrittenIsTold();
};

namespace {

QAction* Entry(CalculationWindow& w, const char* name) {
  return w.form.findChild<QAction*>(QLatin1String(name));
}

// Asks for a context menu at `pixel` of the window, as a right click there
// does; the menu that opens, or nothing.
QMenu* ContextMenuAt(CalculationWindow& w, QPoint pixel) {
  QWidget* under = w.form.childAt(pixel);
  QWidget* target = under != nullptr ? under : &w.form;
  const QPoint local = target->mapFrom(&w.form, pixel);
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
  // A menu pops up before the event returns.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A pixel of the window at twips of its content.
QPoint Pixel(const CalculationWindow& w, double left, double top) {
  return QPoint(PixelsFromTwips(left), PixelsFromTwips(top)) - ContentOffset(w.form);
}

}  // namespace

void ResultsExportTest::initTestCase() {
  const QString missing = testing::MissingPdfTools();
  QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// A right click on the window's bare surface from the result options' row
// down (where the tables are printed), or on the phasor diagram, opens the
// menu with both entries; one on the surface above that row opens none.
void ResultsExportTest::menuOfTheResultsArea() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Choose("optRezGraf");
  w.Calculate();

  // Between the lists and the results: 1000 twips from the left, below the
  // file list (which ends at 3615) and above the options' row at 3840.
  QCOMPARE(ContextMenuAt(w, Pixel(w, 1000, 3700)), nullptr);
  // Under the result options, left of the diagram (which starts at 600).
  QMenu* menu = ContextMenuAt(w, Pixel(w, 300, 6000));
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions(), (QList<QAction*>{Entry(w, "mnuRuajPdf"), Entry(w, "mnuShtyp")}));
  menu->close();
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

  QWidget* pic = w.Find("Pic");
  QVERIFY(pic->isVisible());
  menu = ContextMenuAt(w, pic->mapTo(&w.form, QPoint(40, 40)));
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions().size(), 2);
  menu->close();
}

// Disabled at start; enabled by a calculation that reaches its results;
// disabled again by one that fails to read or to solve.
void ResultsExportTest::entriesOfferedAfterASuccessfulCalculationOnly() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QAction* save = Entry(w, "mnuRuajPdf");
  QAction* print = Entry(w, "mnuShtyp");
  QCOMPARE(save->text(), QString::fromUtf8("Ruaj rezultatet si PDF…"));
  QCOMPARE(print->text(), QString::fromUtf8("Shtyp…"));
  QVERIFY(!save->isEnabled() && !print->isEnabled());

  const QByteArray singular = testing::CircuitFileBytes("3", "1", {"2, 3, 1, 0, 0"});
  const QList<QPair<QByteArray, bool>> calculations = {{DataFile("example.txt"), true},
                                                       {singular, false},
                                                       {DataFile("example.txt"), true},
                                                       {"numëri i nyjeve:\r\nx\r\n", false}};
  int n = 0;
  for (const auto& [circuit, offered] : calculations) {
    w.Load(QString("qarku%1.txt").arg(++n), circuit);
    w.Calculate();
    QCOMPARE(save->isEnabled(), offered);
    QCOMPARE(print->isEnabled(), offered);
  }
}

void ResultsExportTest::savesWhatWasCalculated_data() {
  QTest::addColumn<QString>("option");  // chosen for the calculation
  QTest::addColumn<QString>("shown");   // what the PDF must show; empty: the tables
  QTest::addColumn<bool>("red");

  QTest::newRow("numerike") << "optRezNum" << QString() << false;
  // Branch 1 of the example carries 1.7 + j1.26 A, 2.11 A at 36.63 degrees.
  QTest::newRow("grafike") << "optRezGraf"
                           << "Dega 1 (1 - 2): 1.7 + j 1.26 2.11 Exp ( j 36.63 )" << true;
  QTest::newRow("ekuacionet") << "optRezEkuacione"
                              << "Sistemi i ekuacioneve nyjore" << false;
  // The same current on branch 1 of the drawing, in red.
  QTest::newRow("skema") << "optRezSkema"
                         << "I = 2.11 Exp ( j 36.63 )" << true;
}

// After the calculation the field is changed and another option chosen: the
// PDF, proposed beside the circuit under its name, shows the calculated
// circuit's text and its results in the view chosen for it.
void ResultsExportTest::savesWhatWasCalculated() {
  QFETCH(QString, option);
  QFETCH(QString, shown);
  QFETCH(bool, red);

  CalculationWindow w;
  QVERIFY(w.Ready());
  ScriptedSaveFileDialogs dialogs;
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Choose(qPrintable(option));
  w.Calculate();
  w.TxtInerFile->setPlainText("numëri i nyjeve:\nndryshuar pas llogaritjes\n");
  w.Choose(option == "optRezNum" ? "optRezEkuacione" : "optRezNum");

  const QString path = w.InFolder("rezultatet.pdf");
  dialogs.QueueAnswer(path);
  Entry(w, "mnuRuajPdf")->trigger();

  QCOMPARE(dialogs.Proposed(), QStringList{w.InFolder("qarku.pdf")});
  QVERIFY(w.MessageTexts().size() == 1);  // the calculation's own
  const QString text = PdfCharacters(path);
  QVERIFY(text.startsWith(WithoutBlanks(QString::fromUtf8("Volterna — qarku.txt"))));
  QVERIFY(text.contains(WithoutBlanks("1, 2, 15 + j3, 0, 3 + j2")));
  QVERIFY(!text.contains("ndryshuar"));
  const QString tables = TableCharacters(w.InFolder("qarku.zgj"));
  QCOMPARE(text.contains(tables), shown.isEmpty());
  if (!shown.isEmpty()) QVERIFY(text.contains(WithoutBlanks(shown)));
  QCOMPARE(HasRed(path, w.folder), red);
}

void ResultsExportTest::showsTheFileThatWasCalculated_data() {
  QTest::addColumn<bool>("edited");
  QTest::newRow("field as loaded") << false;
  QTest::newRow("branch changed, not saved") << true;
}

// The calculation reads the saved file: with branch 1 changed in the field
// and not saved, the document shows the file's text, whose results it
// holds, and says under its title that the field held other text; the
// results file's head keeps the field's text.
void ResultsExportTest::showsTheFileThatWasCalculated() {
  QFETCH(bool, edited);
  CalculationWindow w;
  QVERIFY(w.Ready());
  ScriptedSaveFileDialogs dialogs;
  w.Load("qarku.txt", DataFile("example.txt"));
  if (edited) {
    w.TxtInerFile->setPlainText(
        w.FieldText().replace("1, 2, 15 + j3, 0, 3 + j2", "1, 2, 99 + j3, 0, 3 + j2"));
  }
  w.Calculate();
  const QString path = w.InFolder("rezultatet.pdf");
  dialogs.QueueAnswer(path);
  Entry(w, "mnuRuajPdf")->trigger();

  const QStringList pages = testing::PdfPageTexts(path);
  QVERIFY(!pages.isEmpty());
  const QString text = WithoutBlanks(pages.join(QString()));
  const QString note = WithoutBlanks(QString::fromUtf8(
      "Fusha e të dhënave mbante ndryshime të paruajtura; dokumenti tregon qarkun e skedarit siç "
      "u llogarit."));
  QCOMPARE(text.contains(note), edited);
  // Under the title, before the date and the circuit.
  if (edited) QVERIFY(text.indexOf(note) < text.indexOf(WithoutBlanks("numëri i nyjeve")));
  QVERIFY(text.contains(WithoutBlanks("1, 2, 15 + j3, 0, 3 + j2")));
  QVERIFY(!text.contains(WithoutBlanks("99 + j3")));
  QVERIFY(text.contains(TableCharacters(w.InFolder("qarku.zgj"))));
  QCOMPARE(testing::ReadBytes(w.InFolder("qarku.zgj")).contains("99 + j3"), edited);
}

// The print dialog, answered by printing into a file, gets the document's
// name; a cancelled dialog prints nothing.
void ResultsExportTest::printsWhatWasCalculated() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  ScriptedPrintDialogs dialogs;
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();

  Entry(w, "mnuShtyp")->trigger();  // cancelled
  const QString path = w.InFolder("shtypur.pdf");
  dialogs.QueueAnswer(path);
  Entry(w, "mnuShtyp")->trigger();

  const QString name = QString::fromUtf8("Volterna — qarku.txt");
  QCOMPARE(dialogs.DocumentNames(), (QStringList{name, name}));
  QCOMPARE(QDir(w.folder).entryList({"*.pdf"}), QStringList{"shtypur.pdf"});
  QVERIFY(PdfCharacters(path).contains(TableCharacters(w.InFolder("qarku.zgj"))));
  QCOMPARE(w.MessageTexts().size(), 1);
}

// The real save dialog, answered by typing a name without a suffix into
// it: the file gets ".pdf".
void ResultsExportTest::nameTypedWithoutSuffixGetsPdf() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();
  bool answered = false;
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(0, answer);  // not open yet
      return;
    }
    dialog->selectFile(w.InFolder("rezultatet"));
    static_cast<QDialog*>(dialog)->accept();  // as its Save button does
    answered = true;
  };
  QTimer::singleShot(0, answer);
  Entry(w, "mnuRuajPdf")->trigger();

  QVERIFY(answered);
  QVERIFY(PdfCharacters(w.InFolder("rezultatet.pdf"))
              .contains(TableCharacters(w.InFolder("qarku.zgj"))));
  QVERIFY(!QFile::exists(w.InFolder("rezultatet")));
}

// On a window smaller than its content, scrolled to its foot: a right click on the results area
// where it now shows, on the surface and on the diagram, opens the menu, and the PDF holds every
// line of the tables, those scrolled out of view too.
void ResultsExportTest::exportsTheWholeCalculationWhenScrolled() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  ScriptedSaveFileDialogs dialogs;
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();
  w.form.resize(500, 400);
  auto* bars = w.form.findChild<WindowScrollBars*>();
  QTRY_VERIFY(bars->Vertical()->isVisible() && bars->Horizontal()->isVisible());
  bars->Vertical()->setValue(bars->Vertical()->maximum());
  QVERIFY(ContentOffset(w.form).y() > 200);

  // 10 pixels from the left, 100 from the top: the bare surface, 1500 twips
  // down on the window but below the result options' row (3840) in the
  // content.
  QMenu* menu = ContextMenuAt(w, QPoint(10, 100));
  QVERIFY(menu != nullptr);
  QAction* save = Entry(w, "mnuRuajPdf");
  QVERIFY(menu->actions().contains(save));
  menu->close();
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  const QString path = w.InFolder("rezultatet.pdf");
  dialogs.QueueAnswer(path);
  save->trigger();
  QVERIFY(PdfCharacters(path).contains(TableCharacters(w.InFolder("qarku.zgj"))));

  // A graphical calculation, scrolled alike: the diagram's menu.
  w.Choose("optRezGraf");
  w.Calculate();
  QWidget* pic = w.Find("Pic");
  QTRY_VERIFY(pic->isVisible());
  bars->Vertical()->setValue(bars->Vertical()->maximum());
  const QPoint inPic = pic->mapTo(&w.form, QPoint(pic->width() / 2, pic->height() / 2));
  QVERIFY(w.form.rect().contains(inPic));
  menu = ContextMenuAt(w, inPic);
  QVERIFY(menu != nullptr);
  QCOMPARE(menu->actions().size(), 2);
  menu->close();
}

void ResultsExportTest::pdfThatCannotBeWrittenIsTold_data() {
  QTest::addColumn<QString>("obstacle");
  QTest::newRow("read-only folder") << "read-only";
  QTest::newRow("full disk") << "full";
  QTest::newRow("no room past a file size") << "size limit";
}

// A PDF file that cannot be written: the program's kind of message box
// naming the file and the system's reason; nothing left in the folder, not
// even in part. A cancelled dialog writes nothing and says nothing.
void ResultsExportTest::pdfThatCannotBeWrittenIsTold() {
  QFETCH(QString, obstacle);
  CalculationWindow w;
  QVERIFY(w.Ready());
  ScriptedSaveFileDialogs dialogs;
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();
  Entry(w, "mnuRuajPdf")->trigger();  // cancelled
  QCOMPARE(w.MessageTexts().size(), 1);

  QTemporaryDir target;
  std::optional<testing::SmallFileSystem> disk;
  if (obstacle == "full") {
    disk.emplace(target.path());
    if (!disk->Mounted()) QSKIP("mounting a small file system needs root");
    QVERIFY(disk->Fill(target.filePath("mbushur")));
  }
  const QMap<QString, QByteArray> before = testing::Snapshot(target.path());
  const QString path = target.filePath("qarku.pdf");
  dialogs.QueueAnswer(path);
  {
    std::optional<testing::ReadOnlyFolder> readOnly;
    if (obstacle == "read-only") {
      readOnly.emplace(target.path());
      QVERIFY(readOnly->Holds());
    }
    // The PDF file takes some 17 kB.
    std::optional<testing::FileSizeLimit> limit;
    if (obstacle == "size limit") limit.emplace(8192);
    Entry(w, "mnuRuajPdf")->trigger();
  }

  QCOMPARE(w.MessageTexts().size(), 2);
  const ShownMessage& told = w.messages.Shown().back();
  QVERIFY2(
      told.text.startsWith(QString::fromUtf8("Skedari PDF nuk mund të shkruhet: ") + path + " (") &&
          told.text.endsWith(")") && told.text.size() > path.size() + 40,
      qPrintable(told.text));
  QCOMPARE(told.icon, MessageBoxIcon::None);
  QCOMPARE(told.buttons, MessageBoxButtons::Ok);
  QCOMPARE(testing::Snapshot(target.path()), before);
}

QTEST_MAIN(ResultsExportTest)
#include "results_export_test.moc"
