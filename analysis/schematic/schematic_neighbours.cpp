/*
 * Moves the keyboard's focus between the groups of a drawing by where they are drawn. A hit is
 * looked up by kind and number. The neighbour is then found among nodes sorted top to bottom by
 * their y, or among branches sorted left to right by their x. A branch and a node reach each other
 * through a branch's ends or through the branches that meet a node. Notes, and hits that name no
 * group, keep the focus where it is.
 */
#include "schematic/schematic_neighbours.h"

#include <algorithm>

namespace volterna {
namespace {

// Linear search for the first group matching both kind and number, or null when there is none;
// callers treat null as nowhere to go.
const DrawGroup* Find(const SchematicDrawing& drawing, DrawGroupKind kind, int number) {
  const auto found = std::find_if(
      drawing.groups.begin(), drawing.groups.end(),
      [&](const DrawGroup& group) { return group.kind == kind && group.number == number; });
  return found == drawing.groups.end() ? nullptr : &*found;
}

// The numbers of the groups of `kind`, in the order of `before` on their places.
template <typename Before>
std::vector<int> Ordered(const SchematicDrawing& drawing, DrawGroupKind kind, Before before) {
  std::vector<const DrawGroup*> groups;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind == kind) groups.push_back(&group);
  }
  // A stable sort keeps groups at equal coordinates in their order in drawing.groups, so ties
  // resolve the same way on every call.
  std::stable_sort(groups.begin(), groups.end(), [&](const DrawGroup* p, const DrawGroup* q) {
    return before(p->place, q->place);
  });
  std::vector<int> numbers;
  for (const DrawGroup* group : groups) numbers.push_back(group->number);
  return numbers;
}

std::vector<int> NodesTopToBottom(const SchematicDrawing& drawing) {
  return Ordered(drawing, DrawGroupKind::Node,
                 [](const DrawPoint& p, const DrawPoint& q) { return p.y < q.y; });
}

// The number next to `number` in `order`, after it or before it; `number`
// itself at either end.
int Beside(const std::vector<int>& order, int number, bool after) {
  const auto at = std::find(order.begin(), order.end(), number);
  // A number that is absent from the order returns itself, so the focus stays put.
  if (at == order.end()) return number;
  if (after) return at + 1 == order.end() ? number : *(at + 1);
  return at == order.begin() ? number : *(at - 1);
}

DrawingHit FromBranch(const SchematicDrawing& drawing, const DrawGroup& branch, Towards towards) {
  const DrawingHit self{DrawGroupKind::Branch, branch.number};
  if (towards == Towards::Left || towards == Towards::Right) {
    return {DrawGroupKind::Branch,
            Beside(BranchesLeftToRight(drawing), branch.number, towards == Towards::Right)};
  }
  const DrawGroup* a = Find(drawing, DrawGroupKind::Node, branch.from);
  const DrawGroup* b = Find(drawing, DrawGroupKind::Node, branch.to);
  if (a == nullptr || b == nullptr) return self;
  // Equal heights count as `a` above; for a loop (from == to), both directions land on the same
  // node.
  const bool aAbove = a->place.y <= b->place.y;
  // Up takes the upper end and Down the lower: with `a` above, Up gives `a` and Down gives `b`;
  // with `b` above, the reverse.
  const DrawGroup* end = (towards == Towards::Up) == aAbove ? a : b;
  return {DrawGroupKind::Node, end->number};
}

DrawingHit FromNode(const SchematicDrawing& drawing, const DrawGroup& node, Towards towards) {
  if (towards == Towards::Up || towards == Towards::Down) {
    return {DrawGroupKind::Node,
            Beside(NodesTopToBottom(drawing), node.number, towards == Towards::Down)};
  }
  std::vector<int> meeting;
  for (const int number : BranchesLeftToRight(drawing)) {
    // Each number here came from this drawing's own branch groups, so Find locates a group for it.
    const DrawGroup& branch = *Find(drawing, DrawGroupKind::Branch, number);
    if (branch.from == node.number || branch.to == node.number) meeting.push_back(number);
  }
  if (meeting.empty()) return {DrawGroupKind::Node, node.number};
  // `meeting` keeps the left-to-right order, so front() is the leftmost meeting branch and back()
  // the rightmost.
  return {DrawGroupKind::Branch, towards == Towards::Right ? meeting.front() : meeting.back()};
}

}  // namespace

DrawingHit Neighbour(const SchematicDrawing& drawing, DrawingHit from, Towards towards) {
  const DrawGroup* group = Find(drawing, from.kind, from.number);
  // A note has no neighbours, and an unknown hit returns unchanged.
  if (group == nullptr || group->kind == DrawGroupKind::Note) return from;
  return group->kind == DrawGroupKind::Branch ? FromBranch(drawing, *group, towards)
                                              : FromNode(drawing, *group, towards);
}

std::vector<int> BranchesLeftToRight(const SchematicDrawing& drawing) {
  return Ordered(drawing, DrawGroupKind::Branch,
                 [](const DrawPoint& p, const DrawPoint& q) { return p.x < q.x; });
}

}  // namespace volterna
