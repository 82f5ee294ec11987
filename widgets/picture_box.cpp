/*
 * Draws lines and circles into a white off-screen image sized to the box, and painting copies that
 * image to the screen under a thin frame. Positions come in the caller's units, which SetScale
 * maps to twips from a top-left point and from there to pixels. The box also shows tool tips for
 * listed points and starts drags that carry its object name. It accepts only such drags, reports
 * the drop point in units, and emits each typed character.
 */
#include "widgets/picture_box.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "widgets/accessible_controls.h"
#include "widgets/clipped_line.h"
#include "widgets/twips.h"

namespace volterna {
namespace {

// How near the pointer must rest to a point for its tool tip, in pixels: a
// little beyond a small circle drawn around it.
constexpr double kTipReachPixels = 6;

}  // namespace

// Strong focus lets the box take the keyboard by click or by Tab, which KeyTyped needs. The
// opaque-paint attribute holds because the image covers the whole box.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAcceptDrops(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallAccessibleControls();
}

QString PictureBox::DragMimeType() { return QStringLiteral("application/x-volterna-control"); }

bool PictureBox::IsControlDrag(const QMimeData* data) {
  return data != nullptr && data->hasFormat(DragMimeType());
}

void PictureBox::SetScale(QPointF topLeft, double twipsPerUnit) {
  top_left_ = topLeft;
  twips_per_unit_ = twipsPerUnit;
}

// With top-left (10, 5) and 15 twips per unit, point (12, 5) becomes (30, 0) twips. UnitsFromTwips
// inverts this and needs a nonzero scale.
QPointF PictureBox::TwipsFromUnits(QPointF point) const {
  return (point - top_left_) * twips_per_unit_;
}

QPointF PictureBox::UnitsFromTwips(QPointF twips) const {
  return twips / twips_per_unit_ + top_left_;
}

// Adds the box's position in its parent, plus the parent's content offset, so the result is in the
// parent's twips rather than the box's own.
QPointF PictureBox::ParentTwipsFromUnits(QPointF point) const {
  const QPoint offset = parentWidget() != nullptr ? ContentOffset(*parentWidget()) : QPoint();
  return QPointF(pos() + offset) * kTwipsPerPixel + TwipsFromUnits(point);
}

QPointF PictureBox::PixelsFromUnits(QPointF point) const {
  return TwipsFromUnits(point) / kTwipsPerPixel;
}

void PictureBox::SetPen(const QColor& colour, int widthPixels) {
  pen_colour_ = colour;
  pen_width_ = widthPixels;
}

QRectF PictureBox::AreaAround(double margin) const {
  return QRectF(QPointF(0, 0), QSizeF(size())).adjusted(-margin, -margin, margin, margin);
}

void PictureBox::Line(QPointF from, QPointF to) {
  FitPictureToBox();
  // Cut far enough beyond the box that the painter's own clipping still
  // decides every pixel in it, and near enough for its arithmetic.
  constexpr double kCutBeyondBox = 10000;
  const std::optional<QLineF> visible =
      ClippedLine(PixelsFromUnits(from), PixelsFromUnits(to), AreaAround(kCutBeyondBox));
  // A segment wholly outside the widened area draws nothing and schedules no repaint.
  if (!visible) return;
  QPainter painter(&picture_);
  painter.setPen(QPen(pen_colour_, pen_width_, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(*visible);
  update();
}

void PictureBox::Circle(QPointF centre, double radius) {
  FitPictureToBox();
  const double radiusPixels = radius * twips_per_unit_ / kTwipsPerPixel;
  const QPointF centrePixels = PixelsFromUnits(centre);
  // Both the circle's bounding square and the box are widened by the pen width. A circle whose
  // stroke can still reach the box is drawn, and any other is skipped with no repaint.
  const double reach = radiusPixels + pen_width_;
  if (!AreaAround(pen_width_)
           .intersects(
               QRectF(centrePixels - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)))) {
    return;
  }
  QPainter painter(&picture_);
  painter.setPen(QPen(pen_colour_, pen_width_));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centrePixels, radiusPixels, radiusPixels);
  update();
}

void PictureBox::SetPointTips(QList<PointTip> tips) { tips_ = std::move(tips); }

QString PictureBox::TipsAt(QPoint position) const {
  // Points that lie together share one tool tip, a line each.
  QStringList texts;
  for (const PointTip& tip : tips_) {
    // A pointer at (14, 13) and a point at pixel (10, 10) lie 5 pixels apart, within the 6-pixel
    // reach, so that tip counts.
    const QPointF offset = PixelsFromUnits(tip.point) - QPointF(position);
    if (std::hypot(offset.x(), offset.y()) <= kTipReachPixels) texts << tip.text;
  }
  return texts.join(QLatin1Char('\n'));
}

bool PictureBox::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QString text = TipsAt(help->pos());
  // Returning true in both cases keeps the base class from showing a tip of its own. With no point
  // near, a tip still showing is hidden.
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this);
  }
  return true;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::resizeEvent(QResizeEvent*) { FitPictureToBox(); }

void PictureBox::FitPictureToBox() {
  // A hidden box may be drawn on before it ever receives its size.
  const qreal ratio = devicePixelRatioF();
  // A 200 by 100 box at ratio 1.5 needs a 300 by 150 image. Any size change reallocates and keeps
  // the old drawing at the top-left, so shrinking loses whatever falls outside.
  const QSize pixels = size() * ratio;
  if (picture_.size() == pixels) return;
  QImage fitted(pixels, QImage::Format_RGB32);
  fitted.setDevicePixelRatio(ratio);
  fitted.fill(Qt::white);
  if (!picture_.isNull()) {
    QPainter painter(&fitted);
    painter.drawImage(0, 0, picture_);
  }
  picture_ = fitted;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    press_position_ = event->position().toPoint();
  }
  QWidget::mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !(event->buttons() & Qt::LeftButton)) return;
  if ((event->position().toPoint() - press_position_).manhattanLength() <
      QApplication::startDragDistance())
    return;
  // Cleared before the drag so that one press starts at most one drag. The object name then tells
  // a drop target which box is moving.
  pressed_ = false;
  auto* data = new QMimeData;
  data->setData(DragMimeType(), objectName().toUtf8());
  auto* drag = new QDrag(this);
  drag->setMimeData(data);
  // An outline of the box follows the pointer, its corner at the pointer.
  QPixmap outline(size());
  outline.fill(Qt::transparent);
  QPainter painter(&outline);
  painter.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  painter.drawRect(outline.rect().adjusted(0, 0, -1, -1));
  painter.end();
  drag->setPixmap(outline);
  drag->setHotSpot(QPoint(0, 0));
  drag->exec(Qt::MoveAction);
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
  if (event->text().isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Only the first UTF-16 unit of the typed text is emitted. Keys that give no text keep the base
  // class's handling.
  emit KeyTyped(event->text().at(0).unicode());
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event) {
  if (IsControlDrag(event->mimeData())) event->acceptProposedAction();
}

void PictureBox::dragMoveEvent(QDragMoveEvent* event) {
  if (IsControlDrag(event->mimeData())) event->acceptProposedAction();
}

void PictureBox::dropEvent(QDropEvent* event) {
  if (!IsControlDrag(event->mimeData())) return;
  event->acceptProposedAction();
  // Converts logical pixels to twips and then to units, the inverse of PixelsFromUnits.
  const QPointF twips = event->position() * kTwipsPerPixel;
  emit DroppedOnItself(UnitsFromTwips(twips));
}

}  // namespace volterna
