/*
 * Builds the drawing's symbols as lists of draw items. Each Add function appends shapes tagged
 * with a role, placed from a wire's x and a top or centre y in pixels. The order of appends
 * matters because items are painted in order: a source's white circle goes in before its marks,
 * and a plate before its number, so both stay visible.
 */
#include "schematic/schematic_symbols.h"

#include <utility>

#include "schematic/schematic_text.h"

namespace volterna {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBarFill{0xf2, 0xb7, 0x05};
constexpr Rgb kBarEdge{0x8a, 0x65, 0x00};
constexpr Rgb kDiscFill{0xff, 0xe4, 0x38};
constexpr Rgb kDiscEdge{0x6b, 0x5a, 0x00};
constexpr Rgb kPlateFill{0xcf, 0xe6, 0xfb};
constexpr Rgb kNumberBlue{0x1e, 0x4f, 0xa8};
constexpr double kMarkWidth = 1.6;  // plus and minus signs, arrow stems
constexpr double kCoilTurns = 4;
constexpr double kCapacitorGap = 6;
constexpr double kJunctionRadius = 3.6;
constexpr double kArrowHalfWidth = 3.8;

void Add(Items& items, DrawRole role, DrawShape shape) {
  items.push_back({role, std::move(shape)});
}

void Mark(Items& items, DrawPoint from, DrawPoint to) {
  Add(items, DrawRole::Symbol, DrawLine{from, to, kMarkWidth, kInk});
}

void WhiteCircle(Items& items, DrawPoint centre, double radius) {
  Add(items, DrawRole::Symbol, DrawCircle{centre, radius, true, kWhite, kWireWidth, kInk});
}

// A filled arrow head with its tip at `tip`, pointing down or up.
DrawPolygon Head(DrawPoint tip, bool pointsDown, double length, double halfWidth, Rgb colour) {
  const double base = pointsDown ? tip.y - length : tip.y + length;
  return {{tip, {tip.x - halfWidth, base}, {tip.x + halfWidth, base}}, colour};
}

}  // namespace

void AddWire(Items& items, DrawPoint from, DrawPoint to) {
  Add(items, DrawRole::Wire, DrawLine{from, to, kWireWidth, kInk});
}

void AddResistor(Items& items, double x, double top) {
  const DrawBox box{x - kResistorHalfWidth, top, x + kResistorHalfWidth, top + kResistorHeight};
  Add(items, DrawRole::Symbol, DrawRect{box, 0, true, kWhite, kWireWidth, kInk});
}

void AddCoil(Items& items, double x, double top) {
  // Half turns bulging to the right, one after another down the wire.
  for (int turn = 0; turn < kCoilTurns; ++turn) {
    const DrawPoint centre{x, top + kCoilBulge * (2 * turn + 1)};
    Add(items, DrawRole::Symbol, DrawArc{centre, kCoilBulge, 90, -180, kWireWidth, kInk});
  }
}

void AddCapacitor(Items& items, double x, double top) {
  // With height 12 and gap 6, the plates sit at top + 3 and top + 9. The wire runs from top to the
  // first plate and from the second plate to top + 12.
  const double first = top + (kCapacitorHeight - kCapacitorGap) / 2;
  const double second = first + kCapacitorGap;
  AddWire(items, {x, top}, {x, first});
  AddWire(items, {x, second}, {x, top + kCapacitorHeight});
  for (const double y : {first, second}) {
    Add(items, DrawRole::Symbol,
        DrawLine{{x - kCapacitorHalfWidth, y}, {x + kCapacitorHalfWidth, y}, kWireWidth, kInk});
  }
}

void AddEmf(Items& items, double x, double centreY, bool plusBelow) {
  WhiteCircle(items, {x, centreY}, kSourceRadius);
  // m is half the length of each sign's stroke, 2.8 for radius 10. minusY mirrors plusY about the
  // centre: with plusBelow, the plus sits at centreY + 5 and the minus at centreY - 5.
  const double m = kSourceRadius * 0.28;
  const double plusY = centreY + (plusBelow ? 1 : -1) * kSourceRadius * 0.5;
  const double minusY = 2 * centreY - plusY;
  Mark(items, {x - m, minusY}, {x + m, minusY});
  Mark(items, {x - m, plusY}, {x + m, plusY});
  Mark(items, {x, plusY - m}, {x, plusY + m});
}

