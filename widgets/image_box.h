#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace volterna {

// An image control: a vector picture stretched to the control's size. Where
// the picture was drawn in advance for exactly the control's pixels, that is
// shown as it is; at any other size or pixel density the vector picture is
// drawn anew, so it stays crisp. Nothing is read before the control is first
// painted, so a hidden image costs nothing until it is shown.
class ImageBox : public QWidget {
  Q_OBJECT

 public:
  // `resource` names an SVG file, usually a compiled-in ":/…" resource.
  explicit ImageBox(const QString& resource, QWidget* parent = nullptr);
  ~ImageBox() override;

  const QString& Resource() const { return resource_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& Prerendered();
  QSvgRenderer& Renderer();

  QString resource_;
  bool prerendered_looked_up_ = false;
  QImage prerendered_;
  std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace volterna
