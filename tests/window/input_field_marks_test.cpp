// Marks in the input field as it is typed: a wavy underline over the
// characters concerned, red for the error and orange for a warning, there as
// soon as the key that made it has been handled; the sentence as a tool tip
// and in the field's accessible description; nothing marked in the empty
// field or the start-up template; the text, its undo history and the cursor
// as a field without marks would have them.
#include <QAccessible>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include "support/calculation_window.h"

using volterna::testing::CalculationWindow;

namespace {

const QColor kRed(255, 0, 0);
const QColor kOrange(255, 140, 0);

// The head of a circuit typed in the field: lines 1 to 6, 56 characters
// with their line breaks ("numëri i nyjeve:" is 16 characters, "Info" 4,
// "NyjaA, NyjaB" 12), so that line 7 starts at position 56.
QStringList Head(const QString& nodes, const QString& branches) {
  return {QStringLiteral("numëri i nyjeve:"),
          nodes,
          QStringLiteral("numëri i degëve:"),
          branches,
          QStringLiteral("Info"),
          QStringLiteral("NyjaA, NyjaB")};
}

QPoint CentreOf(const QPlainTextEdit& field, int position) {
  QTextCursor cursor(field.document());
  cursor.setPosition(position);
  const QRect left = field.cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect right = field.cursorRect(cursor);
  return QPoint((left.x() + right.x()) / 2, left.center().y());
}

void Hover(QPlainTextEdit& field, QPoint point) {
  QHelpEvent event(QEvent::ToolTip, point, field.viewport()->mapToGlobal(point));
  QCoreApplication::sendEvent(field.viewport(), &event);
}

}  // namespace

class InputFieldMarksTest : public QObject {
  Q_OBJECT

 private slots:
  void aTypedLineIsMarkedAtOnce_data();
  void aTypedLineIsMarkedAtOnce();
  void aFindingIsMarkedAtEachOfItsPlaces_data();
  void aFindingIsMarkedAtEachOfItsPlaces();
  void theEmptyFieldAndTheTemplateHaveNoMarks();
  void markingLeavesTheTextItsUndoHistoryAndTheCursor();
  void controlCharactersAreToldVisibly_data();
  void controlCharactersAreToldVisibly();
};

void InputFieldMarksTest::aTypedLineIsMarkedAtOnce_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<int>("line");
  QTest::addColumn<int>("begin");
  QTest::addColumn<int>("end");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QString>("sentence");

  // "1, 2, 5 + J3, 0, 0": "+ J3" is columns 8 to 12 of line 7.
  QTest::newRow("an uppercase J")
      << Head("2", "1") + QStringList{"1, 2, 5 + J3, 0, 0"} << 7 << 56 + 8 << 56 + 12 << kOrange
      << QString::fromUtf8(
             "Impedanca e degës 1 lexohet 5: „J“ e madhe nuk është njësia "
             "imagjinare, shkruani „j“.");
  // Node B "3" at column 3, under 2 nodes.
  QTest::newRow("a node outside the circuit")
      << Head("2", "1") + QStringList{"1, 3, 5, 0, 0"} << 7 << 56 + 3 << 56 + 4 << kRed
      << QString::fromUtf8("Nyja B e degës 1 lexohet 3, por nyjet e qarkut janë 1 deri 2.");
  // Line 8 is missing: marked on the last character typed, the "0" at
  // column 12 of line 7.
  QTest::newRow("a missing line") << Head("2", "2") + QStringList{"1, 2, 5, 0, 0"} << 8 << 56 + 12
                                  << 56 + 13 << kRed
                                  << QString::fromUtf8(
                                         "Skedari mbaron para degës 2: mungon rreshti 8.");
}

void InputFieldMarksTest::aTypedLineIsMarkedAtOnce() {
  QFETCH(QStringList, lines);
  QFETCH(int, line);
  QFETCH(int, begin);
  QFETCH(int, end);
  QFETCH(QColor, colour);
  QFETCH(QString, sentence);

  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  w.TypeCircuit(lines);
  // No waiting: the mark is there once the last key has been handled.
  const QList<QTextEdit::ExtraSelection> marks = field->extraSelections();
  QCOMPARE(marks.size(), 1);
  QCOMPARE(marks[0].cursor.selectionStart(), begin);
  QCOMPARE(marks[0].cursor.selectionEnd(), end);
  QCOMPARE(marks[0].format.underlineStyle(), QTextCharFormat::WaveUnderline);
  QCOMPARE(marks[0].format.underlineColor(), colour);
  QVERIFY(!marks[0].format.hasProperty(QTextFormat::BackgroundBrush));

  // The sentence shows when the pointer rests on the mark, and only there.
  Hover(*field, CentreOf(*field, begin));
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), sentence);
  Hover(*field, CentreOf(*field, 0));
  QTRY_VERIFY(!QToolTip::isVisible());

  const QString severity = colour == kRed ? QStringLiteral("gabim") : QStringLiteral("kujdes");
  const QString told = QStringLiteral("Rreshti %1, %2: %3").arg(line).arg(severity, sentence);
  QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), told);
}

