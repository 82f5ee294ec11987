// The drawing of a circuit: its geometry over seeded random circuits up to
// full capacity, the example circuit part by part, and its words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "schematic/schematic_highlight.h"
#include "schematic/schematic_layout.h"
#include "schematic/schematic_reading.h"
#include "schematic/schematic_texts.h"
#include "support/test_circuits.h"

namespace volterna {
namespace {

// ---------------------------------------------------------------- geometry

const MeasureText kMeasure = ConservativeTextWidth;

bool Overlap(const DrawBox& a, const DrawBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

DrawBox Grown(DrawBox box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

// What a shape covers on the page, its stroke included; a text's box
// worked out here from the face's ascent and descent (0.905 and 0.212 of
// its size) rather than taken from the drawing's own measure.
DrawBox Cover(const DrawShape& shape) {
  const auto* text = std::get_if<DrawText>(&shape);
  if (text == nullptr) return Covered(shape, kMeasure);
  const double width = kMeasure(text->text, text->size);
  const double left = text->at.x - (text->anchor == TextAnchor::Middle ? width / 2
                                    : text->anchor == TextAnchor::End  ? width
                                                                       : 0);
  return {left, text->at.y - 0.905 * text->size, left + width, text->at.y + 0.212 * text->size};
}

bool IsLabel(DrawRole role) { return role == DrawRole::Label || role == DrawRole::LabelPlate; }

struct Placed {
  const DrawGroup* group;
  DrawRole role;
  DrawBox box;
};

// Every label's box: a plate stands for the number written on it.
std::vector<Placed> Labels(const SchematicDrawing& drawing) {
  std::vector<Placed> labels;
  for (const DrawGroup& group : drawing.groups) {
    std::vector<DrawBox> plates;
    for (const DrawItem& item : group.items) {
      if (item.role == DrawRole::LabelPlate) plates.push_back(Cover(item.shape));
    }
    for (const DrawItem& item : group.items) {
      if (!IsLabel(item.role)) continue;
      const DrawBox box = Cover(item.shape);
      const bool onPlate =
          item.role == DrawRole::Label && std::any_of(plates.begin(), plates.end(), [&](auto p) {
            return p.left <= box.left && box.right <= p.right && p.top <= box.top &&
                   box.bottom <= p.bottom;
          });
      if (!onPlate) labels.push_back({&group, item.role, box});
    }
  }
  return labels;
}

std::vector<Placed> Shapes(const SchematicDrawing& drawing) {
  std::vector<Placed> shapes;
  for (const DrawGroup& group : drawing.groups) {
    for (const DrawItem& item : group.items) {
      if (!IsLabel(item.role)) shapes.push_back({&group, item.role, Cover(item.shape)});
    }
  }
  return shapes;
}

const DrawGroup* NodeGroup(const SchematicDrawing& drawing, int node) {
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Node && group.number == node) return &group;
  }
  return nullptr;
}

std::vector<DrawBox> BarPieces(const DrawGroup& node) {
  std::vector<DrawBox> pieces;
  for (const DrawItem& item : node.items) {
    if (item.role == DrawRole::Bar) pieces.push_back(std::get<DrawRect>(item.shape).box);
  }
  return pieces;
}

std::vector<DrawLine> Wires(const DrawGroup& branch) {
  std::vector<DrawLine> wires;
  for (const DrawItem& item : branch.items) {
    if (item.role == DrawRole::Wire) wires.push_back(std::get<DrawLine>(item.shape));
  }
  return wires;
}

// Wire ends that lie on an edge of one of the node's bar pieces.
int EndsOnBar(const DrawGroup& branch, const DrawGroup& node) {
  int ends = 0;
  for (const DrawLine& wire : Wires(branch)) {
    for (const DrawPoint& end : {wire.from, wire.to}) {
      for (const DrawBox& piece : BarPieces(node)) {
        const bool onEdge =
            std::fabs(end.y - piece.top) < 1e-9 || std::fabs(end.y - piece.bottom) < 1e-9;
        if (onEdge && piece.left <= end.x && end.x <= piece.right) ++ends;
      }
    }
  }
  return ends;
}

// A vertical wire of the branch passes the node's bar: its x lies within
// the bar's whole reach and it runs across the bar's height.
int CountDrawnCrossings(const SchematicDrawing& drawing) {
  int crossings = 0;
  for (const DrawGroup& branch : drawing.groups) {
    if (branch.kind != DrawGroupKind::Branch) continue;
    for (const DrawGroup& node : drawing.groups) {
      if (node.kind != DrawGroupKind::Node || node.number == branch.from ||
          node.number == branch.to) {
        continue;
      }
      const std::vector<DrawBox> pieces = BarPieces(node);
      const double left = pieces.front().left;
      const double right = pieces.back().right;
      const double y = (pieces.front().top + pieces.front().bottom) / 2;
      for (const DrawLine& wire : Wires(branch)) {
        const bool vertical = wire.from.x == wire.to.x;
        const auto [top, bottom] = std::minmax(wire.from.y, wire.to.y);
        if (vertical && left < wire.from.x && wire.from.x < right && top < y && y < bottom) {
          ++crossings;
        }
      }
    }
  }
  return crossings;
}

// ---------------------------------------------------------------- circuits

std::string TypedNumber(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

SchematicField Field(double re, double im) {
  std::string text = re != 0 || im == 0 ? TypedNumber(re) : "";
  if (im != 0)
    text += (im < 0 ? (text.empty() ? "-j" : " - j") : (text.empty() ? "j" : " + j")) +
            TypedNumber(std::fabs(im));
  return {{re, im}, text};
}

// Seeded random circuits: parallel branches, loops, every part, long and
// short texts, AC and DC, with and without results and a stop.
SchematicCircuit RandomCircuit(unsigned seed, bool fullCapacity) {
  std::mt19937 random(seed);
  const auto below = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  const auto value = [&](bool allowZero) {
    const double magnitudes[] = {1, 2.5, 10, 15, 120.75, 3333.125};
    if (allowZero && below(3) == 0) return 0.0;
    return (below(4) == 0 ? -1 : 1) * magnitudes[below(6)];
  };
  SchematicCircuit circuit;
  const bool ac = below(2) == 0;
  circuit.nodeCount = fullCapacity ? 20 : 2 + below(19);
  const int branches = fullCapacity ? 30 : 1 + below(30);
  for (int k = 1; k <= branches; ++k) {
    SchematicBranch branch;
    branch.number = k;
    branch.from = 1 + below(circuit.nodeCount);
    branch.to = below(8) == 0 ? branch.from : 1 + below(circuit.nodeCount);
    if (k > 1 && below(5) == 0) {  // parallel to an earlier one, either way round
      const SchematicBranch& earlier = circuit.branches[static_cast<std::size_t>(below(k - 1))];
      branch.from = below(2) == 0 ? earlier.from : earlier.to;
      branch.to = branch.from == earlier.from ? earlier.to : earlier.from;
    }
    const double r = value(ac);
    branch.impedance = Field(r, ac ? value(r != 0) : 0);
    branch.emf = below(2) == 0 ? Field(value(false), ac ? value(true) : 0) : Field(0, 0);
    branch.currentSource = below(2) == 0 ? Field(value(false), ac ? value(true) : 0) : Field(0, 0);
    circuit.branches.push_back(branch);
  }
  if (below(2) == 0) {
    SchematicResults results{ac ? CircuitKind::AC : CircuitKind::DC, {}, {}, "."};
    for (int n = 1; n <= circuit.nodeCount; ++n)
      results.potentials.push_back({value(true) * 7, value(true)});
    for (int k = 1; k <= branches; ++k) results.currents.push_back({value(true) / 3, value(true)});
    circuit.results = results;
  }
  if (below(5) == 0) circuit.stop = ReadingStop{6 + branches + 1, {}};
  return circuit;
}

// 240 circuits, every fourth at full capacity, each with its drawing.
struct Drawn {
  unsigned seed;
  SchematicCircuit circuit;
  SchematicDrawing drawing;
};

const std::vector<Drawn>& RandomDrawings() {
  static const std::vector<Drawn> drawn = [] {
    std::vector<Drawn> all;
    for (unsigned seed = 1; seed <= 240; ++seed) {
      SchematicCircuit circuit = RandomCircuit(seed, seed % 4 == 0);
      SchematicDrawing drawing = LayOutSchematic(circuit, kMeasure);
      all.push_back({seed, std::move(circuit), std::move(drawing)});
    }
    return all;
  }();
  return drawn;
}

// Runs `check` on each random circuit, naming its seed when it fails.
template <typename Check>
void ForEachRandomCircuit(Check check) {
  for (const Drawn& drawn : RandomDrawings()) {
    SCOPED_TRACE("seed " + std::to_string(drawn.seed));
    check(drawn.circuit, drawn.drawing);
  }
}

TEST(RandomCircuitDrawing, EveryBranchStandsBetweenTheBarsOfItsOwnNodes) {
  ForEachRandomCircuit([](const SchematicCircuit& circuit, const SchematicDrawing& drawing) {
    for (const SchematicBranch& branch : circuit.branches) {
      const auto group = std::find_if(drawing.groups.begin(), drawing.groups.end(), [&](auto& g) {
        return g.kind == DrawGroupKind::Branch && g.number == branch.number;
      });
      ASSERT_NE(group, drawing.groups.end()) << "branch " << branch.number;
      EXPECT_EQ(group->from, branch.from);
      EXPECT_EQ(group->to, branch.to);
      const DrawGroup* from = NodeGroup(drawing, branch.from);
      const DrawGroup* to = NodeGroup(drawing, branch.to);
      ASSERT_TRUE(from != nullptr && to != nullptr);
      if (branch.IsLoop()) {
        // Out of its bar and back into it.
        EXPECT_EQ(EndsOnBar(*group, *from), 2) << "loop " << branch.number;
      } else {
        EXPECT_EQ(EndsOnBar(*group, *from), 1) << "branch " << branch.number;
        EXPECT_EQ(EndsOnBar(*group, *to), 1) << "branch " << branch.number;
      }
    }
  });
}

TEST(RandomCircuitDrawing, NoLabelMeetsAnotherLabelABarOrASymbol) {
  ForEachRandomCircuit([](const SchematicCircuit&, const SchematicDrawing& drawing) {
    const std::vector<Placed> labels = Labels(drawing);
    const std::vector<Placed> shapes = Shapes(drawing);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EXPECT_FALSE(Overlap(labels[i].box, labels[j].box))
            << "labels of groups " << labels[i].group->number << " and " << labels[j].group->number;
      }
      for (const Placed& shape : shapes) {
        EXPECT_FALSE(Overlap(labels[i].box, shape.box))
            << "a label of group " << labels[i].group->number << " and a shape of group "
            << shape.group->number;
      }
    }
  });
}

TEST(RandomCircuitDrawing, NoBranchTouchesABarItDoesNotConnectTo) {
  ForEachRandomCircuit([](const SchematicCircuit&, const SchematicDrawing& drawing) {
    for (const Placed& shape : Shapes(drawing)) {
      if (shape.group->kind != DrawGroupKind::Branch) continue;
      for (const DrawGroup& node : drawing.groups) {
        if (node.kind != DrawGroupKind::Node || node.number == shape.group->from ||
            node.number == shape.group->to) {
          continue;
        }
        for (const DrawBox& piece : BarPieces(node)) {
          EXPECT_FALSE(Overlap(shape.box, Grown(piece, 0.5)))
              << "branch " << shape.group->number << " and the bar of node " << node.number;
        }
      }
    }
  });
}

TEST(RandomCircuitDrawing, CrossesNoMoreBarsThanTheGivenOrder) {
  ForEachRandomCircuit([](const SchematicCircuit& circuit, const SchematicDrawing& drawing) {
    const int crossings = CountDrawnCrossings(drawing);
    EXPECT_LE(crossings,
              CountDrawnCrossings(LayOutSchematic(circuit, kMeasure, OrderChoice::Given)));
    // The drawing crosses exactly the bars its order says it does.
    EXPECT_EQ(crossings,
              CountCrossings(circuit, OrderSchematic(circuit, OrderChoice::FewestCrossings)));
  });
}

TEST(RandomCircuitDrawing, ReferenceNodeIsTheLowestBarAndGrounded) {
  ForEachRandomCircuit([](const SchematicCircuit& circuit, const SchematicDrawing& drawing) {
    double lowest = -1;
    for (const DrawGroup& group : drawing.groups) {
      if (group.kind != DrawGroupKind::Node) continue;
      lowest = std::max(lowest, BarPieces(group).front().top);
      const bool grounded =
          std::any_of(group.items.begin(), group.items.end(),
                      [](const DrawItem& i) { return i.role == DrawRole::Ground; });
      EXPECT_EQ(grounded, group.number == circuit.nodeCount) << "node " << group.number;
    }
    EXPECT_EQ(BarPieces(*NodeGroup(drawing, circuit.nodeCount)).front().top, lowest);
  });
}

// The painter leaves out a group whose bounds lie off the screen.
TEST(RandomCircuitDrawing, EachGroupsBoundsHoldAllItsShapes) {
  ForEachRandomCircuit([](const SchematicCircuit&, const SchematicDrawing& drawing) {
    for (const DrawGroup& group : drawing.groups) {
      for (const DrawItem& item : group.items) {
        const DrawBox box = Cover(item.shape);
        EXPECT_TRUE(group.bounds.left <= box.left && box.right <= group.bounds.right &&
                    group.bounds.top <= box.top && box.bottom <= group.bounds.bottom)
            << "group " << group.number;
      }
    }
  });
}

// ---------------------------------------------------------------- the example

// What a branch's group shows, read off its shapes.
struct ElementsDrawn {
  int resistors = 0;   // white boxes
  int coils = 0;       // runs of half turns
  int capacitors = 0;  // pairs of plates
  int emfs = 0;        // circles without an arrow
  int sources = 0;     // circles with an arrow
  std::set<std::string> labels;
  bool operator==(const ElementsDrawn&) const = default;
};

ElementsDrawn Elements(const DrawGroup& group) {
  ElementsDrawn elements;
  int circles = 0, plates = 0, arcs = 0;
  for (const DrawItem& item : group.items) {
    if (item.role == DrawRole::Label) elements.labels.insert(std::get<DrawText>(item.shape).text);
    if (item.role != DrawRole::Symbol) continue;
    if (std::holds_alternative<DrawRect>(item.shape)) ++elements.resistors;
    if (std::holds_alternative<DrawCircle>(item.shape)) ++circles;
    if (std::holds_alternative<DrawPolygon>(item.shape)) ++elements.sources;
    if (std::holds_alternative<DrawArc>(item.shape)) ++arcs;
    if (const auto* line = std::get_if<DrawLine>(&item.shape)) {
      if (line->from.y == line->to.y && line->to.x - line->from.x == 20) ++plates;
    }
  }
  elements.coils = arcs / 4;
  elements.capacitors = plates / 2;
  elements.emfs = circles - elements.sources;
  return elements;
}

const DrawGroup& BranchGroup(const SchematicDrawing& drawing, int number) {
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Branch && group.number == number) return group;
  }
  throw std::logic_error("no branch " + std::to_string(number));
}

