#include "bench/first_frame.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace volterna::bench {
namespace {

[[noreturn]] void ReportAndExit() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
  std::fflush(stdout);
  _exit(0);
}

// Widgets paint and flush an exposed window while the expose event is being
// delivered; a call queued from it therefore runs once the frame is out.
// It watches every object's events, since the native window does not exist
// before the window is shown.
class FirstFrameWatcher : public QObject {
 public:
  explicit FirstFrameWatcher(QWidget& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() &&
        window_.windowHandle()->isExposed()) {
      QMetaObject::invokeMethod(this, &ReportAndExit, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void ExitAfterFirstFrame(QWidget& window) { new FirstFrameWatcher(window); }

}  // namespace volterna::bench
