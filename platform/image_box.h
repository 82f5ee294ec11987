#pragma once

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace volterna {

// An image control: a vector picture stretched to the control's size and
// drawn anew at every size and pixel density, so it stays crisp.
class ImageBox : public QWidget {
  Q_OBJECT

 public:
  // `resource` names an SVG file, usually a compiled-in ":/…" resource.
  explicit ImageBox(const QString& resource, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace volterna
