#pragma once

#include <vector>

#include "schematic/schematic_drawing.h"
#include "schematic/schematic_hit.h"

namespace volterna {

enum class Towards { Left, Right, Up, Down };

// Where an arrow key takes the keyboard's focus on a drawing, by where
// things are drawn, not by their numbers: from a branch, left and right to
// the branch drawn beside it, up and down to the node at its upper or lower
// end; from a node, up and down to the node drawn above or below it, right
// to the leftmost branch that meets it and left to the rightmost. `from`
// itself where nothing lies that way.
DrawingHit Neighbour(const SchematicDrawing& drawing, DrawingHit from, Towards towards);

// The drawn branches' numbers, from left to right.
std::vector<int> BranchesLeftToRight(const SchematicDrawing& drawing);

}  // namespace volterna
