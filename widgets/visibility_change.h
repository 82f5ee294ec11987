#pragma once

#include <functional>

class QWidget;

namespace volterna {

// Runs `handler` whenever `control` is shown or hidden, whoever does it.
void OnShowOrHide(QWidget& control, std::function<void()> handler);

}  // namespace volterna
