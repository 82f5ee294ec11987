// The input field's unsaved text: a pick in the file list, a dropped file,
// closing the window and ending the program (the exit button's second
// click, a click on the closing figure) first offer it for saving, and go on
// only when it was saved or given up; where the field holds what is on
// record, nothing is asked.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "support/calculation_window.h"
#include "support/delivered_drop.h"
#include "widgets/file_list_box.h"
#include "widgets/image_box.h"
#include "widgets/program_end.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::ReadBytes;

namespace {

const QString kQuestion = QString::fromUtf8(
    "Të dhënat e qarkut në fushë nuk janë ruajtur. Të ruhen para se të vazhdohet?");
const QString kMissingName = QString::fromUtf8("Emërtoni qarkun para se ta llogarisni!");
const QString kExistingFile = QString::fromUtf8("Në dosje ekziston një skedar me emrin ");

// A pick is a click on b.txt in the file list; Down moves there from a.txt.
enum class Action { Pick, Down, Drop, Close, Exit, ClosingFigure };
const QList<QPair<Action, const char*>> kActions = {{Action::Pick, "pick"},
                                                    {Action::Drop, "drop"},
                                                    {Action::Close, "close"},
                                                    {Action::Exit, "exit"},
                                                    {Action::ClosingFigure, "closing figure"}};
// Where the field's text came from, and what a save would do with it.
enum class Start {
  LoadedFile,     // a.txt loaded, nothing in the name field: a save overwrites it
  NewName,        // a.txt loaded, "i ri" as the circuit name: a save creates "i ri.txt"
  ExistingName,   // a.txt loaded, "b" as the circuit name: the save asks to overwrite
  NoFileNoName,   // the start-up text: a save has neither a name nor a file
  EveryByteFile,  // a file holding every byte but CR and LF, loaded
};

QString FieldText(const CalculationWindow& w) {
  return w.Find<QPlainTextEdit>("TxtInerFile")->toPlainText();
}

QStringList Selected(const FileListBox& list) {
  QStringList names;
  for (const QListWidgetItem* item : list.selectedItems()) names << item->text();
  return names;
}

void TypeAtEnd(CalculationWindow& w, const QString& keys) {
  auto* field = w.Find<QPlainTextEdit>("TxtInerFile");
  field->setFocus();
  field->moveCursor(QTextCursor::End);
  QTest::keyClicks(field, keys);
}

// The action, done as the user does it. The exit button ends the program
// only at its second click; its first shows the closing figure.
void Act(CalculationWindow& w, Action action) {
  auto* list = w.Find<FileListBox>("File");
  switch (action) {
    case Action::Pick:
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(list->RowOf("b.txt"))).center());
      break;
    case Action::Down:
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);
      break;
    case Action::Drop: {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(w.InFolder("b.txt"))});
      QVERIFY(volterna::testing::DeliverDrop(w.form, QPoint(30, 301), data, Qt::CopyAction));
      // The dropped file opens once the drop is over.
      QCoreApplication::sendPostedEvents();
      break;
    }
    case Action::Close:
      w.form.close();
      break;
    case Action::Exit:
      QTest::mouseClick(w.Find<QPushButton>("cmdexit"), Qt::LeftButton);
      QCOMPARE(w.messages.Shown().size(), std::size_t{0});
      QTest::mouseClick(w.Find<QPushButton>("cmdexit"), Qt::LeftButton);
      break;
    case Action::ClosingFigure:
      w.Find("img_DegetAnormale")->show();
      QTest::mouseClick(w.Find("img_DegetAnormale"), Qt::LeftButton, {}, QPoint(50, 50));
      break;
  }
}

// Whether the action went on: b.txt loaded, or the window gone, or the end
// of the program asked for.
bool WentOn(CalculationWindow& w, Action action, const InterceptedProgramEnd& ends) {
  switch (action) {
    case Action::Pick:
    case Action::Down:
    case Action::Drop:
      return w.Find<QLabel>("LblEmerFile")->text() == w.InFolder("b.txt") && FieldText(w) == "b\n";
    case Action::Close:
      return !w.form.isVisible();
    case Action::Exit:
    case Action::ClosingFigure:
      return ends.Requests() == 1;
  }
  return false;
}

