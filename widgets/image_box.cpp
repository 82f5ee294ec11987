/*
 * Paints the SVG resource stretched over the whole control, or a pre-drawn image instead when that
 * has exactly the control's size at a pixel ratio of 1. Each is loaded on first need and then
 * kept.
 */
#include "widgets/image_box.h"

#include <QPainter>
#include <QSvgRenderer>

#include "widgets/accessible_controls.h"
#include "widgets/prerendered_picture.h"

namespace volterna {

ImageBox::ImageBox(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {
  InstallAccessibleControls();
}

ImageBox::~ImageBox() = default;

void ImageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& drawn = Prerendered();
  if (!drawn.isNull() && drawn.size() == size() && devicePixelRatioF() == 1.0) {
    painter.drawImage(QPoint(0, 0), drawn);
    return;
  }
  Renderer().render(&painter, rect());
}

const QImage& ImageBox::Prerendered() {
  // A separate flag records the lookup, so a missing pre-drawn picture is not searched for again
  // on every paint.
  if (!prerendered_looked_up_) {
    prerendered_ = LoadPrerenderedPicture(PrerenderedPicturePath(resource_));
    prerendered_looked_up_ = true;
  }
  return prerendered_;
}

QSvgRenderer& ImageBox::Renderer() {
  if (!renderer_) {
    renderer_ = std::make_unique<QSvgRenderer>(resource_);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
  }
  return *renderer_;
}

}  // namespace volterna
