/*
 * SetFigure stores the name and asks for a repaint; paintEvent reloads the renderer only when the
 * name changed, then draws stretched to the box.
 */
#include "widgets/figure_box.h"

#include <QPainter>

namespace volterna {

FigureBox::FigureBox(const QString& figure, QWidget* parent) : QWidget(parent), figure_(figure) {}

void FigureBox::SetFigure(const QString& figure) {
  if (figure == figure_) return;
  figure_ = figure;
  update();
}

void FigureBox::paintEvent(QPaintEvent*) {
  if (read_ != figure_) {
    renderer_.load(figure_);
    // The figure is stretched to fill the whole rectangle, whatever its own proportions.
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    read_ = figure_;
  }
  QPainter painter(this);
  renderer_.render(&painter, rect());
}

}  // namespace volterna
