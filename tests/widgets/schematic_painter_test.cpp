// The drawing on the screen and in its SVG file: the widths laid out for a
// file never fall short of what the screen's face draws, and both painters
// put each shape where the display list says, in its colour.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_svg.h"
#include "widgets/schematic_painter.h"

using namespace volterna;

namespace {

// The example circuit with results of its own, so that every kind of shape
// is drawn.
SchematicCircuit ExampleWithResults() {
  SchematicCircuit circuit = ReadSchematicCircuit(
      "n\n5\nd\n8\nI\nN\n1, 2, 15 + j3, 0, 3 + j2\n1, 3, 5 - j, 0, 0\n3, 5, 10 + j2, 20 , 2 + j\n"
      "2, 3, 10 + j4, 0, 0\n3, 5, -j4, 0, 0\n3, 4, 30, 0, 0\n2, 4, 30 + j2, 20 + j2, 0\n"
      "4, 5, 4 +j6, 0, 0\n");
  SchematicResults results{CircuitKind::AC, {}, {}, "."};
  for (int n = 1; n <= 5; ++n) results.potentials.push_back({n * 1.5, -n * 2.0});
  for (int k = 1; k <= 8; ++k) results.currents.push_back({k * 0.25, k * 0.5});
  circuit.results = results;
  return circuit;
}

QImage Painted(const SchematicDrawing& drawing, const SchematicMarks& marks = {}) {
  QImage image(static_cast<int>(drawing.width), static_cast<int>(drawing.height),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintSchematic(painter, drawing, QRectF(0, 0, drawing.width, drawing.height), marks);
  return image;
}

QImage Rendered(const SchematicDrawing& drawing) {
  QSvgRenderer renderer(QByteArray::fromStdString(SchematicSvg(drawing, "Skema")));
  if (!renderer.isValid()) return {};
  QImage image(static_cast<int>(drawing.width), static_cast<int>(drawing.height),
               QImage::Format_RGB32);
  image.fill(Qt::black);  // the file's own white background must cover it
  QPainter painter(&image);
  renderer.render(&painter, QRectF(0, 0, drawing.width, drawing.height));
  return image;
}

struct Sample {
  QPoint at;
  QColor colour;
  QString what;
};

// Points well inside filled shapes, where any painter must show the fill:
// the middle of each bar piece, of each resistor box and of each disc's
// left half (clear of its number), and the tip end of each red arrow.
QList<Sample> Samples(const SchematicDrawing& drawing) {
  QList<Sample> samples;
  const auto colour = [](Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); };
  for (const DrawGroup& group : drawing.groups) {
    const QString name =
        QStringLiteral("%1 %2").arg(static_cast<int>(group.kind)).arg(group.number);
    for (const DrawItem& item : group.items) {
      if (const auto* rect = std::get_if<DrawRect>(&item.shape);
          rect != nullptr && (item.role == DrawRole::Bar || item.role == DrawRole::Symbol) &&
          rect->box.Width() > 6) {
        const QPoint middle(qRound((rect->box.left + rect->box.right) / 2),
                            qRound((rect->box.top + rect->box.bottom) / 2));
        samples.append({middle, colour(rect->fill), "rect of " + name});
      }
      if (const auto* disc = std::get_if<DrawCircle>(&item.shape);
          disc != nullptr && item.role == DrawRole::Disc) {
        const QPoint left(qRound(disc->centre.x - disc->radius * 0.7), qRound(disc->centre.y));
        samples.append({left, colour(disc->fill), "disc of " + name});
      }
      if (const auto* head = std::get_if<DrawPolygon>(&item.shape);
          head != nullptr && item.role == DrawRole::Arrow) {
        const DrawPoint tip = head->points[0];
        const DrawPoint base{(head->points[1].x + head->points[2].x) / 2, head->points[1].y};
        const QPoint inside(qRound(tip.x * 0.3 + base.x * 0.7), qRound(tip.y * 0.3 + base.y * 0.7));
        samples.append({inside, colour(head->fill), "arrow of " + name});
      }
    }
  }
  return samples;
}

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
         std::abs(a.blue() - b.blue()) <= 24;
}

}  // namespace

class SchematicPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void fileWidthsNeverFallShortOfTheScreen_data();
  void fileWidthsNeverFallShortOfTheScreen();
  void bothPaintersPutEachShapeInItsPlace_data();
  void bothPaintersPutEachShapeInItsPlace();
  void marksGoBesideTheMarkedShapesOnly();
};

void SchematicPainterTest::fileWidthsNeverFallShortOfTheScreen_data() {
  QTest::addColumn<QString>("text");
  // Every printable character of the code page the circuit files use, and
  // texts as the drawing writes them.
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code >= 0x7F && code < 0xA0) continue;
    QTest::addRow("U+%04X", code) << QString(QChar(code));
  }
  for (const char16_t c : u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ") {
    if (c != 0) QTest::addRow("U+%04X", c) << QString(QChar(c));
  }
  QTest::newRow("value") << QStringLiteral("3333.125 - j120.75");
  QTest::newRow("current") << QStringLiteral("I = 12.92 Exp (-j 14.57 )");
  QTest::newRow("note") << QString::fromUtf8(
      "Leximi u ndal në rreshtin 12; skema tregon atë që u lexua deri atje.");
  QTest::newRow("wide") << QStringLiteral("WWWWWMMMMM@@@@@");
}

