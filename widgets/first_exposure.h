#pragma once

#include <functional>

class QWidget;

namespace volterna {

// Runs `action` once, when `window` is first exposed on the screen. By then
// the window has the size the window manager gave it (maximized, say), and
// whatever the action changes is already in the window's first picture. It
// does not wait for the window to become active, which a window manager may
// never grant and a bare display never does.
void OnFirstExposed(QWidget& window, std::function<void()> action);

}  // namespace volterna
