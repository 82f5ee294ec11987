// "skema" on the real window: the drawing of the input field's circuit in
// the results area, redrawn as the field is typed in, taking turns with the
// other options and figures, read out in words and saved as SVG.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "support/calculation_window.h"
#include "widgets/save_file_dialog.h"
#include "widgets/schematic_box.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::ReadBytes;
using volterna::testing::TableLines;

namespace {

SchematicBox* Drawing(const CalculationWindow& w) { return w.Find<SchematicBox>("PicSkema"); }

int Count(const SchematicDrawing& drawing, DrawGroupKind kind) {
  return static_cast<int>(std::count_if(drawing.groups.begin(), drawing.groups.end(),
                                        [kind](const DrawGroup& g) { return g.kind == kind; }));
}

// Counts the paintings of a control.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& control) { control.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The texts of the drawing in the results' red.
QStringList RedTexts(const SchematicDrawing& drawing) {
  QStringList texts;
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      const auto* text = std::get_if<DrawText>(&item.shape);
      if (text != nullptr && text->colour == Rgb{255, 0, 0})
        texts << QString::fromStdString(text->text);
    }
  }
  return texts;
}

bool AnyScrollBarShown(const QWidget& window) {
  const auto bars = window.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  return std::any_of(bars.begin(), bars.end(), [](QScrollBar* bar) { return bar->isVisible(); });
}

}  // namespace

class SchematicViewTest : public QObject {
  Q_OBJECT

 private slots:
  void choosingSkemaDrawsTheFieldsCircuit();
  void typingRedrawsAtMostOncePerFrame();
  void optionsAndFiguresTakeTurnsWithTheDrawing();
  void calculationWritesWhatNumerikeWrites();
  void resultsShowWhileTheFieldHoldsTheCalculatedText();
  void aLargeCircuitStaysLegibleAndScrolls();
  void aClickOnTheDrawingNeverScrolls_data();
  void aClickOnTheDrawingNeverScrolls();
  void drawingIsSavedAsSvg();
};

void SchematicViewTest::choosingSkemaDrawsTheFieldsCircuit() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QVERIFY(Drawing(w)->isHidden());
  w.Choose("optRezSkema");
  // The drawing takes the results area from the help view.
  QVERIFY(Drawing(w)->isVisible());
  QVERIFY(w.Find("LblSqarime")->isHidden());
  QVERIFY(w.Find("ImgRastetEdeges")->isHidden());

  // The start-up skeleton has "?" for its node count: nothing but where the
  // reading stopped.
  QCOMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Node), 0);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Drawing(w));
  QCOMPARE(accessible->role(), QAccessible::Graphic);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Skema e qarkut"));
  QCOMPARE(accessible->text(QAccessible::Description),
           QString::fromUtf8("Skema e qarkut. Leximi u ndal në rreshtin 2. Numri i nyjeve duhet të "
                             "jetë numër i plotë, të paktën 1, por lexohet 0."));

  w.Load("shembulli.txt", DataFile("example.txt"));
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 8);
  QCOMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Node), 5);
  const QString words = accessible->text(QAccessible::Description);
  QVERIFY2(words.startsWith(QString::fromUtf8("Skema e qarkut me 5 nyje dhe 8 degë. Nyjet: 1, 2, "
                                              "3, 4, 5; nyja 5 është e tokëzuar.")),
           qPrintable(words));
  QVERIFY2(words.endsWith(QStringLiteral("Dega 8, nga nyja 4 te nyja 5: impedanca 4 +j6.")),
           qPrintable(words));
}

void SchematicViewTest::typingRedrawsAtMostOncePerFrame() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  QTRY_VERIFY(Drawing(w)->isVisible());
  QCoreApplication::processEvents();
  PaintCounter counter(*Drawing(w));
  QElapsedTimer typing;
  typing.start();
  w.TypeCircuit(
      {"n", "3", "d", "3", "I", "N", "1, 2, 10 + j2, 20, 0", "2, 3, 5, 0, 1", "3, 3, -j4, 0, 0"});
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 3);
  QCoreApplication::processEvents();
  // Some 60 keystrokes; a frame lasts at least a sixtieth of a second.
  const qint64 frames = typing.elapsed() * 60 / 1000 + 1;
  QVERIFY2(counter.paints <= frames + 1,
           qPrintable(QStringLiteral("%1 paintings in %2 frames").arg(counter.paints).arg(frames)));
  QVERIFY(counter.paints >= 1);
}

