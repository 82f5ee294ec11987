#pragma once

#include <optional>

#include "schematic/schematic_drawing.h"
#include "schematic/schematic_text.h"

namespace volterna {

// A node or a branch of the drawing.
struct DrawingHit {
  DrawGroupKind kind = DrawGroupKind::Branch;
  int number = 0;
  bool operator==(const DrawingHit&) const = default;
};

// The node or branch with a shape nearest to `point` (in the drawing's
// pixels) and no farther than `reach` from it: its lines, symbols, discs
// and labels count, not the box around them, which may hold other groups'
// shapes. Of shapes equally near, the one painted over the others wins.
// None on empty paper and on the note of a stopped reading.
std::optional<DrawingHit> HitAt(const SchematicDrawing& drawing, DrawPoint point, double reach,
                                const MeasureText& measure);

}  // namespace volterna
