#pragma once

class QWidget;

namespace volterna {

// Shows the program's window as it starts: maximized, and, restored, at its
// design size but never larger than the free area of its screen, so that it
// opens inside the screen; its scroll bars reach what does not fit.
void OpenWithinScreen(QWidget& window);

}  // namespace volterna
