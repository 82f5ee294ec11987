/*
 * Loads the SVG once into a renderer that ignores its aspect ratio, then paints it across the
 * whole control on every paint.
 */
#include "image_box.h"

#include <QPainter>

#include "accessible_controls.h"

namespace volterna {

ImageBox::ImageBox(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
  InstallAccessibleControls();
}

void ImageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  renderer_.render(&painter, rect());
}

}  // namespace volterna
