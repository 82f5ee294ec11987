// The phasor diagram in Pic: drawn in its own coordinates by graphical
// calculations, moved by keys and by drops on the window.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "support/calculation_window.h"
#include "support/delivered_drop.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"
#include "widgets/window_scroll_bars.h"

using namespace volterna;
using volterna::testing::CalculationWindow;
using volterna::testing::DataFile;
using volterna::testing::DeliverDrop;
using volterna::testing::ReadBytes;
using volterna::testing::TableLines;

namespace {

// Pic's drawing coordinates: its top-left corner is (-200, -200) and a unit
// is 19.725 twips, so the origin lies 200 * 19.725 = 3945 twips (263 pixels)
// right of and below the corner. A current of 1 A is 10 units long.
const QPointF kOriginPixels(263, 263);
constexpr double kPixelsPerUnit = 19.725 / 15;
const QColor kRed(255, 0, 0);

QPointF PixelOf(QPointF units) { return kOriginPixels + units * kPixelsPerUnit; }

// Whether the pixel at the drawing point, or one next to it, is pure red.
bool RedAt(const QImage& picture, QPointF units) {
  const QPointF pixel = PixelOf(units);
  const int x = static_cast<int>(std::floor(pixel.x()));
  const int y = static_cast<int>(std::floor(pixel.y()));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (picture.pixelColor(x + dx, y + dy) == kRed) return true;
    }
  }
  return false;
}

// A red line from the origin to the tip of `current` (in amperes) and a red
// circle of radius 2 units around the tip, seen across the line's direction.
void VerifyPhasor(const QImage& picture, QPointF current) {
  const QPointF tip = current * 10;
  for (const double along : {0.2, 0.4, 0.6, 0.8, 1.0}) {
    QVERIFY2(RedAt(picture, tip * along),
             qPrintable(QString("phasor to (%1, %2) at %3").arg(tip.x()).arg(tip.y()).arg(along)));
  }
  const QPointF across = QPointF(-tip.y(), tip.x()) / std::hypot(tip.x(), tip.y()) * 2;
  QVERIFY(RedAt(picture, tip + across));
  QVERIFY(RedAt(picture, tip - across));
}

// A circuit of two nodes whose four branches carry exactly their current
// sources: the sources cancel at node 1, so its potential is 0.
QByteArray SourcesCircuit(const QByteArrayList& sources) {
  QByteArrayList lines;
  for (const QByteArray& source : sources) lines << "1, 2, 1, 0, " + source;
  return testing::CircuitFileBytes("2", QByteArray::number(sources.size()).constData(), lines);
}

const QByteArray kFirstCircuit = SourcesCircuit({"1", "j1", "3 - j4", "-4 + j3"});
const QByteArray kSecondCircuit = SourcesCircuit({"2 + j2", "-2 - j2"});

// The tool tip that resting the pointer on the drawing point `units` of Pic
// brings up; empty when none.
QString ToolTipAt(const CalculationWindow& w, QPointF units) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return "<not hidden>";
  auto* pic = w.Find<PictureBox>("Pic");
  const QPoint pixel = PixelOf(units).toPoint();
  QHelpEvent hover(QEvent::ToolTip, pixel, pic->mapToGlobal(pixel));
  QCoreApplication::sendEvent(pic, &hover);
  QCoreApplication::processEvents();
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QImage PicImage(const CalculationWindow& w) { return w.Find<PictureBox>("Pic")->grab().toImage(); }

// A drag of a control dropped at `point` (pixels on the window), delivered
// through the window as the platform delivers it.
void DropAt(CalculationWindow& w, QPoint point, const QString& format) {
  QMimeData data;
  data.setData(format, "Pic");
  DeliverDrop(w.form, point, data, Qt::MoveAction);
}

}  // namespace

class PhasorDiagramTest : public QObject {
  Q_OBJECT

 private slots:
  void graphicalResultsDrawThePhasorsInsteadOfTheTables();
  void diagramsAccumulateUntilNumericalResultsHideThem();
  void hugeCurrentsReachTheEdgeOfTheBox_data();
  void hugeCurrentsReachTheEdgeOfTheBox();
  void latestPhasorTipsNameTheirBranchCurrent();
  void typedKeysMoveTheDiagramDown();
  void dropPlacesTheDiagram_data();
  void dropPlacesTheDiagram();
};

