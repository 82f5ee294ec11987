// The drawing of "skema" linked with the input field on the real window: a
// click on a branch selects its line, a click on a node's bar highlights
// its branches, the caret's line highlights its branch, the arrow keys move
// a focus ring between the branches and nodes as drawn and Enter selects
// the ring's branch's line, and
// the drawing's description names what is highlighted.

#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>
#include <optional>

#include "support/calculation_window.h"
#include "widgets/schematic_box.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;

namespace {

// The branch lines of tests/data/example.txt; branch k stands on line 6 + k.
const QStringList kExampleLines = {"1, 2, 15 + j3, 0, 3 + j2",  "1, 3, 5 - j, 0, 0",
                                   "3, 5, 10 + j2, 20 , 2 + j", "2, 3, 10 + j4, 0, 0",
                                   "3, 5, -j4, 0, 0",           "3, 4, 30, 0, 0",
                                   "2, 4, 30 + j2, 20 + j2, 0", "4, 5, 4 +j6, 0, 0"};

SchematicBox* Drawing(const CalculationWindow& w) { return w.Find<SchematicBox>("PicSkema"); }

QString Description(SchematicBox* drawing) {
  return QAccessible::queryAccessibleInterface(drawing)->text(QAccessible::Description);
}

// The window with the example in the field and "skema" chosen.
void ShowExample(CalculationWindow& w) {
  w.Choose("optRezSkema");
  w.Load("shembulli.txt", DataFile("example.txt"));
  QTRY_COMPARE(Drawing(w)->Drawing().groups.size(), std::size_t{5 + 8});
}

const DrawGroup& Group(const SchematicBox* drawing, DrawGroupKind kind, int number) {
  for (const DrawGroup& group : drawing->Drawing().groups) {
    if (group.kind == kind && group.number == number) return group;
  }
  qFatal("no such group");
}

// Where a point of the drawing shows on the box.
QPoint OnBox(const SchematicBox* drawing, DrawPoint p) {
  return (drawing->Origin() + QPointF(p.x, p.y) * drawing->Scale()).toPoint();
}

// A point on a branch's first element (the middle of a box, of a source's
// disc or of a capacitor's plate), or the middle of a node's first piece
// of bar.
QPoint Middle(const SchematicBox* drawing, DrawGroupKind kind, int number) {
  for (const DrawItem& item : Group(drawing, kind, number).items) {
    if (item.role != DrawRole::Symbol && item.role != DrawRole::Bar) continue;
    if (const auto* rect = std::get_if<DrawRect>(&item.shape)) {
      return OnBox(drawing, {(rect->box.left + rect->box.right) / 2,
                             (rect->box.top + rect->box.bottom) / 2});
    }
    if (const auto* disc = std::get_if<DrawCircle>(&item.shape)) {
      return OnBox(drawing, disc->centre);
    }
    if (const auto* plate = std::get_if<DrawLine>(&item.shape)) {
      return OnBox(drawing, {(plate->from.x + plate->to.x) / 2, (plate->from.y + plate->to.y) / 2});
    }
  }
  qFatal("no element to click");
}

void PutCaretOnLine(QPlainTextEdit* field, int line) {
  QTextCursor cursor(field->document()->findBlockByNumber(line - 1));
  cursor.movePosition(QTextCursor::EndOfBlock);
  field->setTextCursor(cursor);
}

int CaretLine(const QPlainTextEdit* field) { return field->textCursor().blockNumber() + 1; }

}  // namespace

class SchematicLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void aClickOnABranchSelectsItsLine_data();
  void aClickOnABranchSelectsItsLine();
  void aClickOnANodeHighlightsItsBranchesAndOnPaperNothing();
  void theCaretsLineHighlightsItsBranch_data();
  void theCaretsLineHighlightsItsBranch();
  void theHighlightStaysWithTheCaretWhileTyping();
  void theKeyboardMovesTheRingAndEnterSelectsItsLine();
};

void SchematicLinkTest::aClickOnABranchSelectsItsLine_data() {
  QTest::addColumn<int>("branch");
  QTest::addColumn<QString>("words");
  // What each branch line holds, its values as typed.
  QTest::newRow("1") << 1 << "Dega 1: nyjet 1 → 2, Z = 15 + j3, J = 3 + j2.";
  QTest::newRow("3") << 3 << "Dega 3: nyjet 3 → 5, Z = 10 + j2, E = 20, J = 2 + j.";
  QTest::newRow("5, parallel to 3") << 5 << "Dega 5: nyjet 3 → 5, Z = -j4.";
  // The last line lies below what the field shows at first.
  QTest::newRow("8") << 8 << "Dega 8: nyjet 4 → 5, Z = 4 +j6.";
}

