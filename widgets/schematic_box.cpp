#include "widgets/schematic_box.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
  drawing_words_ = description;
  if (focused_ && !Drawn(*focused_)) focused_.reset();
  TellDescription();
  Fit();
  update();
}

void SchematicBox::SetHighlight(SchematicHighlight highlight, const QString& words) {
  if (highlight == highlight_ && words == highlight_words_) return;
  highlight_ = std::move(highlight);
  highlight_words_ = words;
  TellDescription();
  update();
}

void SchematicBox::SetFocused(std::optional<DrawingHit> part) {
  if (part == focused_) return;
  focused_ = part;
  if (hasFocus()) update();
}

void SchematicBox::TellDescription() {
  // What is highlighted first: a screen reader need not go through the
  // whole circuit to hear it.
  setAccessibleDescription(highlight_words_.isEmpty()
                               ? drawing_words_
                               : highlight_words_ + QLatin1Char(' ') + drawing_words_);
}

bool SchematicBox::Drawn(const DrawingHit& part) const {
  return std::any_of(drawing_.groups.begin(), drawing_.groups.end(), [&](const DrawGroup& group) {
    return group.kind == part.kind && group.number == part.number;
  });
}

void SchematicBox::Move(Towards towards) {
  if (focused_) return Focus(Neighbour(drawing_, *focused_, towards));
  // From none, as from beyond the drawing's edge.
  const std::vector<int> branches = BranchesLeftToRight(drawing_);
  const bool forwards = towards == Towards::Right || towards == Towards::Down;
  Focus({DrawGroupKind::Branch, forwards ? branches.front() : branches.back()});
}

void SchematicBox::Focus(DrawingHit part) {
  focused_ = part;
  update();
  if (part.kind == DrawGroupKind::Node) {
    emit NodeFocused(part.number);
  } else {
    emit BranchFocused(part.number);
  }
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
  const QPalette& colours = palette();
  // The halo is the highlight colour as it would show at 40 % over white:
  // opaque, so that where a branch's shapes meet it stays even.
  const QColor highlight = colours.color(QPalette::Highlight);
  const auto lightened = [](int c) { return (2 * c + 3 * 255) / 5; };
  const SchematicMarks marks{
      highlight_, hasFocus() ? focused_ : std::nullopt,
      QColor(lightened(highlight.red()), lightened(highlight.green()), lightened(highlight.blue())),
      highlight.darker(150)};
  PaintSchematic(painter, drawing_, visible, marks);
}

void SchematicBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit Clicked((event->position() - Origin()) / scale_);
  }
  QWidget::mousePressEvent(event);
}

void SchematicBox::keyPressEvent(QKeyEvent* event) {
  const std::vector<int> branches = BranchesLeftToRight(drawing_);
  if (branches.empty()) return QWidget::keyPressEvent(event);
  switch (event->key()) {
    case Qt::Key_Left:
      return Move(Towards::Left);
    case Qt::Key_Right:
      return Move(Towards::Right);
    case Qt::Key_Up:
      return Move(Towards::Up);
    case Qt::Key_Down:
      return Move(Towards::Down);
    case Qt::Key_Home:
      return Focus({DrawGroupKind::Branch, branches.front()});
    case Qt::Key_End:
      return Focus({DrawGroupKind::Branch, branches.back()});
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A node has no line of its own.
      if (focused_ && focused_->kind == DrawGroupKind::Branch) emit BranchChosen(focused_->number);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SchematicBox::focusInEvent(QFocusEvent* event) {
  // Reached from the keyboard, the ring stands on a node or branch at
  // once: the one it stood on, else the highlighted node or first
  // highlighted branch, else the leftmost branch.
  const std::vector<int> branches = BranchesLeftToRight(drawing_);
  const bool fromKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (fromKeyboard && !branches.empty()) {
    if (focused_) {
      Focus(*focused_);
    } else if (highlight_.node != 0) {
      Focus({DrawGroupKind::Node, highlight_.node});
    } else {
      Focus({DrawGroupKind::Branch,
             highlight_.branches.empty() ? branches.front() : highlight_.branches[0]});
    }
  }
  QWidget::focusInEvent(event);
  update();
}

void SchematicBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace volterna
