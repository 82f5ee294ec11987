/*
 * Turns a schematic circuit into the page's drawing. It lays the circuit out and renders the SVG
 * with its description, then lists branches left to right followed by nodes. For each listed group
 * it records the kind, number, field line, highlighted branches and words. It also records its
 * four neighbours as places in that same list, so the list order is what those indexes mean.
 */
#include "web_core/page_drawing.h"

#include <algorithm>

#include "schematic/schematic_highlight.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_neighbours.h"
#include "schematic/schematic_svg.h"
#include "schematic/schematic_texts.h"

namespace volterna {
namespace {

// The drawn nodes and branches in the order the page lists them.
std::vector<DrawingHit> ListedGroups(const SchematicDrawing& drawing) {
  // Branches come first, left to right, then nodes in the order drawing.groups holds them.
  std::vector<DrawingHit> listed;
  for (const int branch : BranchesLeftToRight(drawing)) {
    listed.push_back({DrawGroupKind::Branch, branch});
  }
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Node) listed.push_back({DrawGroupKind::Node, group.number});
  }
  return listed;
}

SchematicHighlight HighlightOf(const SchematicCircuit& circuit, DrawingHit hit) {
  return hit.kind == DrawGroupKind::Node ? NodeHighlight(circuit, hit.number)
                                         : BranchHighlight(hit.number);
}

int LineOf(const SchematicCircuit& circuit, DrawingHit hit) {
  // Nodes have no field line and give 0. Branch numbers start at 1, so branch 3 reads
  // circuit.branches[2].
  if (hit.kind == DrawGroupKind::Node) return 0;
  return circuit.branches[static_cast<std::size_t>(hit.number - 1)].line;
}

}  // namespace

PageDrawing DrawingOfCircuit(const SchematicCircuit& circuit) {
  const SchematicDrawing drawing = LayOutSchematic(circuit, ConservativeTextWidth);
  PageDrawing page{SchematicSvg(drawing, SchematicDescription(circuit)), {}};
  const std::vector<DrawingHit> listed = ListedGroups(drawing);
  // The place of a hit in `listed`; a hit absent from the list gives listed.size(), one past the
  // last place.
  const auto placeOf = [&listed](DrawingHit hit) {
    return static_cast<int>(std::find(listed.begin(), listed.end(), hit) - listed.begin());
  };
  for (const DrawingHit hit : listed) {
    SchematicHighlight highlight = HighlightOf(circuit, hit);
    PageDrawingGroup& group = page.groups.emplace_back(PageDrawingGroup{
        .kind = hit.kind == DrawGroupKind::Node ? "node" : "branch",
        .number = hit.number,
        .line = LineOf(circuit, hit),
        .branches = highlight.branches,
        .words = HighlightDescription(circuit, highlight),
        .neighbours = {}});
    // Each group gets exactly four neighbours, stored in the order left, right, up, down.
    for (const Towards towards : {Towards::Left, Towards::Right, Towards::Up, Towards::Down}) {
      group.neighbours.push_back(placeOf(Neighbour(drawing, hit, towards)));
    }
  }
  return page;
}

}  // namespace volterna
