#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace volterna {

// The colours the window and its message boxes are drawn in, whatever the
// desktop's colour scheme: the toolkit's own light palette (that of its
// Fusion style on a light desktop), with every role of every group set, so
// that a control whose colours the window leaves to the toolkit (a button,
// a list, the input field's text) is drawn exactly as on a light desktop,
// and a colour the window gives (a text on its green or white) is never
// paired with one of a dark scheme. Children take it from the widget it is
// set on.
QPalette LightPalette();

// A list's selected entry: the light palette's blue darkened until white
// text on it reaches a contrast of 4.5 : 1 (5.7 : 1; the palette's own
// blue gives 3.7 : 1).
inline const QColor kReadableSelection(37, 108, 152);

}  // namespace volterna
