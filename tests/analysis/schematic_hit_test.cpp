// What a click on the drawing of a circuit lands on, and what the window
// highlights for a node or for a line of the text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "schematic/schematic_highlight.h"
#include "schematic/schematic_hit.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "support/test_circuits.h"

namespace volterna {
namespace {

const MeasureText kMeasure = ConservativeTextWidth;
constexpr double kReach = 3;

DrawPoint Middle(const DrawLine& line) {
  return {(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
}

DrawPoint Middle(const DrawBox& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

bool Within(DrawPoint p, const DrawBox& box) {
  return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
}

std::optional<DrawingHit> Hit(const SchematicDrawing& drawing, DrawPoint p) {
  return HitAt(drawing, p, kReach, kMeasure);
}

// A point on a shape of a group lands on that group: the middle of each of
// a branch's wires and of its element boxes and source discs, and the
// middle of each piece of a node's bar.
TEST(SchematicHit, EachShapeLandsOnItsOwnNodeOrBranch) {
  const SchematicDrawing drawing =
      LayOutSchematic(ReadSchematicCircuit(testing::ExampleCircuitFile()), kMeasure);
  int points = 0;
  for (const DrawGroup& group : drawing.groups) {
    const DrawingHit expected{group.kind, group.number};
    for (const DrawItem& item : group.items) {
      std::optional<DrawPoint> on;
      if (const auto* line = std::get_if<DrawLine>(&item.shape);
          line && item.role == DrawRole::Wire)
        on = Middle(*line);
      if (const auto* rect = std::get_if<DrawRect>(&item.shape);
          rect && (item.role == DrawRole::Symbol || item.role == DrawRole::Bar))
        on = Middle(rect->box);
      if (const auto* disc = std::get_if<DrawCircle>(&item.shape);
          disc && item.role != DrawRole::Junction)
        on = disc->centre;
      if (!on) continue;
      ++points;
      EXPECT_EQ(Hit(drawing, *on), expected)
          << "group " << group.number << " at " << on->x << ", " << on->y;
    }
  }
  EXPECT_GT(points, 8 + 5);
}

// Branches 3 and 5 of the example both join nodes 3 and 5 and stand side by
// side, so that the box around one holds shapes of the other: a point on a
// branch's wire inside another branch's box still lands on its own branch.
TEST(SchematicHit, BoxesThatOverlapDoNotDecide) {
  const SchematicDrawing drawing =
      LayOutSchematic(ReadSchematicCircuit(testing::ExampleCircuitFile()), kMeasure);
  int inOtherBoxes = 0;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind != DrawGroupKind::Branch) continue;
    for (const DrawItem& item : group.items) {
      const auto* line = std::get_if<DrawLine>(&item.shape);
      if (line == nullptr || item.role != DrawRole::Wire) continue;
      for (const DrawGroup& other : drawing.groups) {
        if (other.kind != DrawGroupKind::Branch || &other == &group) continue;
        if (!Within(Middle(*line), other.bounds)) continue;
        ++inOtherBoxes;
        EXPECT_EQ(Hit(drawing, Middle(*line)), (DrawingHit{DrawGroupKind::Branch, group.number}));
      }
    }
  }
  EXPECT_GT(inOtherBoxes, 0);
}

// One resistor between two bars: a vertical wire from each bar to its box.
// Beside the wire, a click within the reach lands on it, one beyond it on
// nothing; so does the paper's corner, and the note of a stopped reading.
TEST(SchematicHit, EmptyPaperAndTheNoteLandOnNothing) {
  const SchematicDrawing drawing = LayOutSchematic(
      ReadSchematicCircuit(testing::CircuitFile("2", "1", {"1, 2, 5, 0, 0"})), kMeasure);
  const DrawLine* wire = nullptr;
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      if (item.role == DrawRole::Wire) wire = &std::get<DrawLine>(item.shape);
    }
  }
  ASSERT_NE(wire, nullptr);
  ASSERT_EQ(wire->from.x, wire->to.x);
  const DrawPoint middle = Middle(*wire);
  const double edge = wire->width / 2;
  EXPECT_EQ(Hit(drawing, {middle.x + edge + kReach - 0.5, middle.y}),
            (DrawingHit{DrawGroupKind::Branch, 1}));
  EXPECT_EQ(Hit(drawing, {middle.x - edge - kReach + 0.5, middle.y}),
            (DrawingHit{DrawGroupKind::Branch, 1}));
  EXPECT_EQ(Hit(drawing, {middle.x + edge + kReach + 0.5, middle.y}), std::nullopt);
  EXPECT_EQ(Hit(drawing, {1, 1}), std::nullopt);
  EXPECT_EQ(Hit(drawing, {drawing.width + 50, drawing.height + 50}), std::nullopt);

  const SchematicDrawing stopped = LayOutSchematic(
      ReadSchematicCircuit(testing::CircuitFile("2", "2", {"1, 2, 5, 0, 0", "1, 2, 5"})), kMeasure);
  ASSERT_EQ(stopped.groups.back().kind, DrawGroupKind::Note);
  EXPECT_EQ(Hit(stopped, Middle(stopped.groups.back().bounds)), std::nullopt);
}

// Worked out from the example's lines "1, 2, ...", "1, 3, ...", "3, 5, ...",
// "2, 3, ...", "3, 5, ...", "3, 4, ...", "2, 4, ...", "4, 5, ...".
TEST(SchematicHighlight, ANodeHighlightsTheBranchesThatMeetIt) {
  const SchematicCircuit example = ReadSchematicCircuit(testing::ExampleCircuitFile());
  EXPECT_EQ(NodeHighlight(example, 3), (SchematicHighlight{3, {2, 3, 4, 5, 6}}));
  EXPECT_EQ(NodeHighlight(example, 1), (SchematicHighlight{1, {1, 2}}));
  EXPECT_EQ(NodeHighlight(example, 5), (SchematicHighlight{5, {3, 5, 8}}));
  // A loop meets its node once.
  const SchematicCircuit loop =
      ReadSchematicCircuit(testing::CircuitFile("2", "2", {"1, 1, 5, 0, 0", "1, 2, 5, 0, 0"}));
  EXPECT_EQ(NodeHighlight(loop, 1), (SchematicHighlight{1, {1, 2}}));
  EXPECT_TRUE(SchematicHighlight{}.Empty());
  EXPECT_FALSE(BranchHighlight(4).Empty());
}

// Branch k stands on line 6 + k; a label line, a line past the branches and
// the line where the reading stopped hold no whole branch.
TEST(SchematicHighlight, TheLineOfABranch) {
  const SchematicCircuit example = ReadSchematicCircuit(testing::ExampleCircuitFile());
  const SchematicCircuit stopped = ReadSchematicCircuit(
      testing::CircuitFile("3", "3", {"1, 2, 5, 0, 0", "2, 3, 5, 0, 0", "1, 3, 5, 0"}));
  struct Case {
    const SchematicCircuit& circuit;
    int line;
    int branch;  // 0: none
  };
  const Case cases[] = {{example, 7, 1}, {example, 9, 3},  {example, 14, 8}, {example, 2, 0},
                        {example, 6, 0}, {example, 15, 0}, {stopped, 8, 2},  {stopped, 9, 0}};
  for (const Case& c : cases) {
    const SchematicBranch* branch = BranchOnLine(c.circuit, c.line);
    EXPECT_EQ(branch == nullptr ? 0 : branch->number, c.branch) << "line " << c.line;
  }
}

}  // namespace
}  // namespace volterna
