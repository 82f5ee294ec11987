/*
 * Paints a circuit drawing with QPainter in three passes: halos under the highlighted groups, the
 * shapes of each group that meets the visible rectangle, and a dotted ring around the focused
 * group. Each shape is a variant dispatched with std::visit to ShapePainter or HaloPainter. Both
 * share one Fonts cache that lives only for that paint call. ScreenTextWidth hands out a measuring
 * function whose cache of widths outlives each call and is shared by its copies.
 */
#include "widgets/schematic_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "widgets/fonts.h"

namespace volterna {
namespace {

// Widths kept for the texts of many drawings before they are forgotten.
constexpr std::size_t kMeasuredTexts = 4096;
// How far a highlight's halo reaches beyond each shape, and the focus ring
// beyond the branch, in the drawing's pixels.
constexpr double kHaloReach = 4;
constexpr double kRingGap = 3;

QColor Colour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QPointF Point(DrawPoint point) { return {point.x, point.y}; }

QRectF Rect(const DrawBox& box) { return QRectF(box.left, box.top, box.Width(), box.Height()); }

QPolygonF Polygon(const DrawPolygon& polygon) {
  QPolygonF points;
  for (const DrawPoint& point : polygon.points) points << Point(point);
  return points;
}

// An arc in the painter's pen.
void PaintArc(QPainter& painter, const DrawArc& arc) {
  // The square bounding the arc's whole circle, as drawArc expects.
  const QRectF bounds(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius,
                      2 * arc.radius);
  // Sixteenths of a degree, counter-clockwise on the screen, as ours.
  painter.drawArc(bounds, static_cast<int>(std::lround(arc.startDegrees * 16)),
                  static_cast<int>(std::lround(arc.spanDegrees * 16)));
}

// Flat ends: a line ends exactly where it is said to, as in the SVG file.
QPen Pen(Rgb colour, double width) {
  // A zero or negative width leaves the shape without an outline.
  if (width <= 0) return Qt::NoPen;
  return QPen(Colour(colour), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QBrush Fill(bool filled, Rgb colour) { return filled ? QBrush(Colour(colour)) : Qt::NoBrush; }

// Fonts and their metrics, made once per size while one drawing is painted.
class Fonts {
 public:
  const QFont& Font(double size) { return Entry(size).first; }
  const QFontMetricsF& Metrics(double size) { return Entry(size).second; }

 private:
  // Keyed by the exact size asked for; std::map keeps the references it returns valid as more
  // sizes are added.
  std::pair<QFont, QFontMetricsF>& Entry(double size) {
    auto found = fonts_.find(size);
    if (found == fonts_.end()) {
      const QFont font = SchematicFont(size);
      found = fonts_.emplace(size, std::pair(font, QFontMetricsF(font))).first;
    }
    return found->second;
  }
  std::map<double, std::pair<QFont, QFontMetricsF>> fonts_;
};

struct ShapePainter {
  QPainter& painter;
  Fonts& fonts;

  // Each operator sets its own pen and brush because the painter keeps whatever the previous shape
  // left; lines and text use no brush, so they set none.
  void operator()(const DrawLine& line) const {
    painter.setPen(Pen(line.colour, line.width));
    painter.drawLine(Point(line.from), Point(line.to));
  }
  void operator()(const DrawRect& rect) const {
    painter.setPen(Pen(rect.stroke, rect.strokeWidth));
    painter.setBrush(Fill(rect.filled, rect.fill));
    painter.drawRoundedRect(Rect(rect.box), rect.radius, rect.radius);
  }
  void operator()(const DrawCircle& circle) const {
    painter.setPen(Pen(circle.stroke, circle.strokeWidth));
    painter.setBrush(Fill(circle.filled, circle.fill));
    painter.drawEllipse(Point(circle.centre), circle.radius, circle.radius);
  }
  void operator()(const DrawArc& arc) const {
    painter.setPen(Pen(arc.colour, arc.width));
    painter.setBrush(Qt::NoBrush);
    PaintArc(painter, arc);
  }
  void operator()(const DrawPolygon& polygon) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(polygon.fill));
    painter.drawPolygon(Polygon(polygon));
  }
  void operator()(const DrawText& text) const {
    const QString shown =
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    double x = text.at.x;
    // A Start anchor leaves x as it is. A 40-pixel text at x 100 starts at 80 when Middle and at
    // 60 when End.
    if (text.anchor != TextAnchor::Start) {
      const double width = fonts.Metrics(text.size).horizontalAdvance(shown);
      x -= text.anchor == TextAnchor::Middle ? width / 2 : width;
    }
    painter.setFont(fonts.Font(text.size));
    painter.setPen(Colour(text.colour));
    // text.at.y is the baseline, as drawText takes it.
    painter.drawText(QPointF(x, text.at.y), shown);
  }
};

// The halo of one shape: the shape itself drawn wider by the halo's reach
// on every side, in the halo's colour.
struct HaloPainter {
  QPainter& painter;
  Fonts& fonts;
  QColor colour;

