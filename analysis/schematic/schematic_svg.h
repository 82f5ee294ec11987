#pragma once

#include <string>
#include <string_view>

#include "schematic/schematic_drawing.h"

namespace volterna {

// The drawing as an SVG document (UTF-8), its texts in the design's bold
// sans-serif face. Each node is a group with class "node" and data-node
// (its number); each branch a group with class "branch", data-branch (its
// number), data-from and data-to (nodes A and B). Every shape's class names
// what it stands for (bar, disc, ground, wire, symbol, junction, arrow,
// label, plate). `description` (UTF-8) becomes the document's description.
std::string SchematicSvg(const SchematicDrawing& drawing, std::string_view description);

// A number as the document writes it: rounded to two decimals, halves away
// from zero, without trailing zeros, "0" for a negative zero; never in the
// locale's form.
std::string SvgNumber(double value);

}  // namespace volterna
