#include "image_box.h"

#include <QPainter>

namespace volterna {

ImageBox::ImageBox(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void ImageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  renderer_.render(&painter, rect());
}

}  // namespace volterna
