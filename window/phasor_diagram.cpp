// The phasor diagram of the branch currents in Pic, and moving Pic by
// dragging it and by typing keys on it.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMimeData>
#include <cmath>
#include <cstddef>

#include "form1.h"
#include "option_button.h"
#include "phasor_label.h"
#include "picture_box.h"
#include "print_surface.h"
#include "twips.h"

namespace volterna {
namespace {

constexpr double kUnitsPerAmpere = 10;
constexpr double kTipRadius = 2;
constexpr double kNudgeTwips = 100;
const QColor kPhasorColour(255, 0, 0);
constexpr int kPhasorWidthPixels = 2;

// Tips are placed in single precision; one beyond its range keeps its
// double value, so that the phasor still points its way.
double SinglePrecision(double value) {
  const float single = static_cast<float>(value);
  return std::isfinite(single) ? single : value;
}

}  // namespace

void Form1::DrawPhasors() {
  if (!optRezGraf->isChecked() || !last_calculation_.solved) {
    Pic->hide();
    Pic->SetPointTips({});
    return;
  }
  const SolvedCircuit& solved = *last_calculation_.solved;
  surface_->Clear();
  Pic->show();
  // Pic is never cleared: each diagram is drawn over the earlier ones.
  Pic->SetPen(kPhasorColour, kPhasorWidthPixels);
  // Only the latest phasors name themselves: earlier ones stay drawn underneath.
  QList<PictureBox::PointTip> tips;
  const std::string separator = QLocale().decimalPoint().toStdString();
  for (std::size_t k = 0; k < solved.branches.size(); ++k) {
    const Complex current = solved.branches[k].i;
    const double x = SinglePrecision(kUnitsPerAmpere * current.re);
    const double y = SinglePrecision(kUnitsPerAmpere * current.im);
    Pic->Line(QPointF(0, 0), QPointF(x, y));
    Pic->Circle(QPointF(x, y), kTipRadius);
    const std::string label = PhasorLabel(static_cast<int>(k) + 1, solved.circuit.branches[k],
                                          current, solved.circuit.kind, separator);
    tips.append({QPointF(x, y), QString::fromStdString(label)});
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
