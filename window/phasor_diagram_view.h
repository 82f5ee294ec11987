#pragma once

#include <QObject>
#include <QPointF>

class QDropEvent;

namespace volterna {

class OptionButton;
class PictureBox;
class PrintSurface;
class WindowCalculation;

// "grafike": after a calculation, the phasor diagram of the branch currents
// in Pic. Pic moves by dragging it onto the window's bare surface and by
// typing keys on it.
class PhasorDiagramView : public QObject {
 public:
  PhasorDiagramView(QWidget& window, PictureBox& diagram, const OptionButton& chosen,
                    PrintSurface& surface, const WindowCalculation& calculation);

 private:
  void DrawPhasors();
  void Nudge();
  // Drop points are in twips on the window.
  void MoveTo(QPointF twips);
  // Only Pic drags; it may be dropped where the window's own surface shows.
  bool IsBareSurface(QPointF point) const;
  // The window's drags, once the file drags are taken (file_drop.h): a
  // drag of Pic is accepted over the bare surface, any other refused.
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool TakeDrag(QDropEvent* event);

  QWidget& window_;
  PictureBox& diagram_;
  const OptionButton& chosen_;
  PrintSurface& surface_;
  const WindowCalculation& calculation_;
};

}  // namespace volterna