void AddCurrentSource(Items& items, double x, double centreY, bool pointsDown) {
  WhiteCircle(items, {x, centreY}, kSourceRadius);
  const double toward = pointsDown ? 1 : -1;
  // For a downward arrow with radius 10, the stem runs from centreY - 6.2 to centreY + 2. The tip
  // sits at centreY + 6.6 and the head's base at centreY + 1.1, so the head covers the stem's end.
  Mark(items, {x, centreY - toward * kSourceRadius * 0.62},
       {x, centreY + toward * kSourceRadius * 0.2});
  const DrawPoint tip{x, centreY + toward * kSourceRadius * 0.66};
  Add(items, DrawRole::Symbol,
      Head(tip, pointsDown, kSourceRadius * 0.55, kSourceRadius * 0.3, kInk));
}

void AddJunction(Items& items, DrawPoint at) {
  Add(items, DrawRole::Junction, DrawCircle{at, kJunctionRadius, true, kInk, 0, kInk});
}

void AddCurrentArrow(Items& items, double x, double centreY, bool pointsDown) {
  // The tip is half the arrow's length from centreY, and the head is a full length long. Its base
  // therefore lies the same distance on the other side, which centres the head on centreY.
  const DrawPoint tip{x, centreY + (pointsDown ? 1 : -1) * kArrowLength / 2};
  Add(items, DrawRole::Arrow, Head(tip, pointsDown, kArrowLength, kArrowHalfWidth, kResultRed));
}

void AddBar(Items& items, double left, double right, double y) {
  const DrawBox box{left, y - kBarHalfHeight, right, y + kBarHalfHeight};
  Add(items, DrawRole::Bar, DrawRect{box, 2, true, kBarFill, 1, kBarEdge});
}

void AddDisc(Items& items, DrawPoint centre, int number) {
  Add(items, DrawRole::Disc, DrawCircle{centre, kDiscRadius, true, kDiscFill, 1.2, kDiscEdge});
  // A baseline 4.5 below the centre centres the number: at size 13 the text box reaches 11.77 up
  // and 2.76 down, so it spans centreY - 7.27 to centreY + 7.26.
  Add(items, DrawRole::Disc,
      DrawText{{centre.x, centre.y + 4.5},
               std::to_string(number),
               TextAnchor::Middle,
               kLabelSize,
               kInk});
}

void AddGround(Items& items, double x, double barY) {
  const double top = barY + kBarHalfHeight;
  const double stem = 10;
  Add(items, DrawRole::Ground, DrawLine{{x, top}, {x, top + stem}, kWireWidth, kInk});
  const double halves[] = {10, 6.5, 3};
  for (int i = 0; i < 3; ++i) {
    const double y = top + stem + 4.5 * i;
    Add(items, DrawRole::Ground,
        DrawLine{{x - halves[i], y}, {x + halves[i], y}, kWireWidth, kInk});
  }
}

void AddLabel(Items& items, DrawPoint at, std::string text, TextAnchor anchor, Rgb colour) {
  Add(items, DrawRole::Label, DrawText{at, std::move(text), anchor, kLabelSize, colour});
}

void AddNumberPlate(Items& items, DrawPoint at, const std::string& number, double textWidth) {
  // The plate wraps the text box with 3 pixels on every side. At size 11 it runs from 12.96 above
  // the baseline to 5.33 below, and from at.x - 3 to the text's end + 3.
  const DrawBox plate{at.x - kPlatePadding, at.y - kTextAscent * kNumberSize - kPlatePadding,
                      at.x + textWidth + kPlatePadding,
                      at.y + kTextDescent * kNumberSize + kPlatePadding};
  Add(items, DrawRole::LabelPlate, DrawRect{plate, 3, true, kPlateFill, 0, kPlateFill});
  Add(items, DrawRole::Label, DrawText{at, number, TextAnchor::Start, kNumberSize, kNumberBlue});
}

}  // namespace volterna
