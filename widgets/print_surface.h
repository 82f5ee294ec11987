#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace volterna {

// The window's own surface for text printed directly onto it. It covers the
// whole window beneath every control and lets the mouse through. The print
// position is in twips from the window's top left. Text is drawn in the
// window's font and in the surface's fore colour as they are at the moment of
// printing, and stays until Clear(). What is printed is also kept as lines
// of text, for screen readers.
class PrintSurface : public QWidget {
  Q_OBJECT

 public:
  struct PrintedText {
    QString text;
    QPointF position;  // twips, top left of the text line
    QFont font;
    QColor colour;
  };
  struct PlottedPoint {
    QPointF position;  // twips
    QColor colour;
  };

  explicit PrintSurface(QWidget& window);

  void SetForeColour(const QColor& colour) { fore_colour_ = colour; }
  const QColor& ForeColour() const { return fore_colour_; }

  double CurrentX() const { return current_.x(); }
  double CurrentY() const { return current_.y(); }
  void SetCurrentX(double twips) { current_.setX(twips); }
  void SetCurrentY(double twips) { current_.setY(twips); }

  // Draws `text` at the print position and leaves the position right behind it.
  void Print(const QString& text);
  // Moves the print position along the line to `twips`; read as text, the
  // gap stands for `blanks` blanks.
  void SkipTo(double twips, int blanks);
  // Moves the print position to x = 0 on the next text line, one text height
  // or `pitch` twips further down.
  void EndLine();
  void EndLine(double pitch);
  // Draws one point in the fore colour and moves the print position there.
  void PlotPoint(double x, double y);
  // Erases all text and points and puts the print position at (0, 0).
  void Clear();
  // Paints at once, without waiting for the event loop, whatever has been
  // printed, plotted or cleared since the surface was last painted there.
  void ShowNow();

  // Sizes in twips in the window's current font.
  double TextWidth(const QString& text) const;
  double TextHeight() const;

  const std::vector<PrintedText>& Texts() const { return texts_; }
  const std::vector<PlottedPoint>& Points() const { return points_; }
  // The printed lines in the order printed, each without its trailing
  // blanks, from the first line that holds text to the last.
  QString Lines() const;

  // Pixels from the window's top left to the right and bottom edges of what
  // is printed (0 by 0 when nothing is). The surface reaches at least as
  // far, past the window's edges when the text does.
  QSize Extent() const { return extent_; }

 signals:
  void ExtentChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes the extent take in `area` (pixels).
  void Reach(const QRectF& area);
  // Lies under the window's content, scrolled with it, and is at least as
  // large as the window and the printed text.
  void FitToWindow();
  void Changed(const QRect& pixels);

  QWidget& window_;
  QSize extent_{0, 0};
  QColor fore_colour_ = Qt::black;
  QPointF current_;
  std::vector<PrintedText> texts_;
  std::vector<PlottedPoint> points_;

  // Appends to the line at the print position; printing at another height
  // starts a new line.
  void AppendToLine(const QString& text);
  void TextChanged();
  QStringList lines_;
  double line_y_ = 0;
  QRegion unshown_;  // pixels changed since they were last painted
};

}  // namespace volterna