double BarY(const SchematicDrawing& drawing, int node) {
  const DrawBox bar = BarPieces(*NodeGroup(drawing, node)).front();
  return (bar.top + bar.bottom) / 2;
}

// The example's eight branch lines, read part by part from their text: R
// gives a resistor, a positive X a coil, a negative one a capacitor; a
// non-zero E a source circle, a non-zero J a current source.
TEST(SchematicExample, EachBranchShowsThePartsOfItsLine) {
  struct Expected {
    int from, to;
    ElementsDrawn elements;
  };
  const Expected expected[] = {
      {1, 2, {1, 1, 0, 0, 1, {"1", "15 + j3", "3 + j2"}}},
      {1, 3, {1, 0, 1, 0, 0, {"2", "5 - j"}}},
      {3, 5, {1, 1, 0, 1, 1, {"3", "10 + j2", "20", "2 + j"}}},
      {2, 3, {1, 1, 0, 0, 0, {"4", "10 + j4"}}},
      {3, 5, {0, 0, 1, 0, 0, {"5", "-j4"}}},
      {3, 4, {1, 0, 0, 0, 0, {"6", "30"}}},
      {2, 4, {1, 1, 0, 1, 0, {"7", "30 + j2", "20 + j2"}}},
      {4, 5, {1, 1, 0, 0, 0, {"8", "4 +j6"}}},
  };
  const SchematicCircuit circuit = ReadSchematicCircuit(testing::ExampleCircuitFile());
  ASSERT_EQ(circuit.nodeCount, 5);
  ASSERT_EQ(circuit.branches.size(), 8u);
  const SchematicDrawing drawing = LayOutSchematic(circuit, kMeasure);
  for (int k = 1; k <= 8; ++k) {
    const DrawGroup& group = BranchGroup(drawing, k);
    EXPECT_EQ(group.from, expected[k - 1].from) << "branch " << k;
    EXPECT_EQ(group.to, expected[k - 1].to) << "branch " << k;
    EXPECT_EQ(Elements(group), expected[k - 1].elements) << "branch " << k;
  }
  for (int node = 1; node <= 5; ++node) {
    ASSERT_NE(NodeGroup(drawing, node), nullptr) << "node " << node;
  }
  // Nothing to cross: the example is drawn as a plane picture.
  EXPECT_EQ(CountDrawnCrossings(drawing), 0);
}

