#pragma once

#include <QColor>

#include "report/phasor_box.h"

namespace volterna {

// How the results look, on the window and on paper alike.

// The colour of the text printed on the window: the results tables and the
// equations view.
inline const QColor kPrintedTextColour(128, 128, 255);
// A step of the elimination in the equations view: its pivot and the
// entries it changed stand out from the printed text's colour.
inline const QColor kPivotColour(200, 0, 0);
inline const QColor kChangedColour(0, 0, 170);

// The phasor diagram: its box in twips, the drawing units' point at the
// box's top-left corner and their size, and its pen. Points of the drawing
// are in drawing units.
inline constexpr double kPhasorBoxWidth = kPhasorBox.widthTwips;
inline constexpr double kPhasorBoxHeight = kPhasorBox.heightTwips;
inline constexpr double kPhasorLeftUnits = kPhasorBox.leftUnits;
inline constexpr double kPhasorTopUnits = kPhasorBox.topUnits;
inline constexpr double kPhasorTwipsPerUnit = kPhasorBox.twipsPerUnit;
inline const QColor kPhasorColour(255, 0, 0);
inline constexpr int kPhasorPenPixels = 2;
inline constexpr double kPhasorTipRadius = kPhasorBox.tipRadius;

}  // namespace volterna
