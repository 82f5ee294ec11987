#include "tools/first_frame_picture.h"

#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "widgets/first_exposure.h"

namespace volterna {
namespace {

constexpr int kGiveUpMilliseconds = 10000;

}  // namespace

QImage FirstFramePicture(QWidget& window) {
  QImage frame;
  // A loop of its own: quitting the application would close the window.
  QEventLoop shown;
  OnFirstExposed(window, [&] {
    // Queued: the window paints while its exposure is being delivered.
    QTimer::singleShot(0, &shown, [&] {
      frame = window.screen()->grabWindow(window.winId()).toImage();
      shown.quit();
    });
  });
  window.show();
  QTimer::singleShot(kGiveUpMilliseconds, &shown, &QEventLoop::quit);
  shown.exec();
  return frame.isNull() ? frame : frame.convertToFormat(QImage::Format_RGB32);
}

}  // namespace volterna