// The source's plus and the current source's arrow point towards B.
TEST(SchematicExample, SourcesPointTowardsNodeB) {
  const SchematicDrawing drawing =
      LayOutSchematic(ReadSchematicCircuit(testing::ExampleCircuitFile()), kMeasure);
  int sources = 0;
  for (const int k : {1, 3, 7}) {
    const DrawGroup& group = BranchGroup(drawing, k);
    const bool bBelow = BarY(drawing, group.to) > BarY(drawing, group.from);
    for (const DrawItem& circleItem : group.items) {
      const auto* circle = std::get_if<DrawCircle>(&circleItem.shape);
      if (circleItem.role != DrawRole::Symbol || circle == nullptr) continue;
      const auto inside = [circle](DrawPoint p) {
        return std::hypot(p.x - circle->centre.x, p.y - circle->centre.y) < circle->radius;
      };
      // A current source holds an arrow head; a source of EMF a plus, the
      // only upright stroke it holds.
      for (const DrawItem& item : group.items) {
        if (item.role != DrawRole::Symbol) continue;
        if (const auto* head = std::get_if<DrawPolygon>(&item.shape);
            head && inside(head->points[0])) {
          EXPECT_EQ(head->points[0].y > head->points[1].y, bBelow) << "current source of " << k;
          ++sources;
        }
      }
      bool arrow = false;
      for (const DrawItem& item : group.items) {
        const auto* head = std::get_if<DrawPolygon>(&item.shape);
        arrow = arrow || (head != nullptr && inside(head->points[0]));
      }
      for (const DrawItem& item : group.items) {
        const auto* mark = std::get_if<DrawLine>(&item.shape);
        if (arrow || mark == nullptr || mark->from.x != mark->to.x || !inside(mark->from)) continue;
        EXPECT_EQ((mark->from.y + mark->to.y) / 2 > circle->centre.y, bBelow) << "plus of " << k;
        ++sources;
      }
    }
  }
  // Branch 1's current source, branch 3's source and current source, branch 7's source.
  EXPECT_EQ(sources, 4);
}