QByteArray EveryByteButLineEnds() {
  QByteArray bytes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\r' && byte != '\n') bytes.append(static_cast<char>(byte));
  }
  return bytes + "\r\n";
}

// The window with a.txt and b.txt in its folder and the field as `start`
// leaves it.
void SetUp(CalculationWindow& w, Start start) {
  QVERIFY(w.Ready());
  QFile b(w.InFolder("b.txt"));
  QVERIFY(b.open(QIODevice::WriteOnly) && b.write("b\r\n") == 3);
  b.close();
  switch (start) {
    case Start::NoFileNoName:
      w.Find<FileListBox>("File")->Refresh();
      break;
    case Start::EveryByteFile:
      w.Load("a.txt", EveryByteButLineEnds());
      break;
    default:
      w.Load("a.txt", "a\r\n");
  }
  if (start == Start::NewName) w.Find<QLineEdit>("TxtAsName")->setText("i ri");
  if (start == Start::ExistingName) w.Find<QLineEdit>("TxtAsName")->setText("b");
}

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(MessageBoxAnswer)

class UnsavedTextTest : public QObject {
  Q_OBJECT

 private slots:
  void changedTextIsOfferedForSaving_data();
  void changedTextIsOfferedForSaving();
  void nothingIsAskedWhereTheTextsAgree_data();
  void nothingIsAskedWhereTheTextsAgree();
  void calculatingAndSavingDoNotAsk();
};

void UnsavedTextTest::changedTextIsOfferedForSaving_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<Start>("start");
  QTest::addColumn<MessageBoxAnswer>("answer");
  QTest::addColumn<QStringList>("messages");  // after the question
  QTest::addColumn<QByteArray>("aTxt");       // a.txt afterwards
  QTest::addColumn<bool>("goesOn");

  const QByteArray saved = "a\r\nx\r\n";
  const QByteArray kept = "a\r\n";
  for (const auto& [action, name] : kActions) {
    QTest::addRow("%s, Ruaj", name)
        << action << Start::LoadedFile << MessageBoxAnswer::Save << QStringList() << saved << true;
    QTest::addRow("%s, Mos ruaj", name) << action << Start::LoadedFile << MessageBoxAnswer::Discard
                                        << QStringList() << kept << true;
    QTest::addRow("%s, Anulo", name) << action << Start::LoadedFile << MessageBoxAnswer::Cancel
                                     << QStringList() << kept << false;
    // Ruaj with neither a name nor a current file: the save's own message,
    // and nothing else happens.
    QTest::addRow("%s, Ruaj, nothing to save into", name)
        << action << Start::NoFileNoName << MessageBoxAnswer::Save << QStringList{kMissingName}
        << QByteArray() << false;
  }
  QTest::newRow("Down, Mos ruaj") << Action::Down << Start::LoadedFile << MessageBoxAnswer::Discard
                                  << QStringList() << kept << true;
  QTest::newRow("Down, Anulo") << Action::Down << Start::LoadedFile << MessageBoxAnswer::Cancel
                               << QStringList() << kept << false;
  QTest::newRow("pick, Ruaj under a new name")
      << Action::Pick << Start::NewName << MessageBoxAnswer::Save << QStringList() << kept << true;
  // Cancel in the save's own question: nothing is saved, and the pick does
  // not go on either.
  QTest::newRow("close, Ruaj onto an existing file, Cancel")
      << Action::Close << Start::ExistingName << MessageBoxAnswer::Save
      << QStringList{kExistingFile} << kept << false;
  QTest::newRow("closing the question") << Action::Pick << Start::LoadedFile << MessageBoxAnswer::Ok
                                        << QStringList() << kept << false;
}

