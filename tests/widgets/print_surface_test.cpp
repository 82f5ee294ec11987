#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "widgets/fonts.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"
#include "widgets/window_print_channel.h"
#include "widgets/window_scroll_bars.h"

namespace {

const QColor kFore(128, 128, 255);

// A white window of 400 x 300 pixels in the print font, with its surface.
struct Window {
  Window() : surface(widget) {
    widget.resize(400, 300);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    widget.setFont(volterna::ArialFont(9.75, volterna::FontStyle::Bold));
    surface.SetForeColour(kFore);
  }

  int ForePixels(const QRect& area) {
    const QImage image = widget.grab().toImage();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (image.pixelColor(x, y) == kFore) ++count;
      }
    }
    return count;
  }

  double Width(const QString& text) const {
    return QFontMetricsF(widget.font()).horizontalAdvance(text) * volterna::kTwipsPerPixel;
  }
  double LineHeight() const {
    return QFontMetricsF(widget.font()).height() * volterna::kTwipsPerPixel;
  }

  QWidget widget;
  volterna::PrintSurface surface;
};

}  // namespace

class PrintSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void printPositionFollowsTextLinesPointsAndClear();
  void printedTextStaysBeneathControlsUntilCleared();
  void channelPlacesTextAtItsPrintColumn();
  void linesReadAsPrinted();
  void scrollBarsReachThePrintedTextAndGoWhenItFits();
  void scrollBarsReachTheDesignAreaAndTheFocusedControl();
};

void PrintSurfaceTest::printPositionFollowsTextLinesPointsAndClear() {
  Window window;
  volterna::PrintSurface& surface = window.surface;
  QCOMPARE(surface.CurrentX(), 0.0);
  QCOMPARE(surface.CurrentY(), 0.0);

  surface.PlotPoint(0, 4500);
  surface.SetCurrentX(2500);
  surface.Print(QStringLiteral("numëri i nyjeve:"));
  QCOMPARE(surface.CurrentX(), 2500 + window.Width(QStringLiteral("numëri i nyjeve:")));
  QCOMPARE(surface.CurrentY(), 4500.0);

  surface.EndLine();
  QCOMPARE(surface.CurrentX(), 0.0);
  QCOMPARE(surface.CurrentY(), 4500 + window.LineHeight());

  surface.SetCurrentX(2500);
  surface.Print(QStringLiteral("5"));
  QCOMPARE(surface.Texts().size(), std::size_t{2});
  QCOMPARE(surface.Texts()[1].position, QPointF(2500, 4500 + window.LineHeight()));
  QCOMPARE(surface.Texts()[1].colour, kFore);
  QCOMPARE(surface.Points().size(), std::size_t{1});

  surface.Clear();
  QVERIFY(surface.Texts().empty());
  QVERIFY(surface.Points().empty());
  QCOMPARE(surface.CurrentX(), 0.0);
  QCOMPARE(surface.CurrentY(), 0.0);
}

void PrintSurfaceTest::printedTextStaysBeneathControlsUntilCleared() {
  Window window;
  // A button over the right half of the printed line hides that half.
  auto* button = new QPushButton(QStringLiteral("Exit"), &window.widget);
  button->setGeometry(200, 0, 200, 100);
  window.widget.show();

  window.surface.SetCurrentY(600);  // 40 pixels down
  window.surface.Print(QString(40, QLatin1Char('W')));
  window.surface.ShowNow();

  QVERIFY(window.ForePixels(QRect(0, 40, 200, 30)) > 100);
  QCOMPARE(window.ForePixels(QRect(200, 40, 200, 30)), 0);

  window.surface.Clear();
  QCOMPARE(window.ForePixels(QRect(0, 0, 400, 300)), 0);
}

void PrintSurfaceTest::channelPlacesTextAtItsPrintColumn() {
  Window window;
  volterna::WindowPrintChannel channel(window.surface);
  const double cell = window.Width(QStringLiteral("0"));

  // Two lines whose first items differ in width: the second items start at
  // the same x, that of column 20.
  channel.WriteBlanks(9, 10);
  channel.WriteText("1");
  channel.WriteBlanks(9, 20);
  channel.WriteText("12.5");
  channel.EndLine();
  channel.WriteBlanks(9, 10);
  channel.WriteText("12345");
  channel.WriteBlanks(5, 20);
  channel.WriteText("-3.25");

  const auto& texts = window.surface.Texts();
  QCOMPARE(texts.size(), std::size_t{4});
  QCOMPARE(texts[0].position.x(), 9 * cell);
  QCOMPARE(texts[1].position.x(), 19 * cell);
  // Lines a whole number of pixels apart, the font's line height and a pixel
  // of air; in the window's font 16 of them reach 3840 twips, the row of the
  // result options.
  const double pitch =
      (std::ceil(QFontMetricsF(window.widget.font()).height()) + 1) * volterna::kTwipsPerPixel;
  QCOMPARE(texts[2].position, QPointF(9 * cell, pitch));
  QCOMPARE(16 * pitch, 3840.0);
  QCOMPARE(texts[3].position.x(), 19 * cell);

  // Text wider than its columns is never overprinted: the blanks keep at
  // least their own width.
  channel.EndLine();
  const QString wide = QStringLiteral("WWWWWWWWWW");
  channel.WriteText("WWWWWWWWWW");
  channel.WriteBlanks(2, 13);
  channel.WriteText("x");
  QVERIFY(window.Width(wide) + window.Width(QStringLiteral("  ")) > 12 * cell);
  QCOMPARE(texts.back().position.x(), window.Width(wide) + window.Width(QStringLiteral("  ")));
}