void SchematicPainterTest::fileWidthsNeverFallShortOfTheScreen() {
  QFETCH(QString, text);
  const QByteArray utf8 = text.toUtf8();
  for (const double size : {11.0, 13.0}) {
    const double screen = QFontMetricsF(SchematicFont(size)).horizontalAdvance(text);
    const double file = ConservativeTextWidth(std::string_view(utf8.data(), utf8.size()), size);
    QVERIFY2(file >= screen,
             qPrintable(QStringLiteral("%1 < %2 at %3 px").arg(file).arg(screen).arg(size)));
    // And not by so much that the drawing spreads out: at most the rounding
    // up of each character (an invisible one, the soft hyphen, aside).
    if (text != QStringLiteral("\u00AD")) {
      QVERIFY2(file <= screen + text.size(),
               qPrintable(QStringLiteral("%1 for %2").arg(file).arg(screen)));
    }
  }
}

void SchematicPainterTest::bothPaintersPutEachShapeInItsPlace_data() {
  QTest::addColumn<bool>("svg");
  QTest::newRow("screen") << false;
  QTest::newRow("SVG file") << true;
}

void SchematicPainterTest::bothPaintersPutEachShapeInItsPlace() {
  QFETCH(bool, svg);
  const SchematicDrawing drawing = LayOutSchematic(ExampleWithResults(), ConservativeTextWidth);
  const QImage image = svg ? Rendered(drawing) : Painted(drawing);
  QVERIFY(!image.isNull());
  const QList<Sample> samples = Samples(drawing);
  // 5 nodes' bars and discs, 7 resistor boxes, 8 arrows at least.
  QVERIFY(samples.size() >= 5 + 5 + 7 + 8);
  for (const Sample& sample : samples) {
    const QColor shown = image.pixelColor(sample.at);
    QVERIFY2(Near(shown, sample.colour), qPrintable(QStringLiteral("%1 at %2,%3: %4 for %5")
                                                        .arg(sample.what)
                                                        .arg(sample.at.x())
                                                        .arg(sample.at.y())
                                                        .arg(shown.name(), sample.colour.name())));
  }
  // The white page behind it all, to its far corner.
  QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
  QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
}

// Branch 3 and node 1 highlighted, the ring on branch 3: beside each
// vertical wire, 2 pixels off its edge (within the halo's 4), the paper
// shows the halo for branch 3 only; a point above node 1's bar likewise.
// The shapes themselves keep their colours, and the ring's dots lie 3 pixels
// outside branch 3's box.
void SchematicPainterTest::marksGoBesideTheMarkedShapesOnly() {
  const SchematicDrawing drawing = LayOutSchematic(ExampleWithResults(), ConservativeTextWidth);
  const QColor halo(150, 200, 240);
  const QColor ring(20, 60, 90);
  const SchematicMarks marks{{1, {3}}, DrawingHit{DrawGroupKind::Branch, 3}, halo, ring};
  const QImage plain = Painted(drawing);
  const QImage marked = Painted(drawing, marks);

  int besideMarked = 0;
  int besideOthers = 0;
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      const auto* line = std::get_if<DrawLine>(&item.shape);
      const auto* bar = std::get_if<DrawRect>(&item.shape);
      QPoint beside;
      if (line != nullptr && item.role == DrawRole::Wire && line->from.x == line->to.x) {
        beside = QPoint(qRound(line->from.x + line->width / 2 + 2),
                        qRound((line->from.y + line->to.y) / 2));
      } else if (bar != nullptr && item.role == DrawRole::Bar) {
        beside = QPoint(qRound((bar->box.left + bar->box.right) / 2), qRound(bar->box.top - 2));
      } else {
        continue;
      }
      if (plain.pixelColor(beside) != QColor(Qt::white)) continue;  // another shape there
      const bool isMarked = (group.kind == DrawGroupKind::Branch && group.number == 3) ||
                            (group.kind == DrawGroupKind::Node && group.number == 1);
      const QColor shown = marked.pixelColor(beside);
      if (isMarked) {
        ++besideMarked;
        QVERIFY2(Near(shown, halo), qPrintable(shown.name()));
      } else if (!Near(shown, halo)) {
        ++besideOthers;
      } else {
        // Beside another group's shape, a marked one's halo may reach: only
        // where that one's shapes lie within the halo's reach.
        QVERIFY2(false, qPrintable(QStringLiteral("halo beside group %1").arg(group.number)));
      }
    }
  }
  QVERIFY(besideMarked >= 3);
  QVERIFY(besideOthers >= 8);

  // The halos lie under the shapes (the ring goes over them, where it
  // passes).
  const SchematicMarks noRing{{1, {3}}, std::nullopt, halo, ring};
  const QImage haloOnly = Painted(drawing, noRing);
  for (const Sample& sample : Samples(drawing)) {
    QCOMPARE(haloOnly.pixelColor(sample.at), plain.pixelColor(sample.at));
  }

  DrawBox box;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Branch && group.number == 3) box = group.bounds;
  }
  const auto ringDots = [&box, &ring](const QImage& image) {
    // The row of the ring's top edge, whichever way it rounds.
    int dots = 0;
    for (int y = qFloor(box.top - 3); y <= qCeil(box.top - 3); ++y) {
      int row = 0;
      for (int x = qRound(box.left); x <= qRound(box.right); ++x) {
        if (Near(image.pixelColor(x, y), ring)) ++row;
      }
      dots = std::max(dots, row);
    }
    return dots;
  };
  QVERIFY(ringDots(marked) >= (box.right - box.left) / 4);
  QCOMPARE(ringDots(haloOnly), 0);
}

QTEST_MAIN(SchematicPainterTest)
#include "schematic_painter_test.moc"
