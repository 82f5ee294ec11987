#include "widgets/first_exposure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace volterna {
namespace {

// Watches the widget until it is shown, then its native window until that is
// exposed; a child of the widget, so it goes with it.
class FirstExposureWatcher : public QObject {
 public:
  FirstExposureWatcher(QWidget& window, std::function<void()> action)
      : QObject(&window), window_(window), action_(std::move(action)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() != nullptr) {
      window_.removeEventFilter(this);
      window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               window_.windowHandle()->isExposed()) {
      window_.windowHandle()->removeEventFilter(this);
      action_();
      // Layouts the action changed (a list filled, a text set) settle now,
      // in the first picture, instead of painting the window a second time.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> action_;
};

}  // namespace

void OnFirstExposed(QWidget& window, std::function<void()> action) {
  new FirstExposureWatcher(window, std::move(action));
}

}  // namespace volterna
