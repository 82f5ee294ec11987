#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace volterna {

// The window's own surface for text printed directly onto it. It covers the
// whole window beneath every control and lets the mouse through. The print
// position is in twips from the window's top left. Text is drawn in the
// window's font and in the surface's fore colour as they are at the moment of
// printing, and stays until Clear().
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

  double CurrentX() const { return current_.x(); }
  double CurrentY() const { return current_.y(); }
  void SetCurrentX(double twips) { current_.setX(twips); }
  void SetCurrentY(double twips) { current_.setY(twips); }

  // Draws `text` at the print position and leaves the position right behind it.
  void Print(const QString& text);
  // Moves the print position to x = 0 on the next text line.
  void EndLine();
  // Draws one point in the fore colour and moves the print position there.
  void PlotPoint(double x, double y);
  // Erases all text and points and puts the print position at (0, 0).
  void Clear();
  // Paints what is printed so far at once, without waiting for the event loop.
  void ShowNow();

  // Sizes in twips in the window's current font.
  double TextWidth(const QString& text) const;
  double TextHeight() const;

  const std::vector<PrintedText>& Texts() const { return texts_; }
  const std::vector<PlottedPoint>& Points() const { return points_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QColor fore_colour_ = Qt::black;
  QPointF current_;
  std::vector<PrintedText> texts_;
  std::vector<PlottedPoint> points_;
};

}  // namespace volterna
