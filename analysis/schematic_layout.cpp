// Placing the drawing once its rows and columns are ordered
// (schematic_order.cpp): the rows get their heights from the branches that
// hang from them and the loops that stand on them, the columns their widths
// from the labels beside their wires and the node heads (disc and
// potential) at their left. Labels stay out of each other's way by
// construction: a column is an x-range of its own, the labels of a branch
// lie between the rows of its bars, and a node's head lies in its first
// column at the height of its bar.
#include "schematic_layout.h"

#include <algorithm>
#include <map>
#include <utility>

#include "schematic_symbols.h"
#include "schematic_texts.h"

namespace volterna {
namespace {

constexpr double kMargin = 16;
constexpr double kNoteHeight = 24;
constexpr double kColumnGap = 10;
// Down a branch from its upper bar: a row for its number, a row for its
// current, then its parts, and room before the next bar.
constexpr double kAfterBar = 6;
constexpr double kRowHeight = 16;
constexpr double kRowGap = 4;
constexpr double kBeforeParts = 8;
constexpr double kAfterParts = 18;
constexpr double kLoopTopMargin = 10;
constexpr double kMinRowGap = 60;
constexpr double kTopRoom = kDiscRadius + 10;
// Between the parts of a branch.
constexpr double kPartGap = 10;
constexpr double kReactanceGap = 6;
constexpr double kSourceMargin = 10;  // from a junction to the parts in series
constexpr double kParallelOffset = 36;
constexpr double kLoopWidth = 30;
constexpr double kLoopWidthWithSource = kParallelOffset + 24;
// Across a column, from its wire: labels, node heads, bar ends.
constexpr double kLabelGap = 15;
constexpr double kRightLabelGap = 10;
constexpr double kPlateGap = 8;
constexpr double kDiscOffset = 24;
constexpr double kBarStart = 40;
constexpr double kPotentialEnd = 44;
constexpr double kBarOverhang = 6;
constexpr double kLoneBar = 24;
constexpr double kMinSide = 20;
constexpr double kCrossGap = 5;  // the gap in a bar on each side of a passing wire
constexpr double kGroundClearance = 12;

// The baseline that centres a line of text of `size` on `y`.
double Baseline(double y, double size) { return y + (kTextAscent - kTextDescent) / 2 * size; }

// The parts of a branch, measured along its wire.
struct Stack {
  double impedance = 0;
  double emf = 0;
  double series = 0;  // the parts in series, with the room between them
  bool source = false;
  double height = 0;  // with the current source's parallel path
};

Stack MeasureStack(const SchematicBranch& branch) {
  Stack stack;
  const ComplexValue z = branch.impedance.value;
  if (z.re != 0) stack.impedance = kResistorHeight;
  if (z.im != 0) {
    stack.impedance +=
        (stack.impedance > 0 ? kReactanceGap : 0) + (z.im > 0 ? kCoilHeight : kCapacitorHeight);
  }
  if (branch.emf.Present()) stack.emf = 2 * kSourceRadius;
  stack.series =
      stack.impedance + stack.emf + (stack.impedance > 0 && stack.emf > 0 ? kPartGap : 0);
  stack.source = branch.currentSource.Present();
  stack.height = stack.source
                     ? std::max(stack.series, 2 * (kSourceRadius + kPartGap)) + 2 * kSourceMargin
                     : stack.series;
  return stack;
}

// What a branch writes beside its wire, and how wide each text is.
struct BranchTexts {
  std::string number, current;
  double numberWidth = 0, currentWidth = 0;
  double impedanceWidth = 0, emfWidth = 0, sourceWidth = 0;
};

struct Column {
  int branch = -1;   // index into the branches, or -1 for a node without branches
  int loneNode = 0;  // that node
  double left = 0;   // room needed left of the wire
  double right = 0;  // and right of it
  double x = 0;      // the wire
  double width = 0;  // of a loop: from its wire to its return wire
};

class Layout {
 public:
  Layout(const SchematicCircuit& circuit, const MeasureText& measure, OrderChoice choice)
      : circuit_(circuit),
        measure_(measure),
        order_(OrderSchematic(circuit, choice)),
        results_(circuit.results.has_value()) {}