void SchematicViewTest::optionsAndFiguresTakeTurnsWithTheDrawing() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  QWidget* drawing = Drawing(w);
  w.Choose("optRezSkema");
  QVERIFY(drawing->isVisible());
  for (const char* other : {"optRezNum", "optRezGraf", "optRezEkuacione"}) {
    w.Choose(other);
    QVERIFY2(drawing->isHidden(), other);
    w.Choose("optRezSkema");
    QVERIFY(drawing->isVisible());
  }
  // The example, the help view and the closing figure each take the area
  // while they show, and give it back.
  QTest::mouseClick(w.Find<QWidget>("CmdShembulli"), Qt::LeftButton);
  QVERIFY(drawing->isHidden());
  QTest::mouseClick(w.Find<QWidget>("CmdX"), Qt::LeftButton);
  QVERIFY(drawing->isVisible());
  QTest::mouseClick(w.Find<QWidget>("CmdHelp"), Qt::LeftButton);
  QVERIFY(drawing->isHidden());
  QTest::mouseClick(w.Find<QWidget>("CmdHelp"), Qt::LeftButton);
  QVERIFY(drawing->isVisible());
  QTest::mouseClick(w.Find<QWidget>("cmdexit"), Qt::LeftButton);
  QVERIFY(drawing->isHidden());
}

void SchematicViewTest::calculationWritesWhatNumerikeWrites() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();
  QCOMPARE(w.MessageTexts().size(), 1);
  QCOMPARE(ReadBytes(w.InFolder("shembulli.zgj")), DataFile("example.zgj"));
  // The drawing takes the printed tables' place, as the phasor diagram does.
  QCOMPARE(w.PrintedLines(), QStringList());
  QVERIFY(w.Find("Pic")->isHidden());
  QVERIFY(Drawing(w)->isVisible());
  // A choice changes nothing printed until the next calculation.
  w.Choose("optRezNum");
  QCOMPARE(w.PrintedLines(), QStringList());
  w.Calculate();
  QCOMPARE(w.PrintedLines(), QStringList(16, QString()) + TableLines(DataFile("example.zgj")));
  QCOMPARE(ReadBytes(w.InFolder("shembulli.zgj")), DataFile("example.zgj"));
}

void SchematicViewTest::resultsShowWhileTheFieldHoldsTheCalculatedText() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  w.Load("shembulli.txt", DataFile("example.txt"));
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 8);
  QCOMPARE(RedTexts(Drawing(w)->Drawing()), QStringList());
  w.Calculate();
  // The polar forms of tests/data/example.zgj, worked out apart from the
  // program: V1 = 23.71 at 157.58 degrees, branch 3's current 3.71 at 35.65.
  const QStringList results = RedTexts(Drawing(w)->Drawing());
  QCOMPARE(results.size(), 5 + 8);
  QVERIFY2(results.contains("V = 23.71 Exp ( j 157.58 )"), qPrintable(results.join('|')));
  QVERIFY2(results.contains("I = 3.71 Exp ( j 35.65 )"), qPrintable(results.join('|')));
  const QString words =
      QAccessible::queryAccessibleInterface(Drawing(w))->text(QAccessible::Description);
  QVERIFY2(words.contains("1 (V = 23.71 Exp ( j 157.58 ))"), qPrintable(words));
  QVERIFY2(words.contains("; I = 3.71 Exp ( j 35.65 )."), qPrintable(words));

  // A keystroke makes the field another circuit's: the results go, and
  // come back with the calculated text.
  w.TxtInerFile->moveCursor(QTextCursor::End);
  QTest::keyClick(w.TxtInerFile, Qt::Key_Space);
  QTRY_COMPARE(RedTexts(Drawing(w)->Drawing()), QStringList());
  QTest::keyClick(w.TxtInerFile, Qt::Key_Z, Qt::ControlModifier);
  QTRY_COMPARE(RedTexts(Drawing(w)->Drawing()), results);

  // Another option and back: the results stay with their text.
  w.Choose("optRezNum");
  w.Choose("optRezSkema");
  QCOMPARE(RedTexts(Drawing(w)->Drawing()), results);
}