using Ranges = QList<std::pair<int, int>>;

void InputFieldMarksTest::aFindingIsMarkedAtEachOfItsPlaces_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<Ranges>("ranges");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QString>("told");

  // j5 and -j5 in parallel leave node 1 an admittance of 0: marked at
  // branch 1's node A (56) and branch 2's node B (line 8 from 71, column 3).
  QTest::newRow("the solve failing at a node")
      << Head("2", "2") + QStringList{"1, 2, j5, 0, 0", "2, 1, -j5, 0, 0"}
      << Ranges{{56, 57}, {74, 75}} << kRed
      << QString::fromUtf8(
             "Rreshti 7, gabim: Zgjidhja e sistemit të ekuacioneve dështon te nyja 1: gjatë "
             "eliminimit elementi i saj në diagonale bëhet 0.");
  // Lines 8 (from 70) to 10 (from 85, 13 characters) beyond the one branch,
  // an empty line between them: one mark over them all.
  QTest::newRow("lines beyond the count")
      << Head("2", "1") + QStringList{"1, 2, 5, 0, 0", "1, 2, 7, 0, 0", "", "2, 1, 3, 0, 0"}
      << Ranges{{70, 98}} << kOrange
      << QString::fromUtf8(
             "Rreshti 8, kujdes: Rreshtat 8 deri 10 nuk lexohen (2 rreshta me presje), sepse "
             "qarku ka vetëm 1 degë.");
}

void InputFieldMarksTest::aFindingIsMarkedAtEachOfItsPlaces() {
  QFETCH(QStringList, lines);
  QFETCH(Ranges, ranges);
  QFETCH(QColor, colour);
  QFETCH(QString, told);

  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  w.TypeCircuit(lines);
  Ranges marked;
  for (const QTextEdit::ExtraSelection& mark : field->extraSelections()) {
    QCOMPARE(mark.format.underlineColor(), colour);
    marked.append({mark.cursor.selectionStart(), mark.cursor.selectionEnd()});
  }
  QCOMPARE(marked, ranges);
  QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), told);
}

void InputFieldMarksTest::theEmptyFieldAndTheTemplateHaveNoMarks() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  // The start-up template, with its "?" counts, reads badly but is left alone.
  QVERIFY(field->toPlainText().startsWith(QStringLiteral("numëri i nyjeve:\n?\n")));
  QVERIFY(field->extraSelections().isEmpty());
  QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_X);
  QVERIFY(!field->extraSelections().isEmpty());
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Delete);
  QVERIFY(field->toPlainText().isEmpty());
  QVERIFY(field->extraSelections().isEmpty());
  QVERIFY(field->accessibleDescription().isEmpty());
}

void InputFieldMarksTest::markingLeavesTheTextItsUndoHistoryAndTheCursor() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  // A field without marks, given the same keys.
  QPlainTextEdit bare;
  bare.setPlainText(field->toPlainText());
  for (QPlainTextEdit* edit : {field, &bare}) {
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "9, J, 0");
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
  }
  QVERIFY(!field->extraSelections().isEmpty());
  QCOMPARE(field->toPlainText(), bare.toPlainText());
  QCOMPARE(field->textCursor().position(), bare.textCursor().position());
  QCOMPARE(field->textCursor().anchor(), bare.textCursor().anchor());
  QCOMPARE(field->document()->availableUndoSteps(), bare.document()->availableUndoSteps());
  field->undo();
  bare.undo();
  QCOMPARE(field->toPlainText(), bare.toPlainText());
}

void InputFieldMarksTest::controlCharactersAreToldVisibly_data() {
  QTest::addColumn<QChar>("control");
  QTest::addColumn<QString>("told");

  QTest::newRow("NUL") << QChar(0x00) << QStringLiteral("\\x00");
  QTest::newRow("escape") << QChar(0x1B) << QStringLiteral("\\x1B");
  QTest::newRow("DEL") << QChar(0x7F) << QStringLiteral("\\x7F");
}

// A sentence quoting the field's text tells a control character in it as
// \xHH, in the tool tip and in the description, and goes on past it: an
// accessibility bridge would end the description at a NUL.
void InputFieldMarksTest::controlCharactersAreToldVisibly() {
  QFETCH(QChar, control);
  QFETCH(QString, told);

  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  // "x", the control and "y" follow the impedance's number 5 and are
  // passed over; "x" is column 8 of line 7, position 56 + 7.
  const QString branch = QStringLiteral("1, 2, 5x") + control + QStringLiteral("y, 0, 0");
  field->selectAll();
  field->insertPlainText((Head("2", "1") << branch).join(QLatin1Char('\n')));

  const QString sentence =
      QString::fromUtf8("Impedanca e degës 1 lexohet 5: „x%1y“ nuk merret parasysh.").arg(told);
  Hover(*field, CentreOf(*field, 56 + 7));
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), sentence);
  QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
           QStringLiteral("Rreshti 7, kujdes: ") + sentence);
}

QTEST_MAIN(InputFieldMarksTest)
#include "input_field_marks_test.moc"
