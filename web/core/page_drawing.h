#pragma once

#include <string>
#include <vector>

#include "schematic/schematic_circuit.h"

namespace volterna {

// A node or a branch of the page's drawing, with what links it to the
// field: the page highlights it, says it, and moves the keyboard's focus
// from it, as the desktop window does.
struct PageDrawingGroup {
  // "branch" | "node"
  std::string kind;
  int number = 0;
  // A branch's line in the text it was read from (from 1); 0 for a node.
  int line = 0;
  // The branches it highlights: the branch itself, or those that meet the
  // node, ascending.
  std::vector<int> branches;
  // What the highlight says to a screen reader.
  std::string words;
  // Where the arrow keys take the focus from it, left, right, up and down,
  // each as the place of that group in the drawing's groups.
  std::vector<int> neighbours;
};

// The drawing as SVG, and its groups: the branches first, from left to
// right as drawn, then the nodes.
struct PageDrawing {
  std::string svg;
  std::vector<PageDrawingGroup> groups;
};

PageDrawing DrawingOfCircuit(const SchematicCircuit& circuit);

}  // namespace volterna
