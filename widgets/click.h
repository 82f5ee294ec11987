#pragma once

#include <functional>

class QWidget;

namespace volterna {

// Runs `handler` at every click on `control`, a control such as an image that
// has no click of its own: the left button pressed on it and released over
// it. The press and the release are the control's; nothing beneath it sees
// them.
void OnClick(QWidget& control, std::function<void()> handler);

}  // namespace volterna