void PrintSurfaceTest::linesReadAsPrinted() {
  Window window;
  volterna::PrintSurface& surface = window.surface;
  surface.EndLine();  // empty lines above the first text are not read
  surface.EndLine();
  surface.SetCurrentX(2500);
  surface.Print(QStringLiteral("numëri i nyjeve:"));
  surface.EndLine();
  surface.EndLine();
  surface.Print(QStringLiteral("5"));
  surface.SkipTo(3000, 3);
  surface.Print(QStringLiteral("x"));
  surface.SkipTo(5000, 4);  // blanks at the end of a line are not read
  surface.SetCurrentY(9000);
  surface.Print(QStringLiteral("y"));
  QCOMPARE(surface.Lines(), QStringLiteral("numëri i nyjeve:\n\n5   x\ny"));

  surface.Clear();
  QCOMPARE(surface.Lines(), QString());
}

void PrintSurfaceTest::scrollBarsReachThePrintedTextAndGoWhenItFits() {
  Window window;
  // The controls are laid out within 160 x 100 pixels.
  volterna::WindowScrollBars bars(window.widget, window.surface, QSize(160, 100));
  auto* button = new QPushButton(QStringLiteral("Exit"), &window.widget);
  volterna::SetTwipsGeometry(*button, 750, 750, 1500, 375);  // (50, 50), 100 x 25 pixels
  window.widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window.widget));
  QScrollBar* down = bars.Vertical();
  QScrollBar* across = bars.Horizontal();

  // 30 lines of 16 pixels reach 480 pixels down, past the window's 300.
  for (int line = 0; line < 30; ++line) {
    window.surface.SetCurrentX(0);
    window.surface.SetCurrentY(line * 240);
    window.surface.Print(QStringLiteral("rreshti"));
  }
  QVERIFY(down->isVisible());
  QVERIFY(!across->isVisible());
  const int height = qCeil(29 * 16 + QFontMetricsF(window.widget.font()).height());
  QCOMPARE(down->maximum(), height - 300);
  QCOMPARE(down->pageStep(), 300);

  // A line wider than the window, less the vertical bar, brings the other.
  window.surface.Print(QString(100, QLatin1Char('W')));
  QVERIFY(across->isVisible());
  const int width = qCeil(window.Width(QStringLiteral("rreshti") + QString(100, 'W')) / 15);
  QCOMPARE(across->maximum(), width - (400 - down->width()));
  QCOMPARE(down->maximum(), height - (300 - across->height()));

  down->setValue(down->maximum());
  across->setValue(40);
  QCOMPARE(button->pos(), QPoint(50 - 40, 50 - down->maximum()));
  QCOMPARE(window.surface.pos(), QPoint(-40, -down->maximum()));
  QCOMPARE(volterna::TwipsLeft(*button), 750.0);
  QCOMPARE(volterna::TwipsTop(*button), 750.0);
  // Places set while scrolled are places in the content.
  volterna::SetTwipsTop(*button, 1500);
  QCOMPARE(button->pos(), QPoint(50 - 40, 100 - down->maximum()));

  window.surface.Clear();
  QVERIFY(!down->isVisible());
  QVERIFY(!across->isVisible());
  QCOMPARE(button->pos(), QPoint(50, 100));
  QCOMPARE(window.surface.geometry(), QRect(0, 0, 400, 300));

  // Text that fits once the window has grown needs no bars.
  window.surface.SetCurrentY(29 * 240);
  window.surface.Print(QStringLiteral("rreshti"));
  QVERIFY(down->isVisible());
  window.widget.resize(400, height);
  QVERIFY(!down->isVisible());
}

void PrintSurfaceTest::scrollBarsReachTheDesignAreaAndTheFocusedControl() {
  Window window;
  // Laid out over 500 x 450 pixels: more than the window's 400 x 300.
  volterna::WindowScrollBars bars(window.widget, window.surface, QSize(500, 450));
  auto* top = new QPushButton(QStringLiteral("top"), &window.widget);
  volterna::SetTwipsGeometry(*top, 150, 150, 1500, 375);  // (10, 10), 100 x 25
  auto* bottom = new QPushButton(QStringLiteral("bottom"), &window.widget);
  volterna::SetTwipsGeometry(*bottom, 5250, 6000, 1500, 375);  // (350, 400), 100 x 25
  window.widget.show();
  window.widget.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window.widget));
  QScrollBar* down = bars.Vertical();
  QScrollBar* across = bars.Horizontal();

  // Nothing printed, and still both bars, reaching the area's far corner.
  QVERIFY(down->isVisible());
  QVERIFY(across->isVisible());
  QCOMPARE(down->maximum(), 450 - (300 - across->height()));
  QCOMPARE(across->maximum(), 500 - (400 - down->width()));

  // The focus moves to a control outside the view: the view follows, as
  // little as it must, until the control shows whole.
  bottom->setFocus();
  QCOMPARE(down->value(), 400 + 25 - (300 - across->height()));
  QCOMPARE(across->value(), 350 + 100 - (400 - down->width()));
  QCOMPARE(bottom->geometry().bottom(), down->height() - 1);
  top->setFocus();
  QCOMPARE(down->value(), 10);
  QCOMPARE(across->value(), 10);

  // Clearing the printed text leaves the bars for the controls.
  window.surface.Print(QStringLiteral("rreshti"));
  window.surface.Clear();
  QVERIFY(down->isVisible());
  QVERIFY(across->isVisible());
}

QTEST_MAIN(PrintSurfaceTest)
#include "print_surface_test.moc"
