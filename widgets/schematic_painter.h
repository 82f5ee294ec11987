#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <optional>

#include "schematic/schematic_drawing.h"
#include "schematic/schematic_highlight.h"
#include "schematic/schematic_hit.h"
#include "schematic/schematic_text.h"

class QPainter;

namespace volterna {

// The drawing's texts: the design's sans-serif face, bold, `size` pixels.
QFont SchematicFont(double size);

// Widths as the screen draws them in that face, for laying out a drawing
// that is painted here. Keep one for many drawings: it remembers the widths
// it has measured.
MeasureText ScreenTextWidth();

// What the window marks on the drawing for its user: a halo under the
// highlighted node and branches, along their shapes, and a dotted ring
// around the node or branch that has the keyboard's focus.
struct SchematicMarks {
  SchematicHighlight highlight;
  std::optional<DrawingHit> focused;  // no ring when none
  QColor halo;
  QColor ring;
};

// Paints the drawing in its own pixels; the caller sets any scale. Only the
// groups that reach into `visible` (in the drawing's pixels) are painted.
void PaintSchematic(QPainter& painter, const SchematicDrawing& drawing, const QRectF& visible,
                    const SchematicMarks& marks = {});

}  // namespace volterna