void SchematicViewTest::aLargeCircuitStaysLegibleAndScrolls() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  const QSize area = Drawing(w)->size();
  QVERIFY(!AnyScrollBarShown(w.form));
  w.Load("plot.txt", DataFile("full-capacity.txt"));
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 30);
  // Text of 13 pixels drawn no smaller than 10.
  QVERIFY(Drawing(w)->Scale() * 13 >= 10);
  QVERIFY(Drawing(w)->width() > area.width() || Drawing(w)->height() > area.height());
  QTRY_VERIFY(AnyScrollBarShown(w.form));
  w.Choose("optRezNum");
  QTRY_VERIFY(!AnyScrollBarShown(w.form));
}

void SchematicViewTest::aClickOnTheDrawingNeverScrolls_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::newRow("left") << Qt::LeftButton;
  // The context menu opens, and the focus comes back when it closes.
  QTest::newRow("right, menu closed") << Qt::RightButton;
}

// A drawing taller than the window takes the focus from a click, which
// leaves the window where it was: the field, the buttons and the options
// stay where the user sees them.
void SchematicViewTest::aClickOnTheDrawingNeverScrolls() {
  QFETCH(Qt::MouseButton, button);

  CalculationWindow w;
  QVERIFY(w.Ready());
  w.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.form));
  w.Choose("optRezSkema");
  w.Load("plot.txt", DataFile("full-capacity.txt"));
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 30);
  QTRY_VERIFY(AnyScrollBarShown(w.form));
  QVERIFY(Drawing(w)->y() + Drawing(w)->height() > w.form.height());
  const QPoint drawingAt = Drawing(w)->pos();
  const QPoint fieldAt = w.TxtInerFile->pos();

  QTimer closeMenu;
  connect(&closeMenu, &QTimer::timeout, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  closeMenu.start(20);
  QTest::mouseClick(Drawing(w), button, {}, QPoint(40, 40));
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCoreApplication::processEvents();

  QVERIFY(Drawing(w)->hasFocus());
  QCOMPARE(Drawing(w)->pos(), drawingAt);
  QCOMPARE(w.TxtInerFile->pos(), fieldAt);
}

void SchematicViewTest::drawingIsSavedAsSvg() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  w.Load("shembulli.txt", DataFile("example.txt"));
  QTRY_COMPARE(Count(Drawing(w)->Drawing(), DrawGroupKind::Branch), 8);
  auto* save = Drawing(w)->findChild<QAction*>(QStringLiteral("saveSchematicSvg"));
  QVERIFY(save != nullptr);
  QCOMPARE(save->text(), QString::fromUtf8("Ruaj skemën si SVG…"));
  QVERIFY(Drawing(w)->actions().contains(save));
  QCOMPARE(Drawing(w)->contextMenuPolicy(), Qt::ActionsContextMenu);

  ScriptedSaveFileDialogs dialogs;
  const QString chosen = w.InFolder("skema e shembullit.svg");
  dialogs.QueueAnswer(chosen);
  save->trigger();
  // Proposed beside the circuit file, under its name.
  QCOMPARE(dialogs.Proposed(), QStringList{w.InFolder("shembulli.svg")});
  const QByteArray svg = ReadBytes(chosen);
  QVERIFY(svg.startsWith("<?xml"));
  QVERIFY(svg.contains(R"(class="branch" data-branch="3" data-from="3" data-to="5")"));
  QVERIFY(svg.contains(R"(class="node" data-node="5")"));
  QCOMPARE(w.MessageTexts().size(), 0);

  // A folder that does not exist: told, and nothing written.
  const QString nowhere = w.InFolder("mungon/skema.svg");
  dialogs.QueueAnswer(nowhere);
  save->trigger();
  QCOMPARE(w.MessageTexts().size(), 1);
  QVERIFY2(w.MessageTexts()[0].startsWith("Skema nuk u ruajt në skedarin " + nowhere + "\r"),
           qPrintable(w.MessageTexts()[0]));
  QVERIFY(w.MessageTexts()[0].size() >
          QString("Skema nuk u ruajt në skedarin " + nowhere + "\r").size());
  QVERIFY(!QFile::exists(nowhere));

  // A cancelled dialog saves nothing and says nothing.
  save->trigger();
  QCOMPARE(w.MessageTexts().size(), 1);
}

QTEST_MAIN(SchematicViewTest)
#include "schematic_view_test.moc"
