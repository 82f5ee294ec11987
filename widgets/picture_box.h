#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QMimeData;

namespace volterna {

// A picture box: a white surface that keeps everything drawn on it until the
// box is destroyed, drawn in a coordinate system of its own (the user point of
// the top-left corner and the size of one unit in twips). Lines and circles
// are drawn without smoothing, so every pixel they touch has the pen's exact
// colour. Pressing the mouse on it and moving starts a drag of the box
// itself; a key typed while it has the focus is reported, not acted on.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // The drag's payload: the dragged control's object name under this type.
  static QString DragMimeType();
  static bool IsControlDrag(const QMimeData* data);

  void SetScale(QPointF topLeft, double twipsPerUnit);
  // Twips from the box's top-left corner to a point in its own units.
  QPointF TwipsFromUnits(QPointF point) const;
  QPointF UnitsFromTwips(QPointF twips) const;
  // Twips from the top-left corner of the parent's content to a point in the
  // box's units, measured from where the box actually lies on the screen, as
  // a drop point on the parent is.
  QPointF ParentTwipsFromUnits(QPointF point) const;

  void SetPen(const QColor& colour, int widthPixels);
  // A line is drawn as far as it lies in the box, however long it is; a
  // circle only when some of it lies in the box.
  void Line(QPointF from, QPointF to);
  void Circle(QPointF centre, double radius);

  // A text shown as a tool tip while the pointer rests on a point of the
  // drawing (in the box's units).
  struct PointTip {
    QPointF point;
    QString text;
  };
  // Replaces the tool tips; the drawing stays as it is.
  void SetPointTips(QList<PointTip> tips);

  // What the box shows, at its logical size.
  QImage Picture() const { return picture_; }

 signals:
  void KeyTyped(int code);
  // The box was dropped onto itself; `point` in its own units.
  void DroppedOnItself(QPointF point);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPointF PixelsFromUnits(QPointF point) const;
  // The box's area in pixels, widened by `margin` on every side.
  QRectF AreaAround(double margin) const;
  // Brings the picture to the box's size, keeping what is drawn; new area
  // comes in white.
  void FitPictureToBox();

  // The tool tips of every point within reach of `position` (pixels).
  QString TipsAt(QPoint position) const;

  QImage picture_;
  QList<PointTip> tips_;
  QPointF top_left_{0, 0};
  double twips_per_unit_ = 15.0;
  QColor pen_colour_ = Qt::black;
  int pen_width_ = 1;
  QPoint press_position_;
  bool pressed_ = false;
};

}  // namespace volterna
