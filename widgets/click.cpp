/*
 * Gives a widget without its own click a click. OnClick creates a watcher owned by the control,
 * which filters the control's left-button presses and releases. The handler runs when a press on
 * the control is followed by a release inside its rectangle. The watcher is deleted together with
 * the control.
 */
#include "widgets/click.h"

#include <QMouseEvent>
#include <QWidget>
#include <utility>

namespace volterna {
namespace {

// A child of the control, so it goes with it.
class ClickWatcher : public QObject {
 public:
  ClickWatcher(QWidget& control, std::function<void()> handler)
      : QObject(&control), control_(control), handler_(std::move(handler)) {
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only events of the watched control are considered.
    if (watched != &control_) return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
      return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = true;
    } else if (pressed_) {
      pressed_ = false;
      // A release off the control clears the press without a click, so moving away cancels it.
      if (control_.rect().contains(mouse->position().toPoint())) handler_();
    }
    // Every left-button press and release is consumed, including a release with no press before
    // it.
    return true;
  }

 private:
  QWidget& control_;
  std::function<void()> handler_;
  bool pressed_ = false;
};

}  // namespace

void OnClick(QWidget& control, std::function<void()> handler) {
  new ClickWatcher(control, std::move(handler));
}

}  // namespace volterna
