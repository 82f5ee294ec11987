#include "schematic/schematic_branch.h"

#include <algorithm>
#include <utility>

#include "schematic/schematic_text.h"

namespace volterna {
namespace {

// Down a branch from the bar it leaves: room, the row of its number and
// current, room, its elements, and room before the next bar.
constexpr double kAfterBar = 6;
constexpr double kRowHeight = 16;
constexpr double kBeforeParts = 8;
constexpr double kAfterParts = 18;
constexpr double kLoopTopMargin = 10;
// Between the elements of a branch.
constexpr double kPartGap = 10;
constexpr double kReactanceGap = 6;
constexpr double kSourceMargin = 10;  // from a junction to the elements in series
constexpr double kParallelOffset = 36;
constexpr double kLoopWidth = 30;
constexpr double kLoopWidthWithSource = kParallelOffset + 24;
// Across, from the wire: the widest element and the labels.
constexpr double kPartHalfWidth = kCapacitorHalfWidth + 1;
constexpr double kLabelGap = 15;
constexpr double kRightLabelGap = 10;
constexpr double kPlateGap = 8;
constexpr double kCurrentGap = 6;  // after the number's plate
constexpr double kSourceLabelGap = 4;
constexpr double kClear = 1;  // around every band

// The baseline that centres a line of text of `size` on `y`.
double Baseline(double y, double size) { return y + (kTextAscent - kTextDescent) / 2 * size; }

constexpr double kLead = kBarHalfHeight + kAfterBar + kRowHeight + kBeforeParts;

// Heights along a branch.
struct Heights {
  double row = 0;  // centre of the row of its number and current
  double stackTop = 0;
  double stackBottom = 0;
  double loopTop = 0;  // a loop's top wire
};

Heights HeightsOf(const BranchPlace& place) {
  Heights h;
  const bool loop = place.branch->IsLoop();
  // Away from the bar: down from the upper bar, or up from a loop's bar.
  const double away = loop ? -1 : 1;
  h.row = place.top + away * (kBarHalfHeight + kAfterBar + kRowHeight / 2);
  const double stackNear = place.top + away * kLead;
  h.stackTop = loop ? stackNear - place.stack->height : stackNear;
  h.stackBottom = h.stackTop + place.stack->height;
  h.loopTop = h.stackTop - kLoopTopMargin;
  return h;
}

// Across a branch, from its wire: where its texts start on the right.
struct Across {
  double back = 0;     // a loop's return wire; 0 for other branches
  double plate = 0;    // the left edge of the number's plate
  double current = 0;  // the current's text, after the plate
  double source = 0;   // the current source's text
};

Across AcrossOf(const BranchPlace& place) {
  const double plateWidth = place.texts->numberWidth + 2 * kPlatePadding;
  if (place.branch->IsLoop()) {
    // Everything beyond the return wire.
    const double back = LoopWidth(*place.stack);
    const double beyond = back + kRightLabelGap;
    return {back, beyond, beyond + plateWidth + kCurrentGap, beyond};
  }
  return {0, kPlateGap, kPlateGap + plateWidth + kCurrentGap,
          kParallelOffset + kSourceRadius + kSourceLabelGap};
}

// The wire of `x` from `from` to `to`, broken where an element stands.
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

void DrawRows(Items& items, const BranchPlace& place, const Heights& h, const Across& across) {
  const BranchTexts& texts = *place.texts;
  const double x = place.x;
  AddNumberPlate(items, {x + across.plate + kPlatePadding, Baseline(h.row, kNumberSize)},
                 texts.number, texts.numberWidth);
  if (!place.arrow) return;
  AddCurrentArrow(items, x, h.row, place.down);
  if (!texts.current.empty()) {
    AddLabel(items, {x + across.current, Baseline(h.row, kLabelSize)}, texts.current,
             TextAnchor::Start, kResultRed);
  }
}

// The current source on its path beside the elements in series.
void DrawSource(Items& items, const BranchPlace& place, const Heights& h, const Across& across) {
  const double x = place.x;
  const double px = x + kParallelOffset;
  const double centre = (h.stackTop + h.stackBottom) / 2;
  for (const double junction : {h.stackTop, h.stackBottom}) {
    AddJunction(items, {x, junction});
    AddWire(items, {x, junction}, {px, junction});
  }
  AddWire(items, {px, h.stackTop}, {px, centre - kSourceRadius});
  AddWire(items, {px, centre + kSourceRadius}, {px, h.stackBottom});
  AddCurrentSource(items, px, centre, place.down);
  AddLabel(items, {x + across.source, Baseline(centre, kLabelSize)},
           place.branch->currentSource.text, TextAnchor::Start, kInk);
}

// The impedance from `top` down; returns where its symbols stand.
std::vector<std::pair<double, double>> DrawImpedance(Items& items, const BranchPlace& place,
                                                     double top) {
  const double x = place.x;
  const Complex z = place.branch->impedance.value;
  const double bottom = top + place.stack->impedance;
  std::vector<std::pair<double, double>> occupied;
  double y = top;
  if (z.re != 0) {
    AddResistor(items, x, y);
    occupied.emplace_back(y, y + kResistorHeight);
    y += kResistorHeight + kReactanceGap;
  }
  if (z.im > 0) AddCoil(items, x, y);
  if (z.im < 0) AddCapacitor(items, x, y);
  if (z.im != 0) occupied.emplace_back(y, bottom);
  AddLabel(items, {x - kLabelGap, Baseline((top + bottom) / 2, kLabelSize)},
           place.branch->impedance.text, TextAnchor::End, kInk);
  return occupied;
}

// The elements in series, from A to B: the impedance, then the source with its
// plus towards B. Returns where they stand on the wire.
std::vector<std::pair<double, double>> DrawSeries(Items& items, const BranchPlace& place,
                                                  const Heights& h) {
  const BranchStack& stack = *place.stack;
  double y = h.stackTop;
  if (stack.source) y += kSourceMargin + (stack.height - 2 * kSourceMargin - stack.series) / 2;
  std::vector<std::pair<double, double>> occupied;
  // A is at the top when B lies below; a loop goes up from A, as to a B above.
  const bool impedanceFirst = place.down;
  for (const bool impedance : {impedanceFirst, !impedanceFirst}) {
    const double height = impedance ? stack.impedance : stack.emf;
    if (height == 0) continue;
    if (impedance) {
      const auto drawn = DrawImpedance(items, place, y);
      occupied.insert(occupied.end(), drawn.begin(), drawn.end());
    } else {
      AddEmf(items, place.x, y + kSourceRadius, place.down);
      occupied.emplace_back(y, y + height);
      AddLabel(items, {place.x - kLabelGap, Baseline(y + height / 2, kLabelSize)},
               place.branch->emf.text, TextAnchor::End, kInk);
    }
    y += height + kPartGap;
  }
  return occupied;
}

}  // namespace

BranchStack MeasureStack(const SchematicBranch& branch) {
  BranchStack stack;
  const Complex z = branch.impedance.value;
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

double LoopWidth(const BranchStack& stack) {
  return stack.source ? kLoopWidthWithSource : kLoopWidth;
}

double Hang(const BranchStack& stack) { return kLead + stack.height + kAfterParts; }

double Stand(const BranchStack& stack) { return kLead + stack.height + kLoopTopMargin; }

std::vector<Band> BranchBands(const BranchPlace& place) {
  const Heights h = HeightsOf(place);
  const Across across = AcrossOf(place);
  const BranchTexts& texts = *place.texts;
  const bool loop = place.branch->IsLoop();
  const double row = kRowHeight / 2 + kClear;
  const double labels = kLabelGap + std::max(texts.impedanceWidth, texts.emfWidth) + kClear;
  std::vector<Band> bands = {
      // The wire with its elements, and a loop's top and return wire.
      {(loop ? h.loopTop : place.top) - kClear, place.bottom + kClear, -kPartHalfWidth,
       std::max(kPartHalfWidth, across.back + kClear)},
      // The row of its number and current.
      {h.row - row, h.row + row, 0,
       (texts.current.empty() ? across.current - kCurrentGap
                              : across.current + texts.currentWidth) +
           kClear},
      // The labels of the elements in series.
      {h.stackTop - kClear, h.stackBottom + kClear, -labels, 0},
  };
  // The current source's path and label.
  if (place.stack->source) {
    bands.push_back({h.stackTop - kClear, h.stackBottom + kClear, 0,
                     across.source + texts.sourceWidth + kClear});
  }
  return bands;
}

void DrawBranch(Items& items, const BranchPlace& place) {
  const Heights h = HeightsOf(place);
  const Across across = AcrossOf(place);
  Items elements;
  DrawRows(elements, place, h, across);
  if (place.stack->source) DrawSource(elements, place, h, across);
  const auto occupied = DrawSeries(elements, place, h);
  const double x = place.x;
  if (place.branch->IsLoop()) {
    // Up from A through the elements, across, and down the return wire to B.
    const double back = x + across.back;
    AddBrokenWire(items, x, h.loopTop, place.top - kBarHalfHeight, occupied);
    AddWire(items, {x, h.loopTop}, {back, h.loopTop});
    AddWire(items, {back, h.loopTop}, {back, place.top - kBarHalfHeight});
  } else {
    AddBrokenWire(items, x, place.top + kBarHalfHeight, place.bottom - kBarHalfHeight, occupied);
  }
  items.insert(items.end(), elements.begin(), elements.end());
}

}  // namespace volterna
