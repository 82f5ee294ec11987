// Placing the drawing once its rows and columns are ordered
// (schematic_order.cpp). The rows come first: each gap between two bars is
// as tall as the tallest branch that hangs from the upper bar or loop that
// stands on the lower one. Then the columns, from left to right, each as
// far left as the bands it takes (schematic_branch.cpp) allow beside those
// of the columns before it: a label may reach over a neighbour's column
// where the neighbour has nothing at its height. A node's head, its disc
// and its potential, stands at the left end of its bar, in the first
// column that reaches the bar.
//
// Labels keep clear of each other by construction: a branch's labels lie
// between the bars it joins, at least a row's room away from either; a
// node's head lies on its own bar's row, where no other column's label
// ever comes and a passing wire ends the room it takes.
#include "schematic/schematic_layout.h"

#include <algorithm>
#include <map>
#include <utility>

#include "schematic/schematic_branch.h"
#include "schematic/schematic_symbols.h"
#include "schematic/schematic_texts.h"

namespace volterna {
namespace {

constexpr double kMargin = 16;
constexpr double kNoteHeight = 24;
constexpr double kColumnGap = 8;     // between the bands of two columns
constexpr double kWireSpacing = 16;  // between two wires, at least
constexpr double kMinRowGap = 60;
constexpr double kTopRoom = kDiscRadius + 10;
// The head, from the wire of its column.
constexpr double kDiscOffset = 24;
constexpr double kBarStart = 40;
constexpr double kPotentialEnd = 44;
constexpr double kBarOverhang = 6;
constexpr double kLoneBar = 24;
constexpr double kCrossGap = 5;  // the gap in a bar on each side of a passing wire
constexpr double kGroundClearance = 12;
constexpr double kLoopClearance = 18;  // above a loop, before the bar of the row above
constexpr double kLabelClear = 4;

// The baseline that centres a line of text of `size` on `y`.
double Baseline(double y, double size) { return y + (kTextAscent - kTextDescent) / 2 * size; }

struct Column {
  int branch = -1;   // index into the branches, or -1 for a node without branches
  int loneNode = 0;  // that node
  BranchPlace place;
  std::vector<Band> bands;
  double x = 0;  // the wire
};

class Layout {
 public:
  Layout(const SchematicCircuit& circuit, const MeasureText& measure, OrderChoice choice)
      : circuit_(circuit),
        measure_(measure),
        order_(OrderSchematic(circuit, choice)),
        results_(circuit.results.has_value()) {}

  SchematicDrawing Draw();

 private:
  double Width(const std::string& text, double size) const {
    return text.empty() ? 0 : measure_(text, size);
  }
  double Top() const { return kMargin + (circuit_.stop ? kNoteHeight : 0); }
  double RowY(int node) const { return rowY_[rowOf_.at(node)]; }
  bool Touches(const Column& column, int node) const {
    if (column.branch < 0) return column.loneNode == node;
    const SchematicBranch& branch = circuit_.branches[column.branch];
    return branch.from == node || branch.to == node;
  }

  void MeasureBranches();
  void PlaceRows();
  void MakeColumns();
  void AddHeadBands();
  void PlaceColumns();
  std::vector<double> CutsThrough(int node, double left, double right) const;
  DrawGroup BranchGroup(const Column& column) const;
  DrawGroup NodeGroup(int node) const;
  DrawGroup NoteGroup() const;
  void Bound(DrawGroup& group) const;

