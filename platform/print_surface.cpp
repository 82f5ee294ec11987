/*
 * A transparent child of the window keeps every printed text and plotted point in twips and
 * repaints them, converted to pixels, on each paint. Print, PlotPoint, EndLine and Clear share one
 * print position. An event filter keeps the surface the window's size.
 */
#include "print_surface.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include "twips.h"

namespace volterna {
namespace {

QPointF PixelPoint(const QPointF& twips) { return twips / kTwipsPerPixel; }

}  // namespace

PrintSurface::PrintSurface(QWidget& window) : QWidget(&window), window_(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window.rect());
  // Stacked below the window's other children, so the controls draw over the printed text.
  lower();
  window.installEventFilter(this);
}

void PrintSurface::Print(const QString& text) {
  // Empty text stores nothing and leaves the position where it is.
  if (text.isEmpty()) return;
  texts_.push_back({text, current_, window_.font(), fore_colour_});
  // Measured in the window's current font, the same font just stored with the text.
  current_.rx() += TextWidth(text);
  update();
}

void PrintSurface::EndLine() {
  current_ = QPointF(0, current_.y() + TextHeight());
}

void PrintSurface::PlotPoint(double x, double y) {
  current_ = QPointF(x, y);
  points_.push_back({current_, fore_colour_});
  update();
}

void PrintSurface::Clear() {
  texts_.clear();
  points_.clear();
  current_ = QPointF();
  update();
}

void PrintSurface::ShowNow() { repaint(); }

double PrintSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(window_.font()).horizontalAdvance(text) * kTwipsPerPixel;
}

double PrintSurface::TextHeight() const {
  return QFontMetricsF(window_.font()).height() * kTwipsPerPixel;
}

void PrintSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Points are painted first, so text lies over them.
  for (const PlottedPoint& point : points_) {
    painter.setPen(point.colour);
    painter.drawPoint(PixelPoint(point.position));
  }
  for (const PrintedText& printed : texts_) {
    painter.setFont(printed.font);
    painter.setPen(printed.colour);
    const QPointF top_left = PixelPoint(printed.position);
    // Positions mark the top left of the line, so the baseline is one ascent lower.
    const double ascent = QFontMetricsF(printed.font).ascent();
    painter.drawText(top_left + QPointF(0, ascent), printed.text);
  }
}

bool PrintSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) {
    setGeometry(window_.rect());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace volterna