void UnsavedTextTest::changedTextIsOfferedForSaving() {
  QFETCH(Action, action);
  QFETCH(Start, start);
  QFETCH(MessageBoxAnswer, answer);
  QFETCH(QStringList, messages);
  QFETCH(QByteArray, aTxt);
  QFETCH(bool, goesOn);

  InterceptedProgramEnd ends;
  CalculationWindow w;
  SetUp(w, start);
  TypeAtEnd(w, "x");
  const QString field = FieldText(w);
  const QString current = w.Find<QLabel>("LblEmerFile")->text();
  auto* list = w.Find<FileListBox>("File");
  const QStringList selected = Selected(*list);
  w.messages.QueueAnswer(answer);
  w.messages.QueueAnswer(MessageBoxAnswer::Cancel);  // to the save's own question

  Act(w, action);

  QCOMPARE(w.messages.Shown().size(), std::size_t(1 + messages.size()));
  QCOMPARE(w.messages.Shown()[0].text, kQuestion);
  QCOMPARE(w.messages.Shown()[0].buttons, MessageBoxButtons::SaveDiscardCancel);
  QCOMPARE(w.messages.Shown()[0].icon, MessageBoxIcon::None);
  for (qsizetype i = 0; i < messages.size(); ++i) {
    QVERIFY(w.messages.Shown()[std::size_t(i) + 1].text.startsWith(messages[i]));
  }
  if (!aTxt.isEmpty()) QCOMPARE(ReadBytes(w.InFolder("a.txt")), aTxt);
  if (start == Start::NewName)
    QCOMPARE(ReadBytes(w.InFolder("i ri.txt")), QByteArray("a\r\nx\r\n"));
  QCOMPARE(ReadBytes(w.InFolder("b.txt")), QByteArray("b\r\n"));
  QCOMPARE(WentOn(w, action, ends), goesOn);
  if (!goesOn) {
    QCOMPARE(FieldText(w), field);
    QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), current);
    QVERIFY(w.form.isVisible());
    QCOMPARE(ends.Requests(), 0);
    // A pick turned down leaves the list's selection and its current entry
    // (the one a key moves from) where they were.
    QCOMPARE(Selected(*list), selected);
    QCOMPARE(list->List(list->ListIndex()), selected.value(0));
  }
}

void UnsavedTextTest::nothingIsAskedWhereTheTextsAgree_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<Start>("start");

  for (const auto& [action, name] : kActions) {
    QTest::addRow("%s, loaded file", name) << action << Start::LoadedFile;
    QTest::addRow("%s, start-up text", name) << action << Start::NoFileNoName;
  }
  // Whatever bytes a file holds, the field shows them as loading gives them.
  QTest::newRow("pick, every byte") << Action::Pick << Start::EveryByteFile;
}

void UnsavedTextTest::nothingIsAskedWhereTheTextsAgree() {
  QFETCH(Action, action);
  QFETCH(Start, start);

  InterceptedProgramEnd ends;
  CalculationWindow w;
  SetUp(w, start);
  // A letter typed and deleted again: the text is what it was.
  TypeAtEnd(w, "x");
  QTest::keyClick(w.Find("TxtInerFile"), Qt::Key_Backspace);

  Act(w, action);

  QVERIFY(WentOn(w, action, ends));
  QCOMPARE(w.messages.Shown().size(), std::size_t{0});
}

void UnsavedTextTest::calculatingAndSavingDoNotAsk() {
  CalculationWindow w;
  SetUp(w, Start::LoadedFile);
  TypeAtEnd(w, "x");

  w.Calculate();
  // The reader's message only: the field is not a circuit.
  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  QVERIFY(w.messages.Shown()[0].text != kQuestion);

  // The save reads the saved file back, which is not the field's text (one
  // more line end): that reading is the save's own and asks nothing.
  w.SaveAs("c");
  QCOMPARE(w.messages.Shown().size(), std::size_t{1});
  QCOMPARE(w.Find<QLabel>("LblEmerFile")->text(), w.InFolder("c.txt"));
}

QTEST_MAIN(UnsavedTextTest)
#include "unsaved_text_test.moc"