  const SchematicCircuit& circuit_;
  const MeasureText& measure_;
  const SchematicOrder order_;
  const bool results_;
  std::map<int, int> rowOf_;
  std::vector<double> rowY_;
  std::vector<BranchStack> stacks_;
  std::vector<BranchTexts> texts_;
  std::map<int, std::string> potentials_;
  std::map<int, int> headColumn_;  // the first column that reaches a node's bar
  std::map<int, int> lastColumn_;  // and the last
  std::vector<Column> columns_;
};

SchematicDrawing Layout::Draw() {
  for (int row = 0; row < static_cast<int>(order_.rows.size()); ++row) {
    rowOf_[order_.rows[row]] = row;
    if (results_)
      potentials_[order_.rows[row]] = PotentialText(*circuit_.results, order_.rows[row]);
  }
  MeasureBranches();
  PlaceRows();
  MakeColumns();
  AddHeadBands();
  PlaceColumns();
  SchematicDrawing drawing;
  for (const Column& column : columns_) {
    if (column.branch >= 0) drawing.groups.push_back(BranchGroup(column));
  }
  std::sort(drawing.groups.begin(), drawing.groups.end(),
            [](const DrawGroup& p, const DrawGroup& q) { return p.number < q.number; });
  for (const int node : order_.rows) drawing.groups.push_back(NodeGroup(node));
  if (circuit_.stop) drawing.groups.push_back(NoteGroup());
  for (DrawGroup& group : drawing.groups) Bound(group);
  drawing.width = drawing.height = 0;
  for (const DrawGroup& group : drawing.groups) {
    drawing.width = std::max(drawing.width, group.bounds.right + kMargin);
    drawing.height = std::max(drawing.height, group.bounds.bottom + kMargin);
  }
  drawing.width = std::max(drawing.width, 2 * kMargin);
  drawing.height = std::max(drawing.height, Top() + kMargin);
  return drawing;
}

void Layout::MeasureBranches() {
  for (const SchematicBranch& branch : circuit_.branches) {
    stacks_.push_back(MeasureStack(branch));
    BranchTexts texts;
    texts.number = std::to_string(branch.number);
    texts.numberWidth = Width(texts.number, kNumberSize);
    if (results_) texts.current = CurrentText(*circuit_.results, branch.number);
    texts.currentWidth = Width(texts.current, kLabelSize);
    const auto width = [this](const SchematicField& field) {
      return field.Present() ? Width(field.text, kLabelSize) : 0;
    };
    texts.impedanceWidth = width(branch.impedance);
    texts.emfWidth = width(branch.emf);
    texts.sourceWidth = width(branch.currentSource);
    texts_.push_back(std::move(texts));
  }
}

void Layout::PlaceRows() {
  const int rows = static_cast<int>(order_.rows.size());
  std::vector<double> hang(rows, 0);
  std::vector<double> stand(rows, 0);
  for (int index = 0; index < static_cast<int>(circuit_.branches.size()); ++index) {
    const SchematicBranch& branch = circuit_.branches[index];
    const int top = std::min(rowOf_.at(branch.from), rowOf_.at(branch.to));
    if (branch.IsLoop()) {
      stand[top] = std::max(stand[top], Stand(stacks_[index]));
    } else {
      hang[top] = std::max(hang[top], Hang(stacks_[index]));
    }
  }
  double y = Top();
  for (int row = 0; row < rows; ++row) {
    y += row == 0 ? std::max(kTopRoom, stand[0] + kMargin / 2)
                  : std::max({kMinRowGap, hang[row - 1], stand[row] + kLoopClearance});
    rowY_.push_back(y);
  }
}

void Layout::MakeColumns() {
  for (const int index : order_.columns) {
    const SchematicBranch& branch = circuit_.branches[index];
    Column column;
    column.branch = index;
    const bool arrow = results_ || circuit_.referenceArrows;
    column.place = {&branch, &stacks_[index], &texts_[index], arrow, 0, 0, 0, true};
    const double from = RowY(branch.from);
    const double to = RowY(branch.to);
    column.place.top = std::min(from, to);
    column.place.bottom = std::max(from, to);
    column.place.down = from < to;  // a loop runs up from A
    column.bands = BranchBands(column.place);
    columns_.push_back(std::move(column));
  }
  for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
    const SchematicBranch& branch = *columns_[i].place.branch;
    for (const int node : {branch.from, branch.to}) {
      headColumn_.try_emplace(node, i);
      lastColumn_[node] = i;
    }
  }
  for (const int node : order_.rows) {
    if (headColumn_.count(node) > 0) continue;
    headColumn_[node] = lastColumn_[node] = static_cast<int>(columns_.size());
    Column lone;
    lone.loneNode = node;
    lone.bands.push_back(
        {RowY(node) - kDiscRadius, RowY(node) + kDiscRadius, 0, kLoneBar + kBarOverhang});
    columns_.push_back(std::move(lone));
  }
}

// A node's head at the left end of its bar, and the bar's right end beyond
// its last wire.
void Layout::AddHeadBands() {
  for (const auto& [node, column] : headColumn_) {
    const auto potential = potentials_.find(node);
    const double label = potential == potentials_.end() || potential->second.empty()
                             ? 0
                             : kLabelClear + Width(potential->second, kLabelSize);
    const double y = RowY(node);
    columns_[column].bands.push_back({y - kDiscRadius - 1, y + kDiscRadius + 1,
                                      -(std::max(kBarStart, kPotentialEnd + label)), 0});
  }
  for (const auto& [node, column] : lastColumn_) {
    const Column& last = columns_[column];
    const double back =
        last.branch >= 0 && last.place.branch->IsLoop() ? LoopWidth(*last.place.stack) : 0;
    const double y = RowY(node);
    columns_[column].bands.push_back(
        {y - kBarHalfHeight - 1, y + kBarHalfHeight + 1, 0, back + kBarOverhang + 1});
  }
}

// Each column as far left as its bands allow beside those placed before.
void Layout::PlaceColumns() {
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    Column& column = columns_[c];
    double x = c > 0 ? columns_[c - 1].x + kWireSpacing : kMargin;
    for (const Band& band : column.bands) x = std::max(x, kMargin - band.left);
    for (int before = 0; before < c; ++before) {
      const Column& other = columns_[before];
      for (const Band& theirs : other.bands) {
        for (const Band& ours : column.bands) {
          if (theirs.top < ours.bottom && ours.top < theirs.bottom) {
            x = std::max(x, other.x + theirs.right + kColumnGap - ours.left);
          }
        }
      }
    }
    column.x = x;
    column.place.x = x;
  }
}

