#pragma once

namespace volterna {

// The area the window's controls reach, in twips, and the window's size
// before any window manager resizes it: img_DegetAnormale is 16020 twips
// wide at left edge 0, and Pic reaches 12645 twips down.
inline constexpr double kDesignAreaWidth = 16020;
inline constexpr double kDesignAreaHeight = 12645;

}  // namespace volterna
