#pragma once

#include "schematic/schematic_circuit.h"
#include "schematic/schematic_drawing.h"
#include "schematic/schematic_order.h"
#include "schematic/schematic_text.h"

namespace volterna {

// Lays out the drawing of a circuit: every node a horizontal bar in a row
// of its own (the reference node at the bottom, with a ground sign), every
// branch a vertical connection in a column of its own between the bars of
// its two nodes, showing only the elements it has, each labelled with its text
// as typed, and numbered in the order of the branch lines. Parallel
// branches stand side by side; a loop stands on its bar; a branch passes
// the bars between its ends through gaps in them. With results, each bar
// carries its node's potential and each branch an arrow with its current;
// with reference arrows, each branch the arrow alone.
// No label meets another label, a bar or a symbol, given `measure`.
SchematicDrawing LayOutSchematic(const SchematicCircuit& circuit, const MeasureText& measure,
                                 OrderChoice choice = OrderChoice::FewestCrossings);

}  // namespace volterna