// The x of every wire that passes the bar of `node` between `left` and `right`.
std::vector<double> Layout::CutsThrough(int node, double left, double right) const {
  const double y = RowY(node);
  std::vector<double> cuts;
  for (const Column& column : columns_) {
    if (column.branch < 0 || column.x <= left || column.x >= right) continue;
    if (column.place.top < y && y < column.place.bottom) cuts.push_back(column.x);
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

DrawGroup Layout::BranchGroup(const Column& column) const {
  const SchematicBranch& branch = *column.place.branch;
  DrawGroup group{DrawGroupKind::Branch, branch.number, branch.from, branch.to, {}, {}, {}};
  group.place = {column.x, column.place.top};
  DrawBranch(group.items, column.place);
  return group;
}

DrawGroup Layout::NodeGroup(int node) const {
  const double y = RowY(node);
  const Column& head = columns_[headColumn_.at(node)];
  const double left = head.x - kBarStart;
  DrawGroup group{DrawGroupKind::Node, node, 0, 0, {}, {}, {left, y}};
  // To the last wire that lands on it; a node without branches has a stub.
  double right = head.branch < 0 ? head.x + kLoneBar : left;
  for (const Column& column : columns_) {
    if (column.branch < 0 || !Touches(column, node)) continue;
    const double back = column.place.branch->IsLoop() ? LoopWidth(*column.place.stack) : 0;
    right = std::max(right, column.x + back + kBarOverhang);
  }
  double from = left;
  for (const double cut : CutsThrough(node, left, right)) {
    AddBar(group.items, from, cut - kCrossGap, y);
    from = cut + kCrossGap;
  }
  AddBar(group.items, from, right, y);
  const double disc = head.x - kDiscOffset;
  AddDisc(group.items, {disc, y}, node);
  const auto potential = potentials_.find(node);
  if (potential != potentials_.end() && !potential->second.empty()) {
    AddLabel(group.items, {head.x - kPotentialEnd, Baseline(y, kLabelSize)}, potential->second,
             TextAnchor::End, kResultRed);
  }
  if (node == circuit_.ReferenceNode()) {
    const double ground = std::max((left + right) / 2, disc + kDiscRadius + kGroundClearance);
    AddGround(group.items, ground, y);
  }
  return group;
}

DrawGroup Layout::NoteGroup() const {
  DrawGroup group{DrawGroupKind::Note, 0, 0, 0, {}, {}, {kMargin, kMargin}};
  AddLabel(group.items, {kMargin, Baseline(kMargin + kNoteHeight / 3, kLabelSize)},
           ReadingStopNote(*circuit_.stop), TextAnchor::Start, kNoteRed);
  return group;
}

void Layout::Bound(DrawGroup& group) const {
  if (group.items.empty()) return;
  group.bounds = Covered(group.items.front().shape, measure_);
  for (const DrawItem& item : group.items) {
    const DrawBox box = Covered(item.shape, measure_);
    group.bounds = {std::min(group.bounds.left, box.left), std::min(group.bounds.top, box.top),
                    std::max(group.bounds.right, box.right),
                    std::max(group.bounds.bottom, box.bottom)};
  }
}

}  // namespace

SchematicDrawing LayOutSchematic(const SchematicCircuit& circuit, const MeasureText& measure,
                                 OrderChoice choice) {
  return Layout(circuit, measure, choice).Draw();
}

}  // namespace volterna
