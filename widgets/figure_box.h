#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace volterna {

// A borderless picture box that shows one figure (an SVG file, usually a
// compiled-in ":/…" resource) at a time, drawn to the box's size. A figure is
// read when the box first paints it, so a box that stays hidden costs nothing
// at start-up.
class FigureBox : public QWidget {
  Q_OBJECT

 public:
  explicit FigureBox(const QString& figure, QWidget* parent = nullptr);

  const QString& Figure() const { return figure_; }
  void SetFigure(const QString& figure);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString figure_;
  QString read_;  // the figure that renderer_ holds
  QSvgRenderer renderer_;
};

}  // namespace volterna
