#include "window/phasor_diagram_view.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>

#include "report/phasor_diagram.h"
#include "widgets/option_button.h"
#include "widgets/picture_box.h"
#include "widgets/print_surface.h"
#include "widgets/results_style.h"
#include "widgets/twips.h"
#include "window/window_calculation.h"

namespace volterna {
namespace {

constexpr double kNudgeTwips = 100;

}  // namespace

PhasorDiagramView::PhasorDiagramView(QWidget& window, PictureBox& diagram,
                                     const OptionButton& chosen, PrintSurface& surface,
                                     const WindowCalculation& calculation)
    : QObject(&window),
      window_(window),
      diagram_(diagram),
      chosen_(chosen),
      surface_(surface),
      calculation_(calculation) {
  connect(&calculation, &WindowCalculation::Solved, this, &PhasorDiagramView::DrawPhasors);
  connect(&diagram, &PictureBox::KeyTyped, this, &PhasorDiagramView::Nudge);
  // A drop of Pic onto itself lands where the same drop on the window's
  // surface would.
  connect(&diagram, &PictureBox::DroppedOnItself, this,
          [this](QPointF units) { MoveTo(diagram_.ParentTwipsFromUnits(units)); });
  window.installEventFilter(this);
}

void PhasorDiagramView::DrawPhasors() {
  const LastCalculation& last = calculation_.Last();
  if (!chosen_.isChecked() || !last.solved) {
    diagram_.hide();
    diagram_.SetPointTips({});
    return;
  }
  surface_.Clear();
  diagram_.show();
  // Pic is never cleared: each diagram is drawn over the earlier ones.
  diagram_.SetPen(kPhasorColour, kPhasorPenPixels);
  // Only the latest phasors name themselves: earlier ones stay drawn underneath.
  QList<PictureBox::PointTip> tips;
  for (const PhasorTip& tip : PhasorTips(*last.solved, QLocale().decimalPoint().toStdString())) {
    const QPointF point(tip.x, tip.y);
    diagram_.Line(QPointF(0, 0), point);
    diagram_.Circle(point, kPhasorTipRadius);
    tips.append({point, QString::fromStdString(tip.label)});
  }
  diagram_.SetPointTips(std::move(tips));
}

void PhasorDiagramView::Nudge() { SetTwipsTop(diagram_, TwipsTop(diagram_) + kNudgeTwips); }

void PhasorDiagramView::MoveTo(QPointF twips) {
  SetTwipsLeft(diagram_, twips.x());
  SetTwipsTop(diagram_, twips.y());
}

bool PhasorDiagramView::IsBareSurface(QPointF point) const {
  // The print surface lets the mouse through, so it is never found here.
  return window_.childAt(point.toPoint()) == nullptr;
}

// Drags reach the window from every child that takes no drops itself. The
// enter is taken for any control drag so that the moves keep coming; only the
// bare surface accepts the drop.
bool PhasorDiagramView::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return TakeDrag(static_cast<QDropEvent*>(event));
    default:
      return false;
  }
}

bool PhasorDiagramView::TakeDrag(QDropEvent* event) {
  const bool control_drag = PictureBox::IsControlDrag(event->mimeData());
  if (event->type() == QEvent::DragEnter) {
    if (control_drag) event->acceptProposedAction();
    return true;
  }
  if (!control_drag || !IsBareSurface(event->position())) {
    event->ignore();
    return true;
  }
  event->acceptProposedAction();
  if (event->type() == QEvent::Drop) {
    // The drop point in the window's content, which may be scrolled.
    MoveTo((event->position() + QPointF(ContentOffset(window_))) * kTwipsPerPixel);
  }
  return true;
}

}  // namespace volterna