// Results worked by hand from the values given: 3 + j4 A is 5 A at 53.13°
// (atan 4/3), 12.5 - j3.25 V is 12.92 V at -14.57° (atan 0.26); in DC the
// real values alone.
TEST(SchematicResults, PotentialsOnTheBarsAndCurrentsOnTheBranchesInRed) {
  SchematicCircuit circuit = ReadSchematicCircuit(
      testing::CircuitFile("2", "2", {"1, 2, 10 + j2, 0, 0", "2, 1, 5, 0, 0"}));
  circuit.results =
      SchematicResults{CircuitKind::AC, {{12.5, -3.25}, {0, 0}}, {{3, 4}, {-3, -4}}, "."};
  const SchematicDrawing drawing = LayOutSchematic(circuit, kMeasure);
  const auto redTexts = [](const DrawGroup& group) {
    std::vector<std::string> texts;
    for (const DrawItem& item : group.items) {
      const auto* text = std::get_if<DrawText>(&item.shape);
      if (text != nullptr && text->colour == Rgb{255, 0, 0}) texts.push_back(text->text);
    }
    return texts;
  };
  EXPECT_EQ(redTexts(*NodeGroup(drawing, 1)),
            std::vector<std::string>{"V = 12.92 Exp (-j 14.57 )"});
  EXPECT_EQ(redTexts(*NodeGroup(drawing, 2)), std::vector<std::string>{"V = 0"});
  EXPECT_EQ(redTexts(BranchGroup(drawing, 1)), std::vector<std::string>{"I = 5 Exp ( j 53.13 )"});
  EXPECT_EQ(redTexts(BranchGroup(drawing, 2)), std::vector<std::string>{"I = 5 Exp (-j 126.87 )"});
  // Each arrow points from A towards B.
  for (const int k : {1, 2}) {
    const DrawGroup& group = BranchGroup(drawing, k);
    const bool bBelow = BarY(drawing, group.to) > BarY(drawing, group.from);
    int arrows = 0;
    for (const DrawItem& item : group.items) {
      if (item.role != DrawRole::Arrow) continue;
      const auto& head = std::get<DrawPolygon>(item.shape);
      EXPECT_EQ(head.fill, (Rgb{255, 0, 0}));
      EXPECT_EQ(head.points[0].y > head.points[1].y, bBelow) << "branch " << k;
      ++arrows;
    }
    EXPECT_EQ(arrows, 1);
  }

  circuit.results =
      SchematicResults{CircuitKind::DC, {{12.5, 0}, {0, 0}}, {{-0.125, 0}, {2, 0}}, ","};
  const SchematicDrawing dc = LayOutSchematic(circuit, kMeasure);
  EXPECT_EQ(redTexts(*NodeGroup(dc, 1)), std::vector<std::string>{"V = 12,5"});
  // -0.125 rounds half to even: -0.12.
  EXPECT_EQ(redTexts(BranchGroup(dc, 1)), std::vector<std::string>{"I = -,12"});
}