  SchematicDrawing Draw() {
    for (int row = 0; row < static_cast<int>(order_.rows.size()); ++row) {
      rowOf_[order_.rows[row]] = row;
    }
    MeasureBranches();
    MeasureNodes();
    PlaceColumns();
    PlaceRows();
    SchematicDrawing drawing;
    for (const Column& column : columns_) {
      if (column.branch >= 0) drawing.groups.push_back(BranchGroup(column));
    }
    std::sort(drawing.groups.begin(), drawing.groups.end(),
              [](const DrawGroup& p, const DrawGroup& q) { return p.number < q.number; });
    for (const int node : order_.rows) drawing.groups.push_back(NodeGroup(node));
    double noteWidth = 0;
    if (circuit_.stop) drawing.groups.push_back(NoteGroup(noteWidth));
    for (DrawGroup& group : drawing.groups) Bound(group);
    const double right = columns_.empty() ? 0 : columns_.back().x + columns_.back().right;
    drawing.width = std::max(right, noteWidth) + kMargin;
    drawing.height = (rowY_.empty() ? Top() : rowY_.back() + kGroundDepth) + kMargin;
    return drawing;
  }

 private:
  double Width(const std::string& text, double size) const {
    return text.empty() ? 0 : measure_(text, size);
  }
  double Top() const { return kMargin + (circuit_.stop ? kNoteHeight : 0); }
  const SchematicBranch& BranchAt(int index) const { return circuit_.branches[index]; }
  // From the bar down to the first part of a branch, or up for a loop.
  double Lead() const {
    return kBarHalfHeight + kAfterBar + kRowHeight + (results_ ? kRowGap + kRowHeight : 0) +
           kBeforeParts;
  }
  double LoopWidth(int index) const {
    return stacks_[index].source ? kLoopWidthWithSource : kLoopWidth;
  }

  void MeasureBranches();
  void MeasureNodes();
  void PlaceColumns();
  void PlaceRows();
  DrawGroup BranchGroup(const Column& column) const;
  DrawGroup NodeGroup(int node) const;
  DrawGroup NoteGroup(double& width) const;
  void Bound(DrawGroup& group) const;
  void DrawHanging(Items& items, const Column& column) const;
  void DrawLoop(Items& items, const Column& column) const;
  std::vector<std::pair<double, double>> DrawStack(Items& items, int index, double x, double top,
                                                   bool down, double sourceLabelX) const;
  void DrawBranchRows(Items& items, int index, double textX, double wireX, double rowTop, bool down,
                      bool upwards) const;
  std::vector<double> CutsThrough(int node, double left, double right) const;