void SchematicLinkTest::aClickOnABranchSelectsItsLine() {
  QFETCH(int, branch);
  QFETCH(QString, words);

  CalculationWindow w;
  QVERIFY(w.Ready());
  ShowExample(w);
  w.TxtInerFile->verticalScrollBar()->setValue(0);
  QTest::mouseClick(Drawing(w), Qt::LeftButton, {},
                    Middle(Drawing(w), DrawGroupKind::Branch, branch));

  QCOMPARE(w.TxtInerFile->textCursor().selectedText(), kExampleLines[branch - 1]);
  QCOMPARE(CaretLine(w.TxtInerFile), 6 + branch);
  QVERIFY(w.TxtInerFile->viewport()->rect().contains(w.TxtInerFile->cursorRect()));
  QVERIFY(Drawing(w)->hasFocus());
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {branch}}));
  QCOMPARE(Drawing(w)->Focused(), (DrawingHit{DrawGroupKind::Branch, branch}));
  const QString description = Description(Drawing(w));
  QVERIFY2(description.startsWith(words + " Skema e qarkut me 5 nyje dhe 8 degë."),
           qPrintable(description));
  // The caret's move that the selection makes keeps the highlight.
  QTest::qWait(50);
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {branch}}));
}

// Node 3 meets branches 2 to 6, worked out from the example's lines.
void SchematicLinkTest::aClickOnANodeHighlightsItsBranchesAndOnPaperNothing() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  ShowExample(w);
  PutCaretOnLine(w.TxtInerFile, 3);
  QTest::mouseClick(Drawing(w), Qt::LeftButton, {}, Middle(Drawing(w), DrawGroupKind::Node, 3));
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{3, {2, 3, 4, 5, 6}}));
  QVERIFY(Description(Drawing(w)).startsWith("Nyja 3: degët 2, 3, 4, 5, 6. Skema e qarkut"));
  // The arrow keys go on from the node.
  QCOMPARE(Drawing(w)->Focused(), (DrawingHit{DrawGroupKind::Node, 3}));
  // The field stays as it was.
  QCOMPARE(CaretLine(w.TxtInerFile), 3);
  QVERIFY(!w.TxtInerFile->textCursor().hasSelection());

  // The paper's top left corner, clear of every shape.
  QTest::mouseClick(Drawing(w), Qt::LeftButton, {}, OnBox(Drawing(w), {1, 1}));
  QVERIFY(Drawing(w)->Highlight().Empty());
  QVERIFY(Description(Drawing(w)).startsWith("Skema e qarkut me 5 nyje"));
  QCOMPARE(Drawing(w)->Focused(), std::nullopt);
}

void SchematicLinkTest::theCaretsLineHighlightsItsBranch_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("branch");  // 0: none
  const QByteArray example = DataFile("example.txt");
  // Line 9 has three commas: the reading stops there.
  const QByteArray broken =
      "n\r\n3\r\nd\r\n3\r\nI\r\nN\r\n1, 2, 5, 0, 0\r\n2, 3, 5, 0, 0\r\n1, 3, 5\r\n";
  QTest::newRow("first branch") << example << 7 << 1;
  QTest::newRow("third branch") << example << 9 << 3;
  QTest::newRow("last branch") << example << 14 << 8;
  QTest::newRow("node count") << example << 2 << 0;
  QTest::newRow("heading") << example << 6 << 0;
  QTest::newRow("after the branches") << example << 15 << 0;
  QTest::newRow("before the stop") << broken << 8 << 2;
  QTest::newRow("where the reading stopped") << broken << 9 << 0;
}

void SchematicLinkTest::theCaretsLineHighlightsItsBranch() {
  QFETCH(QByteArray, text);
  QFETCH(int, line);
  QFETCH(int, branch);

  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezSkema");
  w.Load("qarku.txt", text);
  QTRY_VERIFY(!Drawing(w)->Drawing().groups.empty());
  // From another branch's line, so that the highlight has to move.
  PutCaretOnLine(w.TxtInerFile, 7);
  QTRY_COMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {1}}));
  PutCaretOnLine(w.TxtInerFile, line);
  const SchematicHighlight expected =
      branch == 0 ? SchematicHighlight{} : SchematicHighlight{0, {branch}};
  QTRY_COMPARE(Drawing(w)->Highlight(), expected);
  if (branch == 0) QVERIFY(Description(Drawing(w)).startsWith("Skema e qarkut"));

  // While another option is chosen the highlight stays; shown again, the
  // drawing highlights the caret's branch.
  w.Choose("optRezNum");
  PutCaretOnLine(w.TxtInerFile, 7);
  QTest::qWait(50);
  QCOMPARE(Drawing(w)->Highlight(), expected);
  w.Choose("optRezSkema");
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {1}}));
}