  // Widened by the reach on both sides, with round ends. A 2-pixel line gets a 10-pixel pen that
  // runs 4 pixels beyond it all round.
  QPen Wide(double width) const {
    return QPen(colour, width + 2 * kHaloReach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  }
  void operator()(const DrawLine& line) const {
    painter.setPen(Wide(line.width));
    painter.drawLine(Point(line.from), Point(line.to));
  }
  void operator()(const DrawRect& rect) const {
    painter.setPen(Wide(rect.strokeWidth));
    // Filled whether the shape is or not, so the halo covers its inside too.
    painter.setBrush(colour);
    painter.drawRoundedRect(Rect(rect.box), rect.radius, rect.radius);
  }
  void operator()(const DrawCircle& circle) const {
    painter.setPen(Wide(circle.strokeWidth));
    painter.setBrush(colour);
    painter.drawEllipse(Point(circle.centre), circle.radius, circle.radius);
  }
  void operator()(const DrawArc& arc) const {
    painter.setPen(Wide(arc.width));
    painter.setBrush(Qt::NoBrush);
    PaintArc(painter, arc);
  }
  void operator()(const DrawPolygon& polygon) const {
    // A polygon has no stroke of its own, so its halo is a pen twice the reach wide around the
    // filled shape.
    painter.setPen(Wide(0));
    painter.setBrush(colour);
    painter.drawPolygon(Polygon(polygon));
  }
  void operator()(const DrawText& text) const {
    const QFontMetricsF& metrics = fonts.Metrics(text.size);
    const double width = metrics.horizontalAdvance(QString::fromStdString(text.text));
    const double left = text.at.x - (text.anchor == TextAnchor::Middle ? width / 2
                                     : text.anchor == TextAnchor::End  ? width
                                                                       : 0);
    // The box runs from the ascent above the baseline for one line height. It grows only sideways,
    // by half the reach at each end.
    const QRectF box(left, text.at.y - metrics.ascent(), width, metrics.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(box.adjusted(-kHaloReach / 2, 0, kHaloReach / 2, 0), kHaloReach,
                            kHaloReach);
  }
};

bool Highlighted(const DrawGroup& group, const SchematicHighlight& highlight) {
  if (group.kind == DrawGroupKind::Node) return group.number == highlight.node;
  // binary_search needs highlight.branches in ascending order. Groups of any kind but node or
  // branch are never highlighted.
  return group.kind == DrawGroupKind::Branch &&
         std::binary_search(highlight.branches.begin(), highlight.branches.end(), group.number);
}

QRectF Grown(const DrawBox& box, double by) { return Rect(box).adjusted(-by, -by, by, by); }

// The halos go under every shape, so that no group's halo covers another's
// lines where they meet.
void PaintHalos(QPainter& painter, Fonts& fonts, const SchematicDrawing& drawing,
                const QRectF& visible, const SchematicMarks& marks) {
  if (marks.highlight.Empty()) return;
  const HaloPainter halo{painter, fonts, marks.halo};
  for (const DrawGroup& group : drawing.groups) {
    if (!Highlighted(group, marks.highlight)) continue;
    // The bounds are grown first, since a halo reaches beyond them and may show where its shape
    // does not.
    if (!Grown(group.bounds, kHaloReach).intersects(visible)) continue;
    for (const DrawItem& item : group.items) std::visit(halo, item.shape);
  }
}

void PaintFocusRing(QPainter& painter, const SchematicDrawing& drawing,
                    const SchematicMarks& marks) {
  if (!marks.focused) return;
  for (const DrawGroup& group : drawing.groups) {
    // Every group with the focused kind and number gets a ring, at the gap's distance outside its
    // bounds.
    if (DrawingHit{group.kind, group.number} != *marks.focused) continue;
    QPen dotted(marks.ring, 1, Qt::DotLine);
    // A cosmetic pen stays one device pixel wide whatever the painter's scale.
    dotted.setCosmetic(true);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // Crisp dots of one screen pixel, at any scale.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing stays off only until PaintSchematic restores the painter.
    painter.drawRect(Grown(group.bounds, kRingGap));
  }
}

}  // namespace

QFont SchematicFont(double size) {
  QFont font = ArialFont(9, FontStyle::Bold);
  // The pixel size replaces the point size given above and is rounded, so 12.6 gives 13; Fonts
  // still keeps 12.6 and 13 as separate entries.
  font.setPixelSize(static_cast<int>(std::lround(size)));
  return font;
}

MeasureText ScreenTextWidth() {
  // Redrawn at every keystroke, a drawing mostly repeats the texts of the
  // one before: each width is measured once.
  struct Measured {
    Fonts fonts;
    std::map<std::pair<double, std::string>, double, std::less<>> widths;
  };
  // Shared, so every copy of the returned function uses one cache.
  auto measured = std::make_shared<Measured>();
  return [measured](std::string_view text, double size) {
    const auto key = std::pair(size, std::string(text));
    const auto found = measured->widths.find(key);
    if (found != measured->widths.end()) return found->second;
    // At the limit the whole cache is dropped, not one entry, and measuring starts afresh.
    if (measured->widths.size() >= kMeasuredTexts) measured->widths.clear();
    const double width = measured->fonts.Metrics(size).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    measured->widths.emplace(key, width);
    return width;
  };
}

void PaintSchematic(QPainter& painter, const SchematicDrawing& drawing, const QRectF& visible,
                    const SchematicMarks& marks) {
  // Saved and restored so that the render hints, pen, brush and font set here do not reach the
  // caller.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Fonts fonts;
  PaintHalos(painter, fonts, drawing, visible, marks);
  const ShapePainter paint{painter, fonts};
  for (const DrawGroup& group : drawing.groups) {
    // Shapes are culled by their group's bounds as given, and halos by the grown bounds.
    if (!Rect(group.bounds).intersects(visible)) continue;
    for (const DrawItem& item : group.items) std::visit(paint, item.shape);
  }
  // The ring comes last, over every shape.
  PaintFocusRing(painter, drawing, marks);
  painter.restore();
}

}  // namespace volterna
