/*
 * Tests ShowMessageBox both as a real modal QMessageBox and under ScriptedMessageBoxes. For real
 * boxes, a BoxAnswerer or an inline timer polls every 10 ms for the active modal widget while
 * ShowMessageBox blocks in the box's modal loop. It records what the box shows and answers with a
 * button click or a key. The recorded values are compared only after ShowMessageBox returns.
 * Scripted boxes open no window: they log each call and return a queued answer, an answerer's
 * answer or a default.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "widgets/message_box.h"

using volterna::MessageBoxAnswer;
using volterna::MessageBoxButtons;
using volterna::MessageBoxIcon;

// Lets these enums be QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(MessageBoxAnswer)
Q_DECLARE_METATYPE(MessageBoxButtons)
Q_DECLARE_METATYPE(MessageBoxIcon)

namespace {

// How the answerer ends a real box: a button click or the Escape key.
enum class Reply { PressOk, PressCancel, PressEscape };

// Looks for the box for as long as the object lives, however slowly the box
// comes up, and hands it to `answer` once; a box that never appears leaves
// the call to return by itself, and CTest's timeout ends a hang.
class BoxAnswerer {
 public:
  // The timer starts here, before ShowMessageBox blocks; its ticks are then delivered by the box's
  // own modal loop, so the lambda runs while the box is up. Stopping before calling answer_ keeps
  // a second tick from answering again.
  explicit BoxAnswerer(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // Null until the box is shown; qobject_cast also gives null for any modal widget that isn't
      // a QMessageBox.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      timer_.stop();
      answer_(*box);
    });
    timer_.start(10);
  }

 private:
  std::function<void(QMessageBox&)> answer_;
  QTimer timer_;
};

}  // namespace

// At global scope, outside the anonymous namespace, as Q_DECLARE_METATYPE requires.
Q_DECLARE_METATYPE(Reply)

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void realBoxShowsTitleLinesIconAndButtons_data();
  void realBoxShowsTitleLinesIconAndButtons();
  void realQuestionOffersToSave_data();
  void realQuestionOffersToSave();
  void scriptedBoxesRecordEveryMessageAndAnswerInOrder();
  void longPathIsShownWhole();
};

// Escape answers Ok on a box with only OK and Cancel on an OK/Cancel box; None maps to NoIcon and
// Warning to Warning.
void MessageBoxTest::realBoxShowsTitleLinesIconAndButtons_data() {
  QTest::addColumn<MessageBoxIcon>("icon");
  QTest::addColumn<MessageBoxButtons>("buttons");
  QTest::addColumn<Reply>("reply");
  QTest::addColumn<QMessageBox::Icon>("expectedIcon");
  QTest::addColumn<QMessageBox::StandardButtons>("expectedButtons");
  QTest::addColumn<MessageBoxAnswer>("expectedAnswer");

  const QMessageBox::StandardButtons ok = QMessageBox::Ok;
  const QMessageBox::StandardButtons ok_cancel = QMessageBox::Ok | QMessageBox::Cancel;
  QTest::newRow("OK pressed") << MessageBoxIcon::None << MessageBoxButtons::Ok << Reply::PressOk
                              << QMessageBox::NoIcon << ok << MessageBoxAnswer::Ok;
  QTest::newRow("OK box closed") << MessageBoxIcon::Warning << MessageBoxButtons::Ok
                                 << Reply::PressEscape << QMessageBox::Warning << ok
                                 << MessageBoxAnswer::Ok;
  QTest::newRow("Cancel pressed") << MessageBoxIcon::None << MessageBoxButtons::OkCancel
                                  << Reply::PressCancel << QMessageBox::NoIcon << ok_cancel
                                  << MessageBoxAnswer::Cancel;
  QTest::newRow("OK of two pressed")
      << MessageBoxIcon::None << MessageBoxButtons::OkCancel << Reply::PressOk
      << QMessageBox::NoIcon << ok_cancel << MessageBoxAnswer::Ok;
  QTest::newRow("question closed")
      << MessageBoxIcon::Warning << MessageBoxButtons::OkCancel << Reply::PressEscape
      << QMessageBox::Warning << ok_cancel << MessageBoxAnswer::Cancel;
}

void MessageBoxTest::realBoxShowsTitleLinesIconAndButtons() {
  QFETCH(MessageBoxIcon, icon);
  QFETCH(MessageBoxButtons, buttons);
  QFETCH(Reply, reply);
  QFETCH(QMessageBox::Icon, expectedIcon);
  QFETCH(QMessageBox::StandardButtons, expectedButtons);
  QFETCH(MessageBoxAnswer, expectedAnswer);

  QString title;
  QString text;
  // Question is a value that no row expects, so a box that never appeared fails the icon check.
  QMessageBox::Icon shown_icon = QMessageBox::Question;
  QMessageBox::StandardButtons shown_buttons;
  const BoxAnswerer answerer([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    shown_icon = box.icon();
    shown_buttons = box.standardButtons();
    switch (reply) {
      case Reply::PressOk:
        box.button(QMessageBox::Ok)->click();
        break;
      case Reply::PressCancel:
        box.button(QMessageBox::Cancel)->click();
        break;
      case Reply::PressEscape:
        QTest::keyClick(&box, Qt::Key_Escape);
        break;
    }
  });

  // The "\r" between the two lines must reach the box as "\n".
  const MessageBoxAnswer answer = volterna::ShowMessageBox(
      nullptr, QStringLiteral("Rreshti i parë\rRreshti i dytë"), icon, buttons);

  QCOMPARE(title, QStringLiteral("Volterna"));
  QCOMPARE(text, QStringLiteral("Rreshti i parë\nRreshti i dytë"));
  QCOMPARE(shown_icon, expectedIcon);
  QCOMPARE(shown_buttons, expectedButtons);
  QCOMPARE(answer, expectedAnswer);
}

// "Enter" and "Escape" are keys; any other value is the caption of the button to click.
void MessageBoxTest::realQuestionOffersToSave_data() {
  QTest::addColumn<QString>("press");  // a button's caption, or a key
  QTest::addColumn<MessageBoxAnswer>("expectedAnswer");
  QTest::newRow("Ruaj") << "Ruaj" << MessageBoxAnswer::Save;
  QTest::newRow("Mos ruaj") << "Mos ruaj" << MessageBoxAnswer::Discard;
  QTest::newRow("Anulo") << "Anulo" << MessageBoxAnswer::Cancel;
  QTest::newRow("Enter, the default") << "Enter" << MessageBoxAnswer::Save;
  QTest::newRow("closed") << "Escape" << MessageBoxAnswer::Cancel;
}

void MessageBoxTest::realQuestionOffersToSave() {
  QFETCH(QString, press);
  QFETCH(MessageBoxAnswer, expectedAnswer);

  QString title;
  QStringList captions;
  QMessageBox::Icon shown_icon = QMessageBox::Question;
  const BoxAnswerer answerer([&](QMessageBox& box) {
    title = box.windowTitle();
    shown_icon = box.icon();
    // Captions are gathered before the press and sorted later, because the platform style decides
    // the button order.
    for (QAbstractButton* button : box.buttons()) captions << button->text();
    if (press == "Enter" || press == "Escape") {
      QTest::keyClick(&box, press == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
      return;
    }
    // Clicks the button whose caption equals `press`; with no match, nothing is clicked.
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == press) button->click();
    }
  });

  const MessageBoxAnswer answer =
      volterna::ShowMessageBox(nullptr, QStringLiteral("Të ruhen?"), MessageBoxIcon::None,
                               MessageBoxButtons::SaveDiscardCancel);

  QCOMPARE(title, QStringLiteral("Volterna"));
  QCOMPARE(shown_icon, QMessageBox::NoIcon);
  captions.sort();
  QCOMPARE(captions, (QStringList{"Anulo", "Mos ruaj", "Ruaj"}));
  QCOMPARE(answer, expectedAnswer);
}

void MessageBoxTest::scriptedBoxesRecordEveryMessageAndAnswerInOrder() {
  // While `boxes` lives, ShowMessageBox opens no window: it logs each call and answers from the
  // queue first.
  volterna::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(MessageBoxAnswer::Cancel);

  QCOMPARE(volterna::ShowMessageBox(nullptr, QStringLiteral("Do ta mbivendosni?\rPo"),
                                    MessageBoxIcon::None, MessageBoxButtons::OkCancel),
           MessageBoxAnswer::Cancel);
  // Nothing queued any more: the box is answered as if OK were pressed.
  QCOMPARE(volterna::ShowMessageBox(nullptr, QStringLiteral("Gabim"), MessageBoxIcon::Warning,
                                    MessageBoxButtons::Ok),
           MessageBoxAnswer::Ok);
  // The question's default is its first button, Ruaj; an answerer, once
  // set, takes over from the defaults.
  QCOMPARE(volterna::ShowMessageBox(nullptr, QStringLiteral("Të ruhen?"), MessageBoxIcon::None,
                                    MessageBoxButtons::SaveDiscardCancel),
           MessageBoxAnswer::Save);
  boxes.AnswerWith([](const volterna::ShownMessage&) { return MessageBoxAnswer::Discard; });
  QCOMPARE(volterna::ShowMessageBox(nullptr, QStringLiteral("Të ruhen?"), MessageBoxIcon::None,
                                    MessageBoxButtons::SaveDiscardCancel),
           MessageBoxAnswer::Discard);
  // No window was ever opened.
  QCOMPARE(QApplication::activeModalWidget(), nullptr);

  // All four calls are logged, and the text is kept as passed, with "\r" unconverted, unlike the
  // real box.
  QCOMPARE(boxes.Shown().size(), std::size_t{4});
  QCOMPARE(boxes.Shown()[0].text, QStringLiteral("Do ta mbivendosni?\rPo"));
  QCOMPARE(boxes.Shown()[0].icon, MessageBoxIcon::None);
  QCOMPARE(boxes.Shown()[0].buttons, MessageBoxButtons::OkCancel);
  QCOMPARE(boxes.Shown()[1].text, QStringLiteral("Gabim"));
  QCOMPARE(boxes.Shown()[1].icon, MessageBoxIcon::Warning);
  QCOMPARE(boxes.Shown()[1].buttons, MessageBoxButtons::Ok);
}

void MessageBoxTest::longPathIsShownWhole() {
  // The closing message of a calculation of a circuit with a 250-character
  // name.
  const QString path =
      QStringLiteral("/home/p\u00EBrdoruesi/qarqe/") + QString(246, 'q') + QStringLiteral(".zgj");
  const QString text = QStringLiteral("Rezultatet e llogaritjes i gjeni dhe n\u00EB skedarin: ") +
                       path + QStringLiteral("\r\r(Skedari hapet me Notepad)");
  QStringList lines;
  bool fits = false;
  QTimer answerer;
  // Fit means that the frame is no wider than the screen's free area and that every line's advance
  // is within the label's content width. The label is found by its objectName.
  connect(&answerer, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    answerer.stop();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    lines = label->text().split('\n');
    fits = box->frameGeometry().width() <= box->screen()->availableGeometry().width();
    for (const QString& line : lines) {
      fits = fits && label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width();
    }
    box->button(QMessageBox::Ok)->click();
  });
  answerer.start(10);
  // Closes a box the answerer never handled, so the test cannot block forever.
  QTimer::singleShot(5000, &answerer, [&] {
    if (auto* box = QApplication::activeModalWidget()) box->close();
  });

  volterna::ShowMessageBox(nullptr, text, MessageBoxIcon::None, MessageBoxButtons::Ok);

  // Every character is there, in order, on lines that each fit the box.
  QVERIFY(lines.size() > 4);
  // Joining with nothing must rebuild the text without its "\r"s, so wrapping only adds breaks and
  // drops no character; "\r\r" gives the empty line checked at the end.
  QCOMPARE(lines.join(QString()), QString(text).remove('\r'));
  QVERIFY(fits);
  // The path is broken after a "/" where one lies within the width.
  QVERIFY2(lines.at(0).endsWith('/'), qPrintable(lines.at(0)));
  QCOMPARE(lines.mid(lines.size() - 2),
           (QStringList{QString(), QStringLiteral("(Skedari hapet me Notepad)")}));
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
