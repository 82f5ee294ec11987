// Where the arrow keys lead on the drawing of a circuit: by where its nodes
// and branches are drawn, whatever their numbers.
#include <gtest/gtest.h>

#include <vector>

#include "schematic/schematic_layout.h"
#include "schematic/schematic_neighbours.h"
#include "schematic/schematic_reading.h"
#include "support/test_circuits.h"

namespace volterna {
namespace {

constexpr DrawGroupKind kBranch = DrawGroupKind::Branch;
constexpr DrawGroupKind kNode = DrawGroupKind::Node;

DrawGroup Branch(int number, int from, int to, double x) {
  return {kBranch, number, from, to, {}, {}, {x, 0}};
}

DrawGroup Node(int number, double y) { return {kNode, number, 0, 0, {}, {}, {10, y}}; }

// Drawn by hand, numbers out of the drawing's order: node 2's bar above
// node 1's, then nodes 3 and 4 (which no branch meets); left to right,
// branch 2 (node 2 to 3), branch 3 (a loop on node 1), branch 1 (node 1 up
// to node 2) and branch 4 (node 1 to 3).
SchematicDrawing HandDrawn() {
  SchematicDrawing drawing;
  drawing.groups = {Branch(1, 1, 2, 90),  Branch(2, 2, 3, 30), Branch(3, 1, 1, 60),
                    Branch(4, 1, 3, 150), Node(1, 100),        Node(2, 20),
                    Node(3, 180),         Node(4, 260)};
  return drawing;
}

struct Move {
  DrawingHit from;
  Towards towards;
  DrawingHit to;
};

void ExpectMoves(const SchematicDrawing& drawing, const std::vector<Move>& moves) {
  for (const Move& move : moves) {
    EXPECT_EQ(Neighbour(drawing, move.from, move.towards), move.to)
        << (move.from.kind == kNode ? "node " : "branch ") << move.from.number << " towards "
        << static_cast<int>(move.towards);
  }
}

TEST(SchematicNeighbours, FollowTheDrawingNotTheNumbers) {
  const SchematicDrawing drawing = HandDrawn();
  EXPECT_EQ(BranchesLeftToRight(drawing), (std::vector<int>{2, 3, 1, 4}));
  const std::vector<Move> moves = {
      // Beside each other, and no further than the edges.
      {{kBranch, 1}, Towards::Left, {kBranch, 3}},
      {{kBranch, 1}, Towards::Right, {kBranch, 4}},
      {{kBranch, 2}, Towards::Left, {kBranch, 2}},
      {{kBranch, 4}, Towards::Right, {kBranch, 4}},
      // To the node at the upper or lower end, whichever of A and B it is.
      {{kBranch, 1}, Towards::Up, {kNode, 2}},
      {{kBranch, 1}, Towards::Down, {kNode, 1}},
      {{kBranch, 2}, Towards::Down, {kNode, 3}},
      {{kBranch, 3}, Towards::Up, {kNode, 1}},
      {{kBranch, 3}, Towards::Down, {kNode, 1}},
      // Bar to bar, top to bottom, and no further than the edges.
      {{kNode, 2}, Towards::Up, {kNode, 2}},
      {{kNode, 2}, Towards::Down, {kNode, 1}},
      {{kNode, 1}, Towards::Up, {kNode, 2}},
      {{kNode, 1}, Towards::Down, {kNode, 3}},
      {{kNode, 4}, Towards::Down, {kNode, 4}},
      // Onto the leftmost or rightmost branch that meets the bar.
      {{kNode, 1}, Towards::Right, {kBranch, 3}},
      {{kNode, 1}, Towards::Left, {kBranch, 4}},
      {{kNode, 2}, Towards::Right, {kBranch, 2}},
      {{kNode, 2}, Towards::Left, {kBranch, 1}},
      {{kNode, 4}, Towards::Right, {kNode, 4}},
      // Nothing drawn there: nowhere.
      {{kBranch, 9}, Towards::Right, {kBranch, 9}},
  };
  ExpectMoves(drawing, moves);
}

// The example as laid out: left to right the wires of branches 2 (nodes 1
// and 3), 1 (1 and 2), 4 (2 and 3), 3 and 5 (both 3 and 5), 6 (3 and 4), 7
// (2 and 4) and 8 (4 and 5); the bars of nodes 1 to 5 from the top down.
TEST(SchematicNeighbours, TheExampleAsLaidOut) {
  const SchematicDrawing drawing =
      LayOutSchematic(ReadSchematicCircuit(testing::ExampleCircuitFile()), ConservativeTextWidth);
  EXPECT_EQ(BranchesLeftToRight(drawing), (std::vector<int>{2, 1, 4, 3, 5, 6, 7, 8}));
  const std::vector<Move> moves = {
      {{kBranch, 1}, Towards::Right, {kBranch, 4}}, {{kBranch, 1}, Towards::Left, {kBranch, 2}},
      {{kBranch, 6}, Towards::Right, {kBranch, 7}}, {{kBranch, 2}, Towards::Down, {kNode, 3}},
      {{kBranch, 7}, Towards::Up, {kNode, 2}},      {{kBranch, 7}, Towards::Down, {kNode, 4}},
      {{kNode, 3}, Towards::Up, {kNode, 2}},        {{kNode, 4}, Towards::Down, {kNode, 5}},
      {{kNode, 3}, Towards::Right, {kBranch, 2}},   {{kNode, 4}, Towards::Left, {kBranch, 8}},
  };
  ExpectMoves(drawing, moves);
}

}  // namespace
}  // namespace volterna