void PhasorDiagramTest::graphicalResultsDrawThePhasorsInsteadOfTheTables() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* pic = w.Find<PictureBox>("Pic");
  w.Load("qarku.txt", kFirstCircuit);
  w.Calculate();
  const QStringList tables = w.PrintedLines();
  QCOMPARE(tables.size(), 16 + 19);

  // Choosing "grafike" changes nothing until the next calculation.
  w.Choose("optRezGraf");
  QCOMPARE(w.PrintedLines(), tables);
  QVERIFY(pic->isHidden());

  w.Calculate();

  QVERIFY(!pic->isHidden());
  QCOMPARE(w.PrintedLines(), QStringList());
  QCOMPARE(QStringList(16, QString()) + TableLines(ReadBytes(w.InFolder("qarku.zgj"))), tables);
  QCOMPARE(w.messages.Shown().size(), std::size_t{2});

  const QImage picture = PicImage(w);
  VerifyPhasor(picture, {1, 0});
  VerifyPhasor(picture, {0, 1});
  VerifyPhasor(picture, {3, -4});
  VerifyPhasor(picture, {-4, 3});
  // y grows downwards: nothing where the phasors would lie mirrored, nor
  // left of the origin.
  QVERIFY(!RedAt(picture, {0, -5}));
  QVERIFY(!RedAt(picture, {15, 20}));
  QVERIFY(!RedAt(picture, {-5, 0}));
  // The pen is 2 pixels wide: across the phasor of 1 A, 7 pixels right of
  // the origin (the phasor of 3 - j4 passes 9 pixels higher), exactly the
  // two rows at the origin's height are red.
  QList<int> redRows;
  for (int y = 257; y < 270; ++y) {
    if (picture.pixelColor(270, y) == kRed) redRows << y;
  }
  QCOMPARE(redRows, (QList<int>{262, 263}));
}

void PhasorDiagramTest::diagramsAccumulateUntilNumericalResultsHideThem() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* pic = w.Find<PictureBox>("Pic");
  w.Choose("optRezGraf");
  w.Load("a.txt", kFirstCircuit);
  w.Calculate();
  w.Load("b.txt", kSecondCircuit);
  w.Calculate();

  const QImage picture = PicImage(w);
  VerifyPhasor(picture, {3, -4});
  VerifyPhasor(picture, {-4, 3});
  VerifyPhasor(picture, {2, 2});
  VerifyPhasor(picture, {-2, -2});

  w.Choose("optRezNum");
  w.Calculate();
  QVERIFY(pic->isHidden());
  QCOMPARE(w.PrintedLines(),
           QStringList(16, QString()) + TableLines(ReadBytes(w.InFolder("b.zgj"))));
}

void PhasorDiagramTest::hugeCurrentsReachTheEdgeOfTheBox_data() {
  QTest::addColumn<QString>("circuit");
  QTest::newRow("1e18 A") << "huge-currents-1e18.txt";
  QTest::newRow("1e30 A") << "huge-currents-1e30.txt";
  QTest::newRow("1e300 A") << "huge-currents-1e300.txt";
}

// Branch currents of +-(x + jx) lie on the diagonal through the origin, at
// (263, 263) in the box of 587 by 555 pixels: down to the right it meets
// the bottom edge at (554, 554), up to the left the corner (0, 0).
void PhasorDiagramTest::hugeCurrentsReachTheEdgeOfTheBox() {
  QFETCH(QString, circuit);
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezGraf");
  w.Load("qarku.txt", DataFile(qPrintable(circuit)));

  w.Calculate();

  const QImage picture = PicImage(w);
  QCOMPARE(picture.size(), QSize(587, 555));
  for (const int xy : {1, 3, 100, 200, 262, 264, 400, 500, 550, 553}) {
    QVERIFY2(picture.pixelColor(xy, xy) == kRed, qPrintable(QString::number(xy)));
  }
  // Nothing beside the diagonal: no stub, no tip circle.
  for (const QPoint off : {QPoint(300, 200), QPoint(200, 300), QPoint(280, 263), QPoint(263, 280),
                           QPoint(553, 500), QPoint(500, 553)}) {
    QVERIFY2(picture.pixelColor(off) != kRed,
             qPrintable(QString("%1, %2").arg(off.x()).arg(off.y())));
  }
}