// ---------------------------------------------------------------- reading

TEST(SchematicReading, FieldsKeepTheirTextAsTyped) {
  const SchematicCircuit circuit = ReadSchematicCircuit(
      "n\n3\nd\n2\nInfo\nNyjaA\n1, 3,   15 + j3 ,20,  3 + j2, x\n2,2, -j4, 0, 0\n");
  ASSERT_EQ(circuit.branches.size(), 2u);
  EXPECT_FALSE(circuit.stop.has_value());
  const SchematicBranch& first = circuit.branches[0];
  EXPECT_EQ(first.impedance.text, "15 + j3");
  EXPECT_EQ(first.impedance.value.re, 15);
  EXPECT_EQ(first.impedance.value.im, 3);
  EXPECT_EQ(first.emf.text, "20");
  // Everything after the fourth comma is the current source's field.
  EXPECT_EQ(first.currentSource.text, "3 + j2, x");
  const SchematicBranch& loop = circuit.branches[1];
  EXPECT_TRUE(loop.IsLoop());
  EXPECT_EQ(loop.impedance.value.im, -4);
  EXPECT_FALSE(loop.emf.Present());
}

TEST(SchematicReading, AStopKeepsWhatWasReadBeforeIt) {
  struct Case {
    std::string text;
    int stopLine;
    int nodes;
    std::size_t branches;
    std::string why;
  };
  const Case cases[] = {
      // The start-up template: "?" is no node count, read as 0.
      {"numëri i nyjeve:\n?\nnumëri i degëve:\n?\nI\nN\n?, ?, ?, ?, ?\n", 2, 0, 0,
       "Numri i nyjeve duhet të jetë numër i plotë, të paktën 1, por lexohet 0."},
      // The third branch line has three commas only.
      {"n\n3\nd\n3\nI\nN\n1, 2, 5, 0, 0\n2, 3, 5, 0, 0\n1, 3, 5, 0\n", 9, 3, 2,
       "Dega 3 ka vetëm 3 presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi."},
      // A node beyond the node count.
      {"n\n2\nd\n2\nI\nN\n1, 2, 5, 0, 0\n1, 4, 5, 0, 0\n", 8, 2, 1,
       "Nyja B e degës 2 lexohet 4, por nyjet e qarkut janë 1 deri 2."},
      // Fewer branch lines than announced: the first missing one.
      {"n\n2\nd\n3\nI\nN\n1, 2, 5, 0, 0\n", 8, 2, 1,
       "Skedari mbaron para degës 2: mungon rreshti 8."},
      // An impedance of 0.
      {"n\n2\nd\n1\nI\nN\n1, 2, 0, 5, 0\n", 7, 2, 0,
       "Impedanca e degës 1 është 0: R dhe X nuk mund të jenë të dyja 0."},
  };
  for (const Case& c : cases) {
    const SchematicCircuit circuit = ReadSchematicCircuit(c.text);
    ASSERT_TRUE(circuit.stop.has_value()) << c.text;
    EXPECT_EQ(circuit.stop->line, c.stopLine) << c.text;
    EXPECT_EQ(circuit.nodeCount, c.nodes) << c.text;
    EXPECT_EQ(circuit.branches.size(), c.branches) << c.text;
    // The drawing says where it stopped and why, above what was read.
    const SchematicDrawing drawing = LayOutSchematic(circuit, kMeasure);
    ASSERT_FALSE(drawing.groups.empty());
    const DrawGroup& note = drawing.groups.back();
    ASSERT_EQ(note.kind, DrawGroupKind::Note);
    EXPECT_EQ(std::get<DrawText>(note.items.front().shape).text,
              "Leximi u ndal në rreshtin " + std::to_string(c.stopLine) + ". " + c.why);
  }
}