  const SchematicCircuit& circuit_;
  const MeasureText& measure_;
  const SchematicOrder order_;
  const bool results_;
  std::map<int, int> rowOf_;
  std::vector<Stack> stacks_;
  std::vector<BranchTexts> texts_;
  std::map<int, std::string> potentials_;
  std::map<int, int> headColumn_;
  std::vector<Column> columns_;
  std::vector<double> rowY_;
};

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

void Layout::MeasureNodes() {
  for (const int index : order_.columns) {
    const Column column{index, 0, 0, 0, 0, BranchAt(index).IsLoop() ? LoopWidth(index) : 0};
    columns_.push_back(column);
    for (const int node : {BranchAt(index).from, BranchAt(index).to}) {
      headColumn_.try_emplace(node, static_cast<int>(columns_.size()) - 1);
    }
  }
  for (const int node : order_.rows) {
    if (results_) potentials_[node] = PotentialText(*circuit_.results, node);
    if (headColumn_.try_emplace(node, static_cast<int>(columns_.size())).second) {
      columns_.push_back({-1, node, 0, 0, 0, 0});
    }
  }
}

void Layout::PlaceColumns() {
  for (const auto& [node, column] : headColumn_) {
    const auto found = potentials_.find(node);
    const double potential =
        found == potentials_.end() ? 0 : kRightLabelGap / 2 + Width(found->second, kLabelSize);
    columns_[column].left = std::max(columns_[column].left, kPotentialEnd + potential);
  }
  double x = kMargin;
  for (Column& column : columns_) {
    double left = std::max(column.left, kMinSide);
    double right = kLoneBar + kBarOverhang;
    if (column.branch >= 0) {
      const BranchTexts& t = texts_[column.branch];
      left = std::max(left, kLabelGap + std::max(t.impedanceWidth, t.emfWidth) + kColumnGap / 2);
      const double plate = t.numberWidth + 2 * kPlatePadding;
      if (column.width > 0) {
        // Beyond a loop's return wire: its number, current and current source.
        right = column.width + kRightLabelGap + std::max({plate, t.currentWidth, t.sourceWidth});
      } else {
        const double rows = std::max(kPlateGap + plate, kRightLabelGap + t.currentWidth);
        const double source =
            stacks_[column.branch].source ? kParallelOffset + kSourceRadius + 4 + t.sourceWidth : 0;
        right = std::max({rows, source, kBarOverhang, kMinSide});
      }
    }
    column.left = left;
    column.right = right + kColumnGap;
    column.x = x + left;
    x = column.x + column.right;
  }
}

void Layout::PlaceRows() {
  const int rows = static_cast<int>(order_.rows.size());
  std::vector<double> hang(rows, 0);
  std::vector<double> stand(rows, 0);
  for (int index = 0; index < static_cast<int>(circuit_.branches.size()); ++index) {
    const SchematicBranch& branch = BranchAt(index);
    const int top = std::min(rowOf_.at(branch.from), rowOf_.at(branch.to));
    if (branch.IsLoop()) {
      stand[top] = std::max(stand[top], Lead() + stacks_[index].height + kLoopTopMargin);
    } else {
      hang[top] = std::max(hang[top], Lead() + stacks_[index].height + kAfterParts);
    }
  }
  double y = Top();
  for (int row = 0; row < rows; ++row) {
    y += row == 0 ? std::max(kTopRoom, stand[0] + kMargin / 2)
                  : std::max({kMinRowGap, hang[row - 1], stand[row] + kAfterParts});
    rowY_.push_back(y);
  }
}

DrawGroup Layout::BranchGroup(const Column& column) const {
  const SchematicBranch& branch = BranchAt(column.branch);
  DrawGroup group{DrawGroupKind::Branch, branch.number, branch.from, branch.to, {}, {}};
  if (branch.IsLoop()) {
    DrawLoop(group.items, column);
  } else {
    DrawHanging(group.items, column);
  }
  return group;
}

// The wire of `x` from `from` to `to`, broken where a part stands.
void AddBrokenWire(Items& items, double x, double from, double to,
                   std::vector<std::pair<double, double>> occupied) {
  std::sort(occupied.begin(), occupied.end());
  double y = from;
  for (const auto& [top, bottom] : occupied) {
    if (top > y) AddWire(items, {x, y}, {x, top});
    y = std::max(y, bottom);
  }
  if (to > y) AddWire(items, {x, y}, {x, to});
}

void Layout::DrawHanging(Items& items, const Column& column) const {
  const SchematicBranch& branch = BranchAt(column.branch);
  const int fromRow = rowOf_.at(branch.from);
  const int toRow = rowOf_.at(branch.to);
  const bool down = fromRow < toRow;  // towards B
  const double top = rowY_[std::min(fromRow, toRow)];
  const double bottom = rowY_[std::max(fromRow, toRow)];
  const double x = column.x;

  Items parts;
  const double rowTop = top + kBarHalfHeight + kAfterBar;
  DrawBranchRows(parts, column.branch, x + kPlateGap, x, rowTop, down, false);
  const double sourceLabelX = x + kParallelOffset + kSourceRadius + 4;
  const auto occupied = DrawStack(parts, column.branch, x, top + Lead(), down, sourceLabelX);
  AddBrokenWire(items, x, top + kBarHalfHeight, bottom - kBarHalfHeight, occupied);
  items.insert(items.end(), parts.begin(), parts.end());
}

void Layout::DrawLoop(Items& items, const Column& column) const {
  const SchematicBranch& branch = BranchAt(column.branch);
  const double bar = rowY_[rowOf_.at(branch.from)];
  const double x = column.x;
  const double back = x + column.width;
  const double stackTop = bar - Lead() - stacks_[column.branch].height;
  const double loopTop = stackTop - kLoopTopMargin;

  // Up from A through the parts, across, and down the return wire to B.
  Items parts;
  const double rowBottom = bar - kBarHalfHeight - kAfterBar;
  DrawBranchRows(parts, column.branch, back + kRightLabelGap, x, rowBottom, false, true);
  const auto occupied = DrawStack(parts, column.branch, x, stackTop, false, back + kRightLabelGap);
  AddBrokenWire(items, x, loopTop, bar - kBarHalfHeight, occupied);
  AddWire(items, {x, loopTop}, {back, loopTop});
  AddWire(items, {back, loopTop}, {back, bar - kBarHalfHeight});
  items.insert(items.end(), parts.begin(), parts.end());
}

// The number row and, with results, the current row: from `rowTop` down,
// or up from it for a loop.
void Layout::DrawBranchRows(Items& items, int index, double textX, double wireX, double rowTop,
                            bool down, bool upwards) const {
  const BranchTexts& texts = texts_[index];
  const double step = upwards ? -1 : 1;
  double centre = rowTop + step * kRowHeight / 2;
  AddNumberPlate(items, {textX + kPlatePadding, Baseline(centre, kNumberSize)}, texts.number,
                 texts.numberWidth);
  if (!results_) return;
  centre += step * (kRowHeight + kRowGap);
  AddCurrentArrow(items, wireX, centre, down);
  if (!texts.current.empty()) {
    const double labelX = upwards ? textX : wireX + kRightLabelGap;
    AddLabel(items, {labelX, Baseline(centre, kLabelSize)}, texts.current, TextAnchor::Start,
             kResultRed);
  }
}

// The parts of a branch from `top` down; `down` when B lies below. Returns
// where they stand on the wire.
std::vector<std::pair<double, double>> Layout::DrawStack(Items& items, int index, double x,
                                                         double top, bool down,
                                                         double sourceLabelX) const {
  const SchematicBranch& branch = BranchAt(index);
  const Stack& stack = stacks_[index];
  std::vector<std::pair<double, double>> occupied;
  double y = top;
  if (stack.source) {
    const double bottom = top + stack.height;
    const double px = x + kParallelOffset;
    const double centre = (top + bottom) / 2;
    for (const double junction : {top, bottom}) {
      AddJunction(items, {x, junction});
      AddWire(items, {x, junction}, {px, junction});
    }
    AddWire(items, {px, top}, {px, centre - kSourceRadius});
    AddWire(items, {px, centre + kSourceRadius}, {px, bottom});
    AddCurrentSource(items, px, centre, down);
    AddLabel(items, {sourceLabelX, Baseline(centre, kLabelSize)}, branch.currentSource.text,
             TextAnchor::Start, kInk);
    y = top + kSourceMargin + (stack.height - 2 * kSourceMargin - stack.series) / 2;
  }
  // From A to B: the impedance, then the source with its plus towards B.
  const bool impedanceFirst = down;
  for (int part = 0; part < 2; ++part) {
    const bool impedance = (part == 0) == impedanceFirst;
    const double height = impedance ? stack.impedance : stack.emf;
    if (height == 0) continue;
    const double labelY = Baseline(y + height / 2, kLabelSize);
    if (impedance) {
      const ComplexValue z = branch.impedance.value;
      double partTop = y;
      if (z.re != 0) {
        AddResistor(items, x, partTop);
        occupied.emplace_back(partTop, partTop + kResistorHeight);
        partTop += kResistorHeight + kReactanceGap;
      }
      if (z.im > 0) AddCoil(items, x, partTop);
      if (z.im < 0) AddCapacitor(items, x, partTop);
      if (z.im != 0) occupied.emplace_back(partTop, y + height);
      AddLabel(items, {x - kLabelGap, labelY}, branch.impedance.text, TextAnchor::End, kInk);
    } else {
      AddEmf(items, x, y + kSourceRadius, down);
      occupied.emplace_back(y, y + height);
      AddLabel(items, {x - kLabelGap, labelY}, branch.emf.text, TextAnchor::End, kInk);
    }
    y += height + kPartGap;
  }
  return occupied;
}

// The x of every wire that passes the bar of `node` between `left` and `right`.
std::vector<double> Layout::CutsThrough(int node, double left, double right) const {
  const int row = rowOf_.at(node);
  std::vector<double> cuts;
  for (const Column& column : columns_) {
    if (column.branch < 0 || column.x <= left || column.x >= right) continue;
    const auto [top, bottom] =
        std::minmax(rowOf_.at(BranchAt(column.branch).from), rowOf_.at(BranchAt(column.branch).to));
    if (top < row && row < bottom) cuts.push_back(column.x);
  }
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

DrawGroup Layout::NodeGroup(int node) const {
  DrawGroup group{DrawGroupKind::Node, node, 0, 0, {}, {}};
  const double y = rowY_[rowOf_.at(node)];
  const Column& head = columns_[headColumn_.at(node)];
  const double left = head.x - kBarStart;
  // To the last wire that lands on it; a node without branches has a stub.
  double right = head.branch < 0 ? head.x + kLoneBar : left;
  for (const Column& column : columns_) {
    if (column.branch < 0) continue;
    const SchematicBranch& branch = BranchAt(column.branch);
    if (branch.from == node || branch.to == node) {
      right = std::max(right, column.x + column.width + kBarOverhang);
    }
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

DrawGroup Layout::NoteGroup(double& width) const {
  DrawGroup group{DrawGroupKind::Note, 0, 0, 0, {}, {}};
  const std::string sentence = StopSentence(*circuit_.stop);
  AddLabel(group.items, {kMargin, Baseline(kMargin + kRowHeight / 2, kLabelSize)}, sentence,
           TextAnchor::Start, kNoteRed);
  width = kMargin + Width(sentence, kLabelSize);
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
