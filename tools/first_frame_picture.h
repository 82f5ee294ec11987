#pragma once

#include <QImage>

class QWidget;

namespace volterna {

// Shows `window` and returns its first picture, as handed to the screen right
// after the window was first exposed; a null image if it never was. Later
// pictures of the same window can differ in the anti-aliasing of the
// figures' lettering, so this is the picture a user sees at start-up.
QImage FirstFramePicture(QWidget& window);

}  // namespace volterna
