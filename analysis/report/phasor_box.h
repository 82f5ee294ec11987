#pragma once

namespace volterna {

// The phasor diagram's box, on the window, on paper and on the page: its
// size in twips, the drawing units' point at its top-left corner and their
// size in twips, and the circle around each phasor's tip in drawing units.
struct PhasorBox {
  double widthTwips = 0;
  double heightTwips = 0;
  double leftUnits = 0;
  double topUnits = 0;
  double twipsPerUnit = 0;
  double tipRadius = 0;
};

inline constexpr PhasorBox kPhasorBox{8805, 8325, -200, -200, 19.725, 2};

}  // namespace volterna
