// Qt's own texts where the program shows them: its save and print dialogs,
// the page setup, its message boxes' standard buttons and the menus of its
// text fields and scroll bars, each opened on the program's own path, once
// with Qt's English texts and once with the program's Albanian ones. A text
// that shows the same both times was left in English.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>

#include "support/calculation_window.h"
#include "translations/qt_texts.h"
#include "widgets/message_box.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;

namespace {

using Texts = QStringList;

// Every text a user reads or hears in `root` and its visible children:
// window titles, captions, labels, group and tab titles, column headings,
// the chosen entries of combo boxes, tool tips and accessible names.
Texts ShownTexts(QWidget* root) {
  Texts texts{root->windowTitle()};
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(root) && widget != root) continue;
    texts << widget->toolTip() << widget->accessibleName();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) texts << combo->currentText();
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        texts << header->model()->headerData(i, header->orientation()).toString();
      }
    }
  }
  texts.removeAll(QString());
  return texts;
}

// The entries of `menu` and of its submenus.
Texts MenuTexts(const QMenu& menu) {
  Texts texts{menu.title()};
  for (const QAction* action : menu.actions()) {
    texts << action->text().section(QLatin1Char('\t'), 0, 0);  // without its shortcut
    if (action->menu() != nullptr) texts << MenuTexts(*action->menu());
  }
  texts.removeAll(QString());
  return texts;
}

// Calls `read` with the first modal widget of type Dialog that comes up,
// then rejects that widget, once `open` has started.
template <typename Dialog>
Texts ReadModal(const std::function<void()>& open, const std::function<Texts(Dialog&)>& read) {
  Texts texts;
  std::function<void()> answer = [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      QTimer::singleShot(10, answer);  // not open yet
      return;
    }
    texts = read(*dialog);
    dialog->reject();
  };
  QTimer::singleShot(0, answer);
  open();
  return texts;
}

// The menu that a right click on `widget` pops up, closed again; some
// menus return at once, others only once closed.
Texts ContextMenuTexts(QWidget* widget) {
  Texts texts;
  bool read = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;  // not open yet
    poll.stop();
    texts = MenuTexts(*menu);
    read = true;
    menu->close();
  });
  poll.start(10);
  const QPoint middle = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
  QApplication::sendEvent(widget, &event);
  return QTest::qWaitFor([&] { return read; }, 5000) ? texts : Texts();
}

Texts SaveDialogTexts() {
  CalculationWindow w;
  if (!w.Ready()) return {};
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();
  return ReadModal<QFileDialog>(
      [&] { w.form.findChild<QAction*>(QStringLiteral("mnuRuajPdf"))->trigger(); },
      [](QFileDialog& dialog) {
        Texts texts = ShownTexts(&dialog);
        // The file name's field and the folder list, right-clicked.
        texts << ContextMenuTexts(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")));
        texts << ContextMenuTexts(
            dialog.findChild<QWidget*>(QStringLiteral("listView"))
                ->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport")));
        return texts;
      });
}

// The print dialog with its options shown, and its printer's properties
// with the page setup.
Texts PrintDialogTexts() {
  CalculationWindow w;
  if (!w.Ready()) return {};
  w.Load("qarku.txt", DataFile("example.txt"));
  w.Calculate();
  return ReadModal<QPrintDialog>(
      [&] { w.form.findChild<QAction*>(QStringLiteral("mnuShtyp"))->trigger(); },
      [](QPrintDialog& dialog) {
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
          if (button->text().endsWith(QLatin1String(">>"))) button->click();
        }
        Texts texts = ShownTexts(&dialog);
        auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"));
        texts << ReadModal<QDialog>(
            [&] { properties->click(); },
            [](QDialog& propertiesDialog) { return ShownTexts(&propertiesDialog); });
        return texts;
      });
}

// The question before characters are replaced by "?", with OK and Cancel.
Texts MessageBoxTexts() {
  return ReadModal<QMessageBox>(
      [] {
        ShowMessageBox(nullptr,
                       QStringLiteral("Disa shkronja nuk mund të ruhen dhe do të "
                                      "zëvendësohen me \"?\": ✓"),
                       MessageBoxIcon::None, MessageBoxButtons::OkCancel);
      },
      [](QMessageBox& box) { return ShownTexts(&box); });
}

// The menus of the input field, of the circuit name's field and of the
// field's scroll bar.
Texts TextFieldMenuTexts() {
  CalculationWindow w;
  if (!w.Ready()) return {};
  w.TypeCircuit({"qarku"});
  return ContextMenuTexts(w.TxtInerFile->viewport()) + ContextMenuTexts(w.TxtAsName) +
         ContextMenuTexts(w.TxtInerFile->verticalScrollBar());
}

// While it lives, Qt's texts are its own English ones.
class EnglishQtTexts {
 public:
  EnglishQtTexts() : translators_(qApp->findChildren<QTranslator*>()) {
    for (QTranslator* translator : translators_) QCoreApplication::removeTranslator(translator);
  }
  ~EnglishQtTexts() {
    for (QTranslator* translator : translators_) QCoreApplication::installTranslator(translator);
  }
  EnglishQtTexts(const EnglishQtTexts&) = delete;
  EnglishQtTexts& operator=(const EnglishQtTexts&) = delete;

 private:
  const QList<QTranslator*> translators_;
};

// Opens a dialog or menu on the program's path and reads its texts.
using TextsOf = std::function<Texts()>;

}  // namespace