// Beyond the capacity of 20 nodes the calculation will refuse the circuit;
// its drawing keeps to the nodes that branches touch and the reference.
TEST(SchematicReading, BeyondTwentyNodesOnlyTouchedNodesAreDrawn) {
  const SchematicCircuit circuit = ReadSchematicCircuit(
      testing::CircuitFile("1000", "2", {"1, 7, 5, 0, 0", "7, 1000, 5, 0, 0"}));
  ASSERT_EQ(circuit.nodeCount, 1000);
  const SchematicDrawing drawing = LayOutSchematic(circuit, kMeasure);
  std::vector<int> nodes;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == DrawGroupKind::Node) nodes.push_back(group.number);
  }
  EXPECT_EQ(nodes, (std::vector<int>{1, 7, 1000}));
}

// ---------------------------------------------------------------- words

TEST(SchematicWords, DescriptionListsNodesAndBranchesWithTheirParts) {
  SchematicCircuit circuit = ReadSchematicCircuit(
      testing::CircuitFile("3", "3", {"1, 2, 10 + j2, 20, 0", "2, 3, -j4, 0, 2", "3, 3, 5, 0, 0"}));
  EXPECT_EQ(SchematicDescription(circuit),
            "Skema e qarkut me 3 nyje dhe 3 degë. Nyjet: 1, 2, 3; nyja 3 është e tokëzuar. "
            "Dega 1, nga nyja 1 te nyja 2: impedanca 10 + j2, burimi i tensionit 20. "
            "Dega 2, nga nyja 2 te nyja 3: impedanca -j4, burimi i rrymës 2. "
            "Dega 3, nga nyja 3 në vetvete: impedanca 5.");
  circuit.results =
      SchematicResults{CircuitKind::DC, {{4, 0}, {1.5, 0}, {0, 0}}, {{2, 0}, {-1, 0}, {0, 0}}, "."};
  circuit.stop = ReadingStop{9, "Dega 3 nuk ka asnjë presje."};
  EXPECT_EQ(SchematicDescription(circuit),
            "Skema e qarkut me 3 nyje dhe 3 degë. Leximi u ndal në rreshtin 9. Dega 3 nuk ka asnjë "
            "presje. Nyjet: 1 (V = 4), 2 (V = 1.5), 3 (V = 0); nyja 3 është e tokëzuar. "
            "Dega 1, nga nyja 1 te nyja 2: impedanca 10 + j2, burimi i tensionit 20; I = 2. "
            "Dega 2, nga nyja 2 te nyja 3: impedanca -j4, burimi i rrymës 2; I = -1. "
            "Dega 3, nga nyja 3 në vetvete: impedanca 5; I = 0.");
}

