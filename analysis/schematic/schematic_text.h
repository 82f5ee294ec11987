#pragma once

#include <functional>
#include <string_view>

#include "schematic/schematic_drawing.h"

namespace volterna {

// The width in pixels of one line of the drawing's bold sans-serif text
// (UTF-8) at `size` pixels. The window measures with its font; a file
// written without a display uses ConservativeTextWidth.
using MeasureText = std::function<double(std::string_view text, double size)>;

// The face's ascent and descent as fractions of its size: the box of a line
// of text reaches this far above and below its baseline.
inline constexpr double kTextAscent = 0.905;
inline constexpr double kTextDescent = 0.212;

// The box that a text covers, measured with `measure`.
DrawBox TextBox(const DrawText& text, const MeasureText& measure);

// What a shape covers, its stroke included; a text as measured.
DrawBox Covered(const DrawShape& shape, const MeasureText& measure);

// A width never smaller than what a viewer draws with the design's bold
// face (Arial Bold, or its metric twin Liberation Sans Bold): each
// character's advance rounded up to a whole pixel, and 1.4 em for a
// character beyond the code page of the circuit files, wider than any of
// the face's own.
double ConservativeTextWidth(std::string_view text, double size);

}  // namespace volterna
