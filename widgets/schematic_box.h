#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include "schematic/schematic_drawing.h"

namespace volterna {

// Shows the drawing of a circuit on white, scaled to fit the area it is
// given, but never below a legible size: a drawing that needs more room
// makes the box reach beyond the area to the right and down, where the
// window's scroll bars reach it. Its context menu offers the drawing as an
// SVG file.
class SchematicBox : public QWidget {
  Q_OBJECT

 public:
  explicit SchematicBox(QWidget* parent = nullptr);

  // The area in the parent's content, in twips.
  void SetArea(double left, double top, double width, double height);
  void SetDrawing(SchematicDrawing drawing, const QString& description);

  const SchematicDrawing& Drawing() const { return drawing_; }
  // Logical pixels per pixel of the drawing, and where its top left lies.
  double Scale() const { return scale_; }
  QPointF Origin() const;

 signals:
  void SaveAsSvgChosen();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Fit();

  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // twips
  SchematicDrawing drawing_;
  double scale_ = 1;
};

}  // namespace volterna
