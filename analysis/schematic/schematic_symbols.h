#pragma once

#include <string>
#include <vector>

#include "schematic/schematic_drawing.h"

namespace volterna {

// The symbols of the drawing, in the visual language of the worked example:
// yellow node bars with numbered discs, a resistor box, a coil, a capacitor,
// a source circle with its polarity, a current source with its arrow, and
// the current arrows in red. Elements stand on a vertical wire at `x`; sizes
// in pixels.

inline constexpr double kWireWidth = 2;
inline constexpr double kBarHalfHeight = 4;
inline constexpr double kDiscRadius = 9;
inline constexpr double kResistorHeight = 30;
inline constexpr double kResistorHalfWidth = 7;
inline constexpr double kCoilHeight = 36;
inline constexpr double kCoilBulge = 4.5;
inline constexpr double kCapacitorHeight = 12;
inline constexpr double kCapacitorHalfWidth = 10;
inline constexpr double kSourceRadius = 10;
inline constexpr double kArrowLength = 10;
inline constexpr double kLabelSize = 13;
inline constexpr double kNumberSize = 11;
inline constexpr double kPlatePadding = 3;

inline constexpr Rgb kInk{0x1a, 0x1a, 0x1a};
inline constexpr Rgb kResultRed{255, 0, 0};
inline constexpr Rgb kNoteRed{0xc6, 0x28, 0x28};

using Items = std::vector<DrawItem>;

void AddWire(Items& items, DrawPoint from, DrawPoint to);
// Each symbol from `top` down, the wire broken where it stands.
void AddResistor(Items& items, double x, double top);
void AddCoil(Items& items, double x, double top);
void AddCapacitor(Items& items, double x, double top);
// Plus towards B: below the centre when `plusBelow`.
void AddEmf(Items& items, double x, double centreY, bool plusBelow);
// Its arrow points towards B.
void AddCurrentSource(Items& items, double x, double centreY, bool pointsDown);
void AddJunction(Items& items, DrawPoint at);
// A red arrow head on the wire, centred on `centreY`.
void AddCurrentArrow(Items& items, double x, double centreY, bool pointsDown);

void AddBar(Items& items, double left, double right, double y);
void AddDisc(Items& items, DrawPoint centre, int number);
// Hangs from the bar whose centre line is `barY`.
void AddGround(Items& items, double x, double barY);

void AddLabel(Items& items, DrawPoint at, std::string text, TextAnchor anchor, Rgb colour);
// A branch's number on its light-blue plate; `at` is the baseline's start.
void AddNumberPlate(Items& items, DrawPoint at, const std::string& number, double textWidth);

}  // namespace volterna
