#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace volterna {

// The part of the segment from `a` to `b` inside `area`, found in double
// precision (Liang and Barsky's parametric clip): the painter works in
// single precision and fixed point, which a line thousands of kilometres
// long on the page would overflow. Nothing when the segment misses the area
// or is not finite.
std::optional<QLineF> ClippedLine(QPointF a, QPointF b, const QRectF& area);

}  // namespace volterna
