#include "widgets/clipped_line.h"

#include <algorithm>
#include <cmath>

namespace volterna {

std::optional<QLineF> ClippedLine(QPointF a, QPointF b, const QRectF& area) {
  if (area.contains(a) && area.contains(b)) return QLineF(a, b);
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(dx) || !std::isfinite(dy)) {
    return std::nullopt;
  }
  double enter = 0;
  double leave = 1;
  // Each edge as p * t <= q for the points a + t * (b - a) on its inner side.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                      area.bottom() - a.y()};
  for (int edge = 0; edge < 4; ++edge) {
    if (p[edge] == 0) {
      if (q[edge] < 0) return std::nullopt;  // parallel to the edge, outside it
      continue;
    }
    const double t = q[edge] / p[edge];
    if (p[edge] < 0) {
      enter = std::max(enter, t);
    } else {
      leave = std::min(leave, t);
    }
  }
  if (enter > leave) return std::nullopt;
  return QLineF(a.x() + enter * dx, a.y() + enter * dy, a.x() + leave * dx, a.y() + leave * dy);
}

}  // namespace volterna
