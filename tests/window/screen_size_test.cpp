// The window on the screen it is given (CTest runs this test on offscreen
// screens of several sizes, one at a scale factor of 2): it opens inside the
// screen's free area, and where the screen is smaller than the window's
// design area, its scroll bars reach every control, the whole phasor
// diagram and every printed line. On a screen as large as the design area
// or larger, no scroll bar shows.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "support/qt_files.h"
#include "widgets/dir_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/message_box.h"
#include "widgets/print_surface.h"
#include "widgets/window_scroll_bars.h"
#include "window/form1.h"
#include "window/window_opening.h"

using namespace volterna;

namespace {

// The window's design area in pixels: img_DegetAnormale is 16020 twips wide
// at left edge 0, and Pic reaches 12645 twips down.
const QSize kDesignArea(16020 / 15, 12645 / 15);

// The window opened as the program opens it, its lists in a folder of its
// own, every message box answered by script.
struct OpenedWindow {
  OpenedWindow() : folder(root.path()) { OpenWithinScreen(form); }

  bool Ready() {
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form) &&
           form.findChild<DirListBox*>("Dir1")->SetPath(folder);
  }

  // The part of the window the content shows in, beside the bars.
  QRect View() const {
    return QRect(0, 0, bars->Vertical()->isVisible() ? bars->Vertical()->x() : form.width(),
                 bars->Horizontal()->isVisible() ? bars->Horizontal()->y() : form.height());
  }

  // Scrolls so that `area` (pixels on the window) shows as fully as the view
  // allows, its top left first.
  void ScrollToShow(QRect area) {
    const QRect view = View();
    // Where the area lies beyond the view's edge, or is larger than the
    // view, its start is brought to the view's start.
    const auto shift = [](int low, int high, int viewHigh) {
      if (low < 0 || high - low > viewHigh) return low;
      return high > viewHigh ? high - viewHigh : 0;
    };
    QScrollBar* across = bars->Horizontal();
    QScrollBar* down = bars->Vertical();
    across->setValue(across->value() + shift(area.left(), area.right(), view.right()));
    down->setValue(down->value() + shift(area.top(), area.bottom(), view.bottom()));
  }

  void Calculate(const QString& option, const QByteArray& circuit) {
    QFile file(folder + "/qarku.txt");
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(circuit) == circuit.size());
    file.close();
    auto* list = form.findChild<FileListBox*>("File");
    list->Refresh();
    list->SetListIndex(list->RowOf("qarku.txt"));
    form.findChild<QRadioButton*>(option)->setChecked(true);
    form.findChild<QPushButton*>("CmdStart")->click();
    QCOMPARE(messages.Shown().size(), std::size_t{1});
  }

  ScriptedMessageBoxes messages;
  QTemporaryDir root;
  const QString folder;
  Form1 form;
  WindowScrollBars* bars = form.findChild<WindowScrollBars*>();
};

bool SmallerThanTheDesignArea(const QScreen& screen) {
  const QSize free = screen.availableGeometry().size();
  return free.width() < kDesignArea.width() || free.height() < kDesignArea.height();
}

// Every control the window shows, by name.
QList<QWidget*> ShownControls(const Form1& form) {
  QList<QWidget*> shown;
  for (QWidget* control : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (control->isVisible() && !control->objectName().isEmpty()) shown << control;
  }
  return shown;
}

}  // namespace

class ScreenSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowOpensInsideTheScreen();
  void everyControlAndTheDiagramCanBeScrolledIntoView();
  void everyPrintedLineCanBeScrolledIntoView();
  void aFocusedControlIsScrolledIntoView();
};

void ScreenSizeTest::initTestCase() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  qInfo("screen %d x %d at a device pixel ratio of %g", screen->geometry().width(),
        screen->geometry().height(), screen->devicePixelRatio());
}