void SchematicLinkTest::theHighlightStaysWithTheCaretWhileTyping() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  ShowExample(w);
  w.TxtInerFile->setFocus();
  PutCaretOnLine(w.TxtInerFile, 9);
  QTRY_COMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {3}}));
  // A new branch typed in front of it: the caret's line is branch 4 then.
  QTest::keyClick(w.TxtInerFile, Qt::Key_Home);
  QTest::keyClicks(w.TxtInerFile, "1, 5, 7, 0, 0");
  QTest::keyClick(w.TxtInerFile, Qt::Key_Return);
  QCOMPARE(CaretLine(w.TxtInerFile), 10);
  // The count line still says 8: the old third branch is the fourth now,
  // and its line the caret's.
  QTRY_VERIFY2(Description(Drawing(w))
                   .startsWith("Dega 4: nyjet 3 → 5, Z = 10 + j2, E = 20, J = 2 + j. Skema"),
               qPrintable(Description(Drawing(w))));
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {4}}));
}

void SchematicLinkTest::theKeyboardMovesTheRingAndEnterSelectsItsLine() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.form));
  ShowExample(w);
  PutCaretOnLine(w.TxtInerFile, 9);
  QTRY_COMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {3}}));

  // The drawing comes after the options in the Tab order; the ring starts
  // on the caret's branch.
  w.Find("optRezSkema")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w.Find("optRezSkema"), Qt::Key_Tab);
  QVERIFY(Drawing(w)->hasFocus());
  QCOMPARE(Drawing(w)->Focused(), (DrawingHit{DrawGroupKind::Branch, 3}));

  struct Step {
    Qt::Key key;
    SchematicHighlight ring;  // a node with its branches, or a branch
  };
  // The example as drawn: left to right the wires of branches 2, 1, 4, 3,
  // 5, 6, 7 and 8; the bars of nodes 1 to 5 from the top down. Node 2 meets
  // branches 1, 4 and 7, node 3 branches 2 to 6, node 4 branches 6 to 8.
  // Left and Right to the branch drawn beside, no further than the edges;
  // Up and Down from a branch to the bar at its upper or lower end, from a
  // bar to the bar above or below; Right and Left from a bar onto its
  // leftmost and rightmost branch; Home and End to the leftmost and the
  // rightmost branch.
  const Step steps[] = {
      {Qt::Key_Right, {0, {5}}},      {Qt::Key_Left, {0, {3}}},
      {Qt::Key_Left, {0, {4}}},       {Qt::Key_Left, {0, {1}}},
      {Qt::Key_Left, {0, {2}}},       {Qt::Key_Left, {0, {2}}},
      {Qt::Key_Right, {0, {1}}},      {Qt::Key_Right, {0, {4}}},
      {Qt::Key_Up, {2, {1, 4, 7}}},   {Qt::Key_Down, {3, {2, 3, 4, 5, 6}}},
      {Qt::Key_Right, {0, {2}}},      {Qt::Key_Down, {3, {2, 3, 4, 5, 6}}},
      {Qt::Key_Down, {4, {6, 7, 8}}}, {Qt::Key_Left, {0, {8}}},
      {Qt::Key_Home, {0, {2}}},       {Qt::Key_End, {0, {8}}},
      {Qt::Key_Right, {0, {8}}},
  };
  for (const Step& step : steps) {
    QTest::keyClick(Drawing(w), step.key);
    const bool onNode = step.ring.node != 0;
    const int number = onNode ? step.ring.node : step.ring.branches[0];
    QCOMPARE(Drawing(w)->Focused(),
             (DrawingHit{onNode ? DrawGroupKind::Node : DrawGroupKind::Branch, number}));
    QCOMPARE(Drawing(w)->Highlight(), step.ring);
    QVERIFY(Description(Drawing(w))
                .startsWith(QStringLiteral("%1 %2: ").arg(onNode ? "Nyja" : "Dega").arg(number)));
  }
  // Arrows leave the field alone, and so does Enter on a node.
  QCOMPARE(CaretLine(w.TxtInerFile), 9);
  QTest::keyClick(Drawing(w), Qt::Key_Up);
  QTest::keyClick(Drawing(w), Qt::Key_Return);
  QVERIFY(Drawing(w)->hasFocus());
  QCOMPARE(CaretLine(w.TxtInerFile), 9);

  QTest::keyClick(Drawing(w), Qt::Key_Home);
  QTest::keyClick(Drawing(w), Qt::Key_Right);
  QTest::keyClick(Drawing(w), Qt::Key_Return);
  // Enter selects the line and takes the caret there, ready to edit it.
  QVERIFY(w.TxtInerFile->hasFocus());
  QCOMPARE(w.TxtInerFile->textCursor().selectedText(), kExampleLines[0]);
  QTest::qWait(50);
  QCOMPARE(Drawing(w)->Highlight(), (SchematicHighlight{0, {1}}));
}

QTEST_MAIN(SchematicLinkTest)
#include "schematic_link_test.moc"