Q_DECLARE_METATYPE(TextsOf)

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void shownInAlbanian_data();
  void shownInAlbanian();
};

void QtTextsTest::initTestCase() { QVERIFY(ShowQtTextsInAlbanian(*qApp)); }

void QtTextsTest::shownInAlbanian_data() {
  QTest::addColumn<TextsOf>("open");
  QTest::addColumn<Texts>("albanian");  // some of what must show
  QTest::addColumn<QString>("same");    // what reads alike in both languages

  // The Albanian words chosen, written once.
  const QString ok = "Në rregull";
  const QString cancel = "Anulo";
  const QString copy = "&Kopjo";
  const QString paste = "&Ngjit";
  const QString selectAll = "Përzgjidh të gjitha";
  QTest::newRow("save dialog")
      << TextsOf(SaveDialogTexts)
      << Texts{"&Ruaj", cancel,   "Shiko në:",  "&Emri i skedarit:", "Skedarë të llojit:",
               "Emri",  "Prapa",  "Dosja mëmë", "Dosje e &re",       copy,
               paste,   selectAll}  // its own title and filter, and the folder's path
      << QString("^(Ruaj rezultatet si PDF|Dokument PDF .*|/.*)$");
  QTest::newRow("print dialog") << TextsOf(PrintDialogTexts)
                                << Texts{"&Shtyp",
                                         cancel,
                                         ok,
                                         "Printeri",
                                         "&Emri:",
                                         "&Vetitë",
                                         "Kopje:",
                                         "Faqe nga",
                                         "Shtyp të gjitha",
                                         "Opsionet",
                                         "Vetitë e printerit",
                                         "Madhësia e faqes:",
                                         "Orientimi",
                                         "Vertikale",
                                         "Horizontale",
                                         "Kufijtë",
                                         "Faqe për fletë:"}
                                << QString("^(\\.\\.\\.|A4|1 \\(1x1\\))$");
  QTest::newRow("message box") << TextsOf(MessageBoxTexts) << Texts{ok, cancel}
                               << QString("^(Volterna|Disa shkronja .*)$");
  QTest::newRow("text field menus")
      << TextsOf(TextFieldMenuTexts)
      << Texts{"&Zhbëj", "&Ribëj", "&Pri", copy, paste, "Fshij", selectAll, "Rrëshqit deri këtu",
               "Në krye"}
      << QString("^$");
}

void QtTextsTest::shownInAlbanian() {
  QFETCH(TextsOf, open);
  QFETCH(Texts, albanian);
  QFETCH(QString, same);

  const Texts shown = open();
  Texts english;
  {
    const EnglishQtTexts englishTexts;
    english = open();
  }
  QVERIFY(!shown.isEmpty());
  QVERIFY(!english.isEmpty());
  for (const QString& text : albanian) QVERIFY2(shown.contains(text), qPrintable(text));
  Texts leftInEnglish;
  for (const QString& text : shown) {
    const QRegularExpression alike(same, QRegularExpression::DotMatchesEverythingOption);
    if (english.contains(text) && !alike.match(text).hasMatch()) leftInEnglish << text;
  }
  leftInEnglish.removeDuplicates();
  QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1String(" | "))));
}

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