void ScreenSizeTest::windowOpensInsideTheScreen() {
  OpenedWindow w;
  QVERIFY(w.Ready());
  const QRect free = w.form.screen()->availableGeometry();

  QVERIFY2(free.contains(w.form.frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3 x %4")
                          .arg(w.form.frameGeometry().x())
                          .arg(w.form.frameGeometry().y())
                          .arg(w.form.frameGeometry().width())
                          .arg(w.form.frameGeometry().height())));
  // Restored, it is no larger than the screen either.
  QVERIFY(w.form.normalGeometry().width() <= free.width());
  QVERIFY(w.form.normalGeometry().height() <= free.height());
  // The figure of worked branches, placed by the window's height, leaves
  // the instructions whole, their last line included.
  QVERIFY(!w.form.findChild<QWidget*>("ImgRastetEdeges")
               ->geometry()
               .intersects(w.form.findChild<QWidget*>("LblSqarime")->geometry()));
  // The bars show exactly where the design area does not fit.
  QCOMPARE(w.bars->Vertical()->isVisible(), w.form.height() < kDesignArea.height());
  if (!SmallerThanTheDesignArea(*w.form.screen())) {
    QVERIFY(!w.bars->Vertical()->isVisible());
    QVERIFY(!w.bars->Horizontal()->isVisible());
  }
}

void ScreenSizeTest::everyControlAndTheDiagramCanBeScrolledIntoView() {
  OpenedWindow w;
  QVERIFY(w.Ready());
  // The diagram, drawn; then the closing figure, 16020 twips wide, which the
  // exit button's first click brings up.
  w.Calculate("optRezGraf", volterna::testing::DataFile("example.txt"));
  QVERIFY(w.form.findChild<QWidget*>("Pic")->isVisible());
  QList<QWidget*> controls = ShownControls(w.form);
  w.form.findChild<QPushButton*>("cmdexit")->click();
  controls << w.form.findChild<QWidget*>("img_DegetAnormale");

  for (QWidget* control : controls) {
    w.ScrollToShow(QRect(control->mapTo(&w.form, QPoint(0, 0)), control->size()));
    const QRect shows(control->mapTo(&w.form, QPoint(0, 0)), control->size());
    const QRect view = w.View();
    // Whole, or, where it is larger than the view, from its top left on.
    const QString name = control->objectName();
    QVERIFY2(shows.left() >= 0 && shows.top() >= 0, qPrintable(name));
    QVERIFY2(shows.right() <= view.right() || shows.width() > view.width(), qPrintable(name));
    QVERIFY2(shows.bottom() <= view.bottom() || shows.height() > view.height(), qPrintable(name));
  }
}

void ScreenSizeTest::everyPrintedLineCanBeScrolledIntoView() {
  OpenedWindow w;
  QVERIFY(w.Ready());
  // 20 nodes and 30 AC branches: more lines than any screen here is high.
  w.Calculate("optRezNum", volterna::testing::DataFile("full-capacity.txt"));
  auto* surface = w.form.findChild<PrintSurface*>();
  const PrintSurface::PrintedText& last = surface->Texts().back();
  const QFontMetricsF metrics(last.font);
  const QRect lastText =
      QRectF(last.position / 15, QSizeF(metrics.horizontalAdvance(last.text), metrics.height()))
          .toAlignedRect();

  w.ScrollToShow(lastText.translated(surface->mapTo(&w.form, QPoint(0, 0))));

  const QRect shows = lastText.translated(surface->mapTo(&w.form, QPoint(0, 0)));
  QVERIFY2(w.View().contains(shows),
           qPrintable(QStringLiteral("%1, %2").arg(shows.x()).arg(shows.bottom())));
}

void ScreenSizeTest::aFocusedControlIsScrolledIntoView() {
  OpenedWindow w;
  QVERIFY(w.Ready());
  w.Calculate("optRezNum", volterna::testing::DataFile("full-capacity.txt"));
  QScrollBar* down = w.bars->Vertical();
  down->setValue(down->maximum());
  auto* start = w.form.findChild<QPushButton*>("CmdStart");
  QVERIFY(!w.View().contains(QRect(start->mapTo(&w.form, QPoint(0, 0)), start->size())));

  start->setFocus();

  QVERIFY(w.View().contains(QRect(start->mapTo(&w.form, QPoint(0, 0)), start->size())));
}

QTEST_MAIN(ScreenSizeTest)
#include "screen_size_test.moc"
