#include "widgets/schematic_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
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

QColor Colour(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QPointF Point(DrawPoint point) { return {point.x, point.y}; }

QRectF Rect(const DrawBox& box) { return QRectF(box.left, box.top, box.Width(), box.Height()); }

// Flat ends: a line ends exactly where it is said to, as in the SVG file.
QPen Pen(Rgb colour, double width) {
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
    const QRectF bounds(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius,
                        2 * arc.radius);
    // Sixteenths of a degree, counter-clockwise on the screen, as ours.
    painter.drawArc(bounds, static_cast<int>(std::lround(arc.startDegrees * 16)),
                    static_cast<int>(std::lround(arc.spanDegrees * 16)));
  }
  void operator()(const DrawPolygon& polygon) const {
    QPolygonF points;
    for (const DrawPoint& point : polygon.points) points << Point(point);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(polygon.fill));
    painter.drawPolygon(points);
  }
  void operator()(const DrawText& text) const {
    const QString shown =
        QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    double x = text.at.x;
    if (text.anchor != TextAnchor::Start) {
      const double width = fonts.Metrics(text.size).horizontalAdvance(shown);
      x -= text.anchor == TextAnchor::Middle ? width / 2 : width;
    }
    painter.setFont(fonts.Font(text.size));
    painter.setPen(Colour(text.colour));
    painter.drawText(QPointF(x, text.at.y), shown);
  }
};

}  // namespace

QFont SchematicFont(double size) {
  QFont font = ArialFont(9, FontStyle::Bold);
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
  auto measured = std::make_shared<Measured>();
  return [measured](std::string_view text, double size) {
    const auto key = std::pair(size, std::string(text));
    const auto found = measured->widths.find(key);
    if (found != measured->widths.end()) return found->second;
    if (measured->widths.size() >= kMeasuredTexts) measured->widths.clear();
    const double width = measured->fonts.Metrics(size).horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    measured->widths.emplace(key, width);
    return width;
  };
}

void PaintSchematic(QPainter& painter, const SchematicDrawing& drawing, const QRectF& visible) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  Fonts fonts;
  const ShapePainter paint{painter, fonts};
  for (const DrawGroup& group : drawing.groups) {
    if (!Rect(group.bounds).intersects(visible)) continue;
    for (const DrawItem& item : group.items) std::visit(paint, item.shape);
  }
  painter.restore();
}

}  // namespace volterna