void PhasorDiagramTest::latestPhasorTipsNameTheirBranchCurrent() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  w.Choose("optRezGraf");
  w.Load("a.txt", kFirstCircuit);
  w.Calculate();
  w.Load("shembulli.txt", DataFile("example.txt"));
  w.Calculate();
  const QImage before = PicImage(w);

  // The example's branch 3 carries 3.01 + j2.16 A, by its worked results.
  QCOMPARE(ToolTipAt(w, {30.1, 21.6}), "Dega 3 (3 - 5):  3.01 + j 2.16   3.71 Exp ( j 35.65 )");
  // The first circuit's phasors are still drawn, but no longer name themselves.
  QCOMPARE(ToolTipAt(w, {-40, 30}), QString());
  QCOMPARE(ToolTipAt(w, {30, -40}), QString());
  // Away from every tip.
  QCOMPARE(ToolTipAt(w, {20, -20}), QString());
  QCOMPARE(PicImage(w), before);

  // 2 + j2 and -2 - j2: magnitude sqrt(8) = 2.83 at 45 and -135 degrees.
  w.Load("b.txt", kSecondCircuit);
  w.Calculate();
  QCOMPARE(ToolTipAt(w, {20, 20}), "Dega 1 (1 - 2):  2 + j 2   2.83 Exp ( j 45 )");
  QCOMPARE(ToolTipAt(w, {-20, -20}), "Dega 2 (1 - 2):  -2 - j 2   2.83 Exp (-j 135 )");
  QCOMPARE(ToolTipAt(w, {30.1, 21.6}), QString());

  // Direct currents have neither an imaginary part nor a polar form.
  w.Load("c.txt", SourcesCircuit({"2.5", "-2.5"}));
  w.Calculate();
  QCOMPARE(ToolTipAt(w, {25, 0}), "Dega 1 (1 - 2):  2.5");
  QCOMPARE(ToolTipAt(w, {-25, 0}), "Dega 2 (1 - 2):  -2.5");
}

void PhasorDiagramTest::typedKeysMoveTheDiagramDown() {
  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* pic = w.Find<PictureBox>("Pic");
  pic->show();
  const double left = TwipsLeft(*pic);
  const double top = TwipsTop(*pic);

  QTest::keyClick(pic, Qt::Key_A);
  QCOMPARE(TwipsTop(*pic), top + 100);
  QTest::keyClick(pic, Qt::Key_Return);
  QTest::keyClick(pic, Qt::Key_5);
  QCOMPARE(TwipsTop(*pic), top + 300);
  QCOMPARE(top, 4320.0);
  QCOMPARE(pic->y(), 308);  // (4320 + 300) twips / 15
  // Keys that type no character are not key presses.
  QTest::keyClick(pic, Qt::Key_Down);
  QTest::keyClick(pic, Qt::Key_Shift);
  QCOMPARE(TwipsTop(*pic), top + 300);
  QCOMPARE(TwipsLeft(*pic), left);
}

void PhasorDiagramTest::dropPlacesTheDiagram_data() {
  QTest::addColumn<QPoint>("point");  // pixels on the window
  QTest::addColumn<QString>("format");
  QTest::addColumn<bool>("moves");
  QTest::addColumn<int>("scrolled");  // pixels the window's content is scrolled up

  const QString control = PictureBox::DragMimeType();
  // Pic lies at (40, 288) to (627, 843) pixels.
  QTest::newRow("bare surface, left") << QPoint(30, 301) << control << true << 0;
  QTest::newRow("bare surface, top right") << QPoint(1001, 7) << control << true << 0;
  QTest::newRow("onto itself") << QPoint(300, 500) << control << true << 0;
  QTest::newRow("button") << QPoint(548, 236) << control << false << 0;
  QTest::newRow("text box") << QPoint(309, 117) << control << false << 0;
  QTest::newRow("label") << QPoint(448, 264) << control << false << 0;
  QTest::newRow("figure") << QPoint(664, 124) << control << false << 0;
  QTest::newRow("not a control") << QPoint(30, 301) << QString("text/plain") << false << 0;
  // The drop point lies 100 pixels further down in the content.
  QTest::newRow("bare surface, scrolled") << QPoint(30, 301) << control << true << 100;
  QTest::newRow("onto itself, scrolled") << QPoint(300, 500) << control << true << 100;
  QTest::newRow("button, scrolled") << QPoint(548, 136) << control << false << 100;
}

void PhasorDiagramTest::dropPlacesTheDiagram() {
  QFETCH(QPoint, point);
  QFETCH(QString, format);
  QFETCH(bool, moves);
  QFETCH(int, scrolled);

  CalculationWindow w;
  QVERIFY(w.Ready());
  auto* pic = w.Find<PictureBox>("Pic");
  pic->show();
  const QPointF before(TwipsLeft(*pic), TwipsTop(*pic));
  if (scrolled > 0) {
    auto* surface = w.form.findChild<PrintSurface*>();
    surface->SetCurrentY(30000);  // 2000 pixels down
    surface->Print("x");
    w.form.findChild<WindowScrollBars*>()->Vertical()->setValue(scrolled);
  }

  DropAt(w, point, format);

  // A drop places Pic's corner at the drop point in the content, 15 twips a
  // pixel; otherwise it stays at (40, 288) pixels in the content.
  const QPointF expected = moves ? QPointF(point + QPoint(0, scrolled)) * 15 : before;
  QCOMPARE(QPointF(TwipsLeft(*pic), TwipsTop(*pic)), expected);
  QCOMPARE(pic->pos(), moves ? point : QPoint(40, 288 - scrolled));
}

QTEST_MAIN(PhasorDiagramTest)
#include "form1_phasor_diagram_test.moc"
