#include "widgets/visibility_change.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace volterna {
namespace {

// A child of the control, so it goes with it.
class VisibilityWatcher : public QObject {
 public:
  VisibilityWatcher(QWidget& control, std::function<void()> handler)
      : QObject(&control), handler_(std::move(handler)) {
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the control's own state: a window that hides with its controls
    // changes none of them.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      handler_();
    }
    return false;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void OnShowOrHide(QWidget& control, std::function<void()> handler) {
  new VisibilityWatcher(control, std::move(handler));
}

}  // namespace volterna
