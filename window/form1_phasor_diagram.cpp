// The phasor diagram of the branch currents in Pic, and moving Pic by
// dragging it and by typing keys on it.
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
#include "window/form1.h"

namespace volterna {
namespace {

constexpr double kNudgeTwips = 100;

}  // namespace

void Form1::DrawPhasors() {
  if (!optRezGraf->isChecked() || !last_calculation_.solved) {
    Pic->hide();
    Pic->SetPointTips({});
    return;
  }
  surface_->Clear();
  Pic->show();
  // Pic is never cleared: each diagram is drawn over the earlier ones.
  Pic->SetPen(kPhasorColour, kPhasorPenPixels);
  // Only the latest phasors name themselves: earlier ones stay drawn underneath.
  QList<PictureBox::PointTip> tips;
  for (const PhasorTip& tip :
       PhasorTips(*last_calculation_.solved, QLocale().decimalPoint().toStdString())) {
    const QPointF point(tip.x, tip.y);
    Pic->Line(QPointF(0, 0), point);
    Pic->Circle(point, kPhasorTipRadius);
    tips.append({point, QString::fromStdString(tip.label)});
  }
  Pic->SetPointTips(std::move(tips));
}

void Form1::Pic_KeyPress() { SetTwipsTop(*Pic, TwipsTop(*Pic) + kNudgeTwips); }

void Form1::Form_DragDrop(double X, double Y) {
  SetTwipsLeft(*Pic, X);
  SetTwipsTop(*Pic, Y);
}

void Form1::Pic_DragDrop(double X, double Y) {
  // A drop of Pic onto itself lands where the same drop on the window's
  // surface would.
  const QPointF onWindow = Pic->ParentTwipsFromUnits(QPointF(X, Y));
  Form_DragDrop(onWindow.x(), onWindow.y());
}

bool Form1::IsBareSurface(QPointF point) const {
  // The print surface lets the mouse through, so it is never found here.
  return childAt(point.toPoint()) == nullptr;
}

// Drags reach the window from every child that takes no drops itself. The
// enter is taken for any control drag so that the moves keep coming; only the
// bare surface accepts the drop.
void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (TakeFileDrag(event)) return;
  if (PictureBox::IsControlDrag(event->mimeData())) event->acceptProposedAction();
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
  if (TakeFileDrag(event)) return;
  if (PictureBox::IsControlDrag(event->mimeData()) && IsBareSurface(event->position())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void Form1::dropEvent(QDropEvent* event) {
  if (TakeFileDrag(event)) return;
  if (!PictureBox::IsControlDrag(event->mimeData()) || !IsBareSurface(event->position())) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  // The drop point in the window's content, which may be scrolled.
  const QPointF twips = (event->position() + QPointF(ContentOffset(*this))) * kTwipsPerPixel;
  Form_DragDrop(twips.x(), twips.y());
}

}  // namespace volterna
