/*
 * Before maximizing, caps the window's restored size at its screen's free area so that it opens
 * inside the screen.
 */
#include "window/window_opening.h"

#include <QScreen>
#include <QWidget>

namespace volterna {

void OpenWithinScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    window.resize(window.size().boundedTo(screen->availableGeometry().size()));
  }
  window.showMaximized();
}

}  // namespace volterna