// The example's third line is "3, 5, 10 + j2, 20 , 2 + j": its texts as
// typed, without the blanks around them; the fifth, "3, 5, -j4, 0, 0", has
// an impedance only. Node 3 meets branches 2 to 6 (worked out from the
// lines). The results are made up, in DC: I = 2 for branch 1, V = 4 at 1.
TEST(SchematicWords, TheHighlightInWords) {
  SchematicCircuit example = ReadSchematicCircuit(testing::ExampleCircuitFile());
  EXPECT_EQ(HighlightDescription(example, BranchHighlight(3)),
            "Dega 3: nyjet 3 → 5, Z = 10 + j2, E = 20, J = 2 + j.");
  EXPECT_EQ(HighlightDescription(example, BranchHighlight(5)), "Dega 5: nyjet 3 → 5, Z = -j4.");
  EXPECT_EQ(HighlightDescription(example, NodeHighlight(example, 3)),
            "Nyja 3: degët 2, 3, 4, 5, 6.");
  EXPECT_EQ(HighlightDescription(example, SchematicHighlight{}), "");

  SchematicCircuit small =
      ReadSchematicCircuit(testing::CircuitFile("3", "2", {"1, 2, 10, 0, 0", "2, 3, 5, 0, 0"}));
  small.results =
      SchematicResults{CircuitKind::DC, {{4, 0}, {2, 0}, {0, 0}}, {{2, 0}, {0.5, 0}}, "."};
  EXPECT_EQ(HighlightDescription(small, BranchHighlight(1)), "Dega 1: nyjet 1 → 2, Z = 10; I = 2.");
  EXPECT_EQ(HighlightDescription(small, NodeHighlight(small, 1)), "Nyja 1 (V = 4): dega 1.");
}

}  // namespace
}  // namespace volterna
