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
  const std::vector<int> numbers = BranchNumbers();
  if (!std::binary_search(numbers.begin(), numbers.end(), focused_branch_)) focused_branch_ = 0;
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

void SchematicBox::SetFocusedBranch(int branchNumber) {
  if (branchNumber == focused_branch_) return;
  focused_branch_ = branchNumber;
  if (hasFocus()) update();
}

void SchematicBox::TellDescription() {
  // What is highlighted first: a screen reader need not go through the
  // whole circuit to hear it.
  setAccessibleDescription(highlight_words_.isEmpty()
                               ? drawing_words_
                               : highlight_words_ + QLatin1Char(' ') + drawing_words_);
}

std::vector<int> SchematicBox::BranchNumbers() const {
  std::vector<int> numbers;
  for (const DrawGroup& group : drawing_.groups) {
    if (group.kind == DrawGroupKind::Branch) numbers.push_back(group.number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

void SchematicBox::FocusBranch(int branchNumber) {
  focused_branch_ = branchNumber;
  update();
  emit BranchFocused(branchNumber);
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
      highlight_, hasFocus() ? focused_branch_ : 0,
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
  const std::vector<int> numbers = BranchNumbers();
  if (numbers.empty()) return QWidget::keyPressEvent(event);
  const auto at = std::find(numbers.begin(), numbers.end(), focused_branch_);
  const bool onNone = at == numbers.end();
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      FocusBranch(onNone ? numbers.back() : at == numbers.begin() ? *at : *(at - 1));
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      FocusBranch(onNone ? numbers.front() : at + 1 == numbers.end() ? *at : *(at + 1));
      break;
    case Qt::Key_Home:
      FocusBranch(numbers.front());
      break;
    case Qt::Key_End:
      FocusBranch(numbers.back());
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!onNone) emit BranchChosen(focused_branch_);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SchematicBox::focusInEvent(QFocusEvent* event) {
  // Reached from the keyboard, the ring stands on a branch at once: the one
  // it stood on, else the first highlighted, else the first.
  const std::vector<int> numbers = BranchNumbers();
  const bool fromKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (fromKeyboard && !numbers.empty()) {
    int branch = focused_branch_;
    if (branch == 0)
      branch = highlight_.branches.empty() ? numbers.front() : highlight_.branches[0];
    FocusBranch(branch);
  }
  QWidget::focusInEvent(event);
  update();
}

void SchematicBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace volterna
