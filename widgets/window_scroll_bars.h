#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace volterna {

class PrintSurface;

// Scroll bars for a window smaller than its content: the area its controls
// are laid out in (`designArea`, pixels from its top left), and what may
// reach further, the text printed on it and the controls taken in
// (`TakeIn`) while they are visible. While the content does not fit, the
// window shows a bar for that direction, reaching as far as the content
// does; the controls and the printed text scroll together. (A window of the
// design area's size shows no bar for it: a bar that the printed text needs
// then covers the design area's edge.) A control that the keyboard (Tab, a
// shortcut) or the program moves the focus to is scrolled into view; a
// click, or the focus given back to where it was, never scrolls. When the content fits again (the
// surface is cleared, or the window grows), the bars go and the content returns to its place.
class WindowScrollBars : public QObject {
  Q_OBJECT

 public:
  WindowScrollBars(QWidget& window, PrintSurface& surface, QSize designArea);

  void TakeIn(QWidget& control);

  // The content's point at the view's top left, in pixels.
  QPoint Offset() const;
  // Scrolls the content's point `offset` to the view's top left, or as near
  // as the bars reach.
  void SetOffset(QPoint offset);

  QScrollBar* Vertical() const { return vertical_; }
  QScrollBar* Horizontal() const { return horizontal_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows, sizes and places the bars for the content and the window's size.
  void Update();
  // Moves every control of the window so that the content's point `offset`
  // lies at the window's top left.
  void ScrollTo(QPoint offset);
  // Scrolls as little as needed for `control`, a control of the window, to
  // show whole (its top left first, where it is larger than the view).
  void ShowControl(const QWidget& control);

  // Pixels from the content's top left to the right and bottom edges of the
  // printed text and the visible controls taken in.
  QSize ContentSize() const;

  QWidget& window_;
  PrintSurface& surface_;
  const QSize design_area_;
  QList<QWidget*> taken_in_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
};

}  // namespace volterna
