#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>

class QScrollBar;
class QWidget;

namespace volterna {

class PrintSurface;

// Scroll bars for a window whose printed text may reach past its right or
// bottom edge. While it does, the window shows a bar for that direction,
// reaching as far as the last printed character; the controls and the
// printed text scroll together as the window's content. When the text fits
// again (the surface is cleared, or the window grows), the bars go and the
// content returns to its place. A control taken in counts as content too,
// while it is visible.
class WindowScrollBars : public QObject {
  Q_OBJECT

 public:
  WindowScrollBars(QWidget& window, PrintSurface& surface);

  void TakeIn(QWidget& control);

  QScrollBar* Vertical() const { return vertical_; }
  QScrollBar* Horizontal() const { return horizontal_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows, sizes and places the bars for the printed text and the window's
  // size.
  void Update();
  // Moves every control of the window so that the content's point `offset`
  // lies at the window's top left.
  void ScrollTo(QPoint offset);

  // Pixels from the content's top left to the right and bottom edges of the
  // printed text and the visible controls taken in.
  QSize ContentSize() const;

  QWidget& window_;
  PrintSurface& surface_;
  QList<QWidget*> taken_in_;
  QScrollBar* vertical_;
  QScrollBar* horizontal_;
};

}  // namespace volterna
