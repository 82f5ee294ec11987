// The help figures and the walk-through frames are compiled in, load as SVG
// at their design size, cover their whole area with a white background and
// show what they must show.

#include "figures/volterna_figures.h"
#include "widgets/image_box.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <vector>

namespace {

QImage render(const QString& path, qreal scale) {
  QSvgRenderer renderer(path);
  const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return image;
}

// The figure as the vector renderer draws it into a white area of `size`.
QImage drawnFromVector(const QString& path, const QSize& size) {
  QSvgRenderer renderer(path);
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(image.rect()));
  painter.end();
  return image;
}

bool isWhite(QRgb pixel) {
  return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255 && qAlpha(pixel) == 255;
}

int countPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixel(x, y))) ++n;
  return n;
}

bool isYellow(QRgb p) { return qRed(p) > 230 && qGreen(p) > 200 && qBlue(p) < 110; }

bool isGreen(QRgb p) { return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 90; }

bool isInk(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }

// The yellow of node bars and their numbered discs.
bool isNodeMark(QRgb p) { return qRed(p) > 230 && qGreen(p) > 170 && qBlue(p) < 80; }

// The light blue behind a described branch.
bool isShading(QRgb p) {
  return qAbs(qRed(p) - 207) < 12 && qAbs(qGreen(p) - 230) < 12 && qAbs(qBlue(p) - 251) < 12;
}

// The red of current arrows and their names.
bool isCurrent(QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; }

}  // namespace

class FiguresTest : public QObject {
  Q_OBJECT

 private slots:
  void loadsAtDesignSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    const QStringList paths = volterna::figures::allFigurePaths();
    QCOMPARE(paths.size(), 3);
    QTest::newRow("ImgDegaePergjithesuar") << paths[0] << QSize(430, 208);
    QTest::newRow("ImgRastetEdeges") << paths[1] << QSize(1054, 199);
    QTest::newRow("img_DegetAnormale") << paths[2] << QSize(1068, 284);
  }

  void loadsAtDesignSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    for (qreal scale : {1.0, 2.0}) {
      const QImage image = render(path, scale);
      // the white background covers every pixel: nothing stays transparent
      const QRect all = image.rect();
      int opaque = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) == 255;
      QCOMPARE(opaque, image.width() * image.height());
      // and there is drawing on it
      QVERIFY(countPixels(image, all, isInk) > 200 * scale * scale);
    }
  }

  // Nodes are marked one a frame (1 to 5), then branches shaded one a frame
  // (6 to 13), frame 14 repeats 13, then current arrows one a frame (15 to
  // 22); each layer stays as the next is added.
  void walkThroughFramesMarkWhatTheirStepDescribes() {
    const QStringList paths = volterna::figures::walkThroughFramePaths();
    QCOMPARE(paths.size(), 23);
    std::vector<QImage> frames;
    std::vector<int> marks, shading, currents;
    for (const QString& path : paths) {
      QSvgRenderer renderer(path);
      QVERIFY2(renderer.isValid(), qPrintable(path));
      QCOMPARE(renderer.defaultSize(), QSize(444, 347));
      frames.push_back(render(path, 1.0));
      const QRect all = frames.back().rect();
      QVERIFY(countPixels(frames.back(), all, isInk) > 3000);
      marks.push_back(countPixels(frames.back(), all, isNodeMark));
      shading.push_back(countPixels(frames.back(), all, isShading));
      currents.push_back(countPixels(frames.back(), all, isCurrent));
    }
    QCOMPARE(marks[0] + shading[0] + currents[0], 0);
    for (int k = 1; k <= 22; ++k) {
      const QByteArray frame = QByteArray::number(k);
      if (k <= 5)
        QVERIFY2(marks[k] > marks[k - 1], frame);
      else
        QVERIFY2(marks[k] == marks[5], frame);
      if (k <= 5)
        QVERIFY2(shading[k] == 0, frame);
      else if (k <= 13)
        QVERIFY2(shading[k] > shading[k - 1], frame);
      else
        QVERIFY2(shading[k] > shading[13] * 0.97, frame);
      if (k <= 14)
        QVERIFY2(currents[k] == 0, frame);
      else
        QVERIFY2(currents[k] > currents[k - 1], frame);
    }
    QCOMPARE(frames[14], frames[13]);
  }

  // Without pictures made at build time (this test links none) an image
  // control draws its vector picture, at its own size or stretched.
  void imageControlShowsTheFigureAsDrawn_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("scale");
    for (const QString& path : volterna::figures::allFigurePaths()) {
      const QString name = QFileInfo(path).baseName();
      QTest::newRow(qPrintable(name + " at its own size")) << path << 1.0;
      QTest::newRow(qPrintable(name + " stretched")) << path << 1.25;
    }
  }

  void imageControlShowsTheFigureAsDrawn() {
    QFETCH(QString, path);
    QFETCH(qreal, scale);
    const QSize size = (QSizeF(QSvgRenderer(path).defaultSize()) * scale).toSize();
    volterna::ImageBox box(path);
    box.resize(size);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = drawnFromVector(path, size);
    QCOMPARE(shown.size(), size);
    QVERIFY(shown == expected);
  }

  void branchCasesHaveYellowNodeDiscsInEveryPanel() {
    const QImage image = render(QString::fromLatin1(volterna::figures::kBranchCases), 1.0);
    const int quarter = image.width() / 4;
    for (int panel = 0; panel < 4; ++panel) {
      const QRect area(panel * quarter, 0, quarter, image.height());
      // two discs of radius 12: about 2 * 450 yellow pixels
      QVERIFY2(countPixels(image, area, isYellow) > 500, qPrintable(QString::number(panel)));
      QVERIFY(countPixels(image, area, isInk) > 300);
    }
  }

  void tryItFigureHasGreenHintAndBlankRightThird() {
    const QImage image = render(QString::fromLatin1(volterna::figures::kTryIt), 1.0);
    const int third = image.width() / 3;
    const QRect left(0, 0, 2 * third, image.height());
    const QRect right(2 * third + 1, 0, image.width() - 2 * third - 1, image.height());
    QVERIFY(countPixels(image, left, isGreen) > 300);
    QVERIFY(countPixels(image, left, isInk) > 1000);
    QCOMPARE(countPixels(image, right, isWhite), right.width() * right.height());
  }
};

QTEST_MAIN(FiguresTest)
#include "figures_test.moc"
