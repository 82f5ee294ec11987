#include "widgets/schematic_box.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "widgets/accessible_controls.h"
#include "widgets/schematic_painter.h"
#include "widgets/twips.h"

namespace volterna {
namespace {

// Text of 13 pixels stays at least 10 pixels high; a small circuit grows
// to fill the area only so far.
constexpr double kSmallestScale = 0.8;
constexpr double kLargestScale = 1.25;

}  // namespace

SchematicBox::SchematicBox(QWidget* parent) : QWidget(parent) {
  InstallAccessibleControls();
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setFocusPolicy(Qt::StrongFocus);  // the context menu key reaches it
  auto* save = new QAction(QStringLiteral("Ruaj skemën si SVG…"), this);
  save->setObjectName(QStringLiteral("saveSchematicSvg"));
  connect(save, &QAction::triggered, this, &SchematicBox::SaveAsSvgChosen);
  addAction(save);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

void SchematicBox::SetArea(double left, double top, double width, double height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  Fit();
}

void SchematicBox::SetDrawing(SchematicDrawing drawing, const QString& description) {
  drawing_ = std::move(drawing);
  setAccessibleDescription(description);
  Fit();
  update();
}

void SchematicBox::Fit() {
  const double areaWidth = width_ / kTwipsPerPixel;
  const double areaHeight = height_ / kTwipsPerPixel;
  scale_ = 1;
  if (drawing_.width > 0 && drawing_.height > 0) {
    const double fit = std::min(areaWidth / drawing_.width, areaHeight / drawing_.height);
    scale_ = std::clamp(fit, kSmallestScale, kLargestScale);
  }
  const double width = std::max(areaWidth, std::ceil(drawing_.width * scale_));
  const double height = std::max(areaHeight, std::ceil(drawing_.height * scale_));
  SetTwipsGeometry(*this, left_, top_, width * kTwipsPerPixel, height * kTwipsPerPixel);
}

QPointF SchematicBox::Origin() const {
  return {std::max(0.0, (width() - drawing_.width * scale_) / 2), 0};
}

void SchematicBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.translate(Origin());
  painter.scale(scale_, scale_);
  // What is to be painted, in the drawing's pixels.
  const QRectF visible = painter.transform().inverted().mapRect(QRectF(event->rect()));
  PaintSchematic(painter, drawing_, visible);
}

}  // namespace volterna
