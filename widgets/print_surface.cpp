/*
 * Keeps every printed text and plotted point with the font and colour of its moment, and repaints
 * them all on itself, a child of the window sized to the window or the printed extent, whichever
 * is larger. A print or plot that reaches further grows the extent through Reach, which refits the
 * geometry and emits ExtentChanged. It also marks the pixels it changed through Changed, so
 * ShowNow can paint them at once. A parallel list of text lines, split by the print position's
 * height, is what Lines returns.
 */
#include "widgets/print_surface.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "widgets/accessible_controls.h"
#include "widgets/twips.h"

namespace volterna {
namespace {

QPointF PixelPoint(const QPointF& twips) { return twips / kTwipsPerPixel; }

}  // namespace

PrintSurface::PrintSurface(QWidget& window) : QWidget(&window), window_(window) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  FitToWindow();
  // Lowered beneath its sibling controls, and refitted through the event filter whenever the
  // window is resized.
  lower();
  window.installEventFilter(this);
  InstallAccessibleControls();
}

void PrintSurface::Print(const QString& text) {
  if (text.isEmpty()) return;
  texts_.push_back({text, current_, window_.font(), fore_colour_});
  AppendToLine(text);
  const QFontMetricsF metrics(window_.font());
  // The area starts at the print position, in pixels, before current_ moves past the text.
  const QRectF area(PixelPoint(current_),
                    QSizeF(metrics.horizontalAdvance(text), metrics.height()));
  Reach(area);
  current_.rx() += TextWidth(text);
  // A glyph may reach a little beyond its advance and line height.
  Changed(area.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void PrintSurface::SkipTo(double twips, int blanks) {
  AppendToLine(QString(blanks, QLatin1Char(' ')));
  current_.setX(twips);
}

void PrintSurface::EndLine() { EndLine(TextHeight()); }

void PrintSurface::EndLine(double pitch) {
  if (lines_.isEmpty()) lines_.append(QString());
  current_ = QPointF(0, current_.y() + pitch);
  lines_.append(QString());
  // The next print appends to the line opened here instead of starting another.
  line_y_ = current_.y();
}

void PrintSurface::AppendToLine(const QString& text) {
  // Heights are compared exactly, so any change of CurrentY, even back to an earlier line's
  // height, opens a new line.
  if (lines_.isEmpty() || current_.y() != line_y_) {
    lines_.append(QString());
    line_y_ = current_.y();
  }
  lines_.last() += text;
  TextChanged();
}

QString PrintSurface::Lines() const {
  QStringList lines;
  for (const QString& line : lines_) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == QLatin1Char(' ')) --end;
    // Leading empty lines are skipped, and trailing ones are dropped below; {"", "  ", "ab  ", "",
    // "c", ""} gives "ab\n\nc".
    if (end > 0 || !lines.isEmpty()) lines.append(line.left(end));
  }
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines.join(QLatin1Char('\n'));
}

void PrintSurface::TextChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::VisibleDataChanged);
  QAccessible::updateAccessibility(&event);
}

void PrintSurface::PlotPoint(double x, double y) {
  current_ = QPointF(x, y);
  points_.push_back({current_, fore_colour_});
  // A point covers one pixel from its converted position; the changed area allows one more on
  // every side.
  const QRectF dot(PixelPoint(current_), QSizeF(1, 1));
  Reach(dot);
  Changed(dot.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PrintSurface::Clear() {
  texts_.clear();
  points_.clear();
  current_ = QPointF();
  lines_.clear();
  line_y_ = 0;
  TextChanged();
  // The extent is reset only when something had been printed or plotted, so an empty surface emits
  // no ExtentChanged.
  if (!extent_.isEmpty()) {
    extent_ = QSize(0, 0);
    FitToWindow();
    emit ExtentChanged();
  }
  Changed(rect());
}

void PrintSurface::Reach(const QRectF& area) {
  const QSize reached = extent_.expandedTo(
      QSize(static_cast<int>(std::ceil(area.right())), static_cast<int>(std::ceil(area.bottom()))));
  if (reached == extent_) return;
  extent_ = reached;
  FitToWindow();
  emit ExtentChanged();
}

void PrintSurface::FitToWindow() {
  setGeometry(QRect(-ContentOffset(window_), window_.size().expandedTo(extent_)));
}

void PrintSurface::ShowNow() {
  if (unshown_.isEmpty()) return;
  // What lies under the controls is never painted here: once repainted, all
  // that can show has shown.
  const QRegion due = unshown_;
  unshown_ = QRegion();
  // repaint paints synchronously rather than queuing the way update does.
  repaint(due);
}

void PrintSurface::Changed(const QRect& pixels) {
  unshown_ += pixels;
  update(pixels);
}

double PrintSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(window_.font()).horizontalAdvance(text) * kTwipsPerPixel;
}

double PrintSurface::TextHeight() const {
  return QFontMetricsF(window_.font()).height() * kTwipsPerPixel;
}

void PrintSurface::paintEvent(QPaintEvent* event) {
  unshown_ -= event->region();
  QPainter painter(this);
  // Points are painted before texts, so a text covers any point beneath it.
  for (const PlottedPoint& point : points_) {
    painter.setPen(point.colour);
    painter.drawPoint(PixelPoint(point.position));
  }
  for (const PrintedText& printed : texts_) {
    painter.setFont(printed.font);
    painter.setPen(printed.colour);
    const QPointF top_left = PixelPoint(printed.position);
    const double ascent = QFontMetricsF(printed.font).ascent();
    // A stored position is the top of the text line, while drawText takes the baseline, hence the
    // added ascent.
    painter.drawText(top_left + QPointF(0, ascent), printed.text);
  }
}

bool PrintSurface::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) FitToWindow();
  // The resize is passed on, not consumed, so the window still handles it.
  return QWidget::eventFilter(watched, event);
}

}  // namespace volterna
