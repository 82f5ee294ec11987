/*
 * Finds which node or branch of a drawing a point falls on by measuring how far the point lies
 * from each painted shape. HitAt walks the groups in painting order and skips notes and any group
 * whose bounds lie farther than the best distance found so far. Distance handles each shape
 * variant; a text counts by the box TextBox gives it with the caller's MeasureText. The nearest
 * shape within reach decides the hit.
 */
#include "schematic/schematic_hit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

namespace volterna {
namespace {

double Length(double dx, double dy) { return std::hypot(dx, dy); }

double ToSegment(DrawPoint p, DrawPoint a, DrawPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  // t is where p projects onto ab, as a fraction of its length, clamped to the segment; a
  // zero-length segment measures to a.
  const double t =
      squared == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// 0 inside the box.
double ToBox(DrawPoint p, const DrawBox& box) {
  const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
  const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
  return Length(dx, dy);
}

// Whether `degrees` lies on the arc's turn from its start, either way round.
bool OnArc(const DrawArc& arc, double degrees) {
  // A clockwise arc is treated as the counter-clockwise arc over the same angles, starting from
  // its far end.
  const double from = arc.spanDegrees >= 0 ? arc.startDegrees : arc.startDegrees + arc.spanDegrees;
  // fmod keeps the sign of a negative difference, so 360 is added and the result is wrapped again:
  // degrees -30 from 10 gives -40, then 320.
  const double turned = std::fmod(std::fmod(degrees - from, 360.0) + 360.0, 360.0);
  return turned <= std::abs(arc.spanDegrees);
}

DrawPoint ArcEnd(const DrawArc& arc, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  // Counter-clockwise on the screen, whose y grows downwards.
  return {arc.centre.x + arc.radius * std::cos(radians),
          arc.centre.y - arc.radius * std::sin(radians)};
}

bool Inside(DrawPoint p, const std::vector<DrawPoint>& polygon) {
  bool inside = false;
  // Even-odd rule: each edge that crosses the point's height to its right flips the result. j
  // trails i, so the last edge closes the polygon, and the first test keeps the division away from
  // horizontal edges.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const DrawPoint& a = polygon[i];
    const DrawPoint& b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

// How far a point lies from what a shape covers on the paper: 0 on it.
struct Distance {
  DrawPoint p;
  const MeasureText& measure;

  double operator()(const DrawLine& line) const {
    return std::max(0.0, ToSegment(p, line.from, line.to) - line.width / 2);
  }
  // A box or a disc counts whole, drawn filled or not: a click inside a
  // resistor's box is on the resistor.
  double operator()(const DrawRect& rect) const {
    return std::max(0.0, ToBox(p, rect.box) - rect.strokeWidth / 2);
  }
  double operator()(const DrawCircle& circle) const {
    const double fromCentre = Length(p.x - circle.centre.x, p.y - circle.centre.y);
    return std::max(0.0, fromCentre - circle.radius - circle.strokeWidth / 2);
  }
  double operator()(const DrawArc& arc) const {
    const double dx = p.x - arc.centre.x, dy = p.y - arc.centre.y;
    // dy is negated so angles grow counter-clockwise on the screen, as DrawArc measures them.
    const double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    if (OnArc(arc, degrees)) {
      return std::max(0.0, std::abs(Length(dx, dy) - arc.radius) - arc.width / 2);
    }
    // Off the arc's turn, the nearest point of the arc is one of its two ends.
    const DrawPoint start = ArcEnd(arc, arc.startDegrees);
    const DrawPoint end = ArcEnd(arc, arc.startDegrees + arc.spanDegrees);
    return std::max(
        0.0, std::min(Length(p.x - start.x, p.y - start.y), Length(p.x - end.x, p.y - end.y)) -
                 arc.width / 2);
  }
  double operator()(const DrawPolygon& polygon) const {
    // An empty polygon measures as infinitely far away.
    if (polygon.points.empty()) return INFINITY;
    if (Inside(p, polygon.points)) return 0;
    double nearest = INFINITY;
    for (std::size_t i = 0, j = polygon.points.size() - 1; i < polygon.points.size(); j = i++) {
      nearest = std::min(nearest, ToSegment(p, polygon.points[j], polygon.points[i]));
    }
    return nearest;
  }
  double operator()(const DrawText& text) const { return ToBox(p, TextBox(text, measure)); }
};

}  // namespace

std::optional<DrawingHit> HitAt(const SchematicDrawing& drawing, DrawPoint point, double reach,
                                const MeasureText& measure) {
  std::optional<DrawingHit> hit;
  // Starting at reach rejects anything farther. Every item lies within its group's bounds, so a
  // group whose bounds are already farther cannot improve on the best.
  double nearest = reach;
  const Distance distance{point, measure};
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Note || ToBox(point, group.bounds) > nearest) continue;
    for (const DrawItem& item : group.items) {
      const double d = std::visit(distance, item.shape);
      // Later groups are painted over earlier ones: they win a tie.
      if (d <= nearest) {
        nearest = d;
        hit = DrawingHit{group.kind, group.number};
      }
    }
  }
  return hit;
}

}  // namespace volterna
