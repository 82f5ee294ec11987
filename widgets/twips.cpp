/*
 * Keeps each control's exact twips as dynamic properties and places the control in whole pixels,
 * shifted by its parent's content offset, so that scrolling never changes the twips. Reading
 * prefers the stored property and otherwise converts the current pixel geometry, with the offset
 * added back. Placing through these setters keeps the properties and the geometry in step; a plain
 * move leaves the old twips readable.
 */
#include "widgets/twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace volterna {
namespace {

constexpr char kLeft[] = "twipsLeft";
constexpr char kTop[] = "twipsTop";
constexpr char kWidth[] = "twipsWidth";
constexpr char kHeight[] = "twipsHeight";

constexpr char kContentOffset[] = "contentOffset";

// A property never set gives an invalid QVariant, so a control not placed in twips reads as its
// pixels.
double Stored(const QWidget& control, const char* name, int pixels) {
  const QVariant value = control.property(name);
  return value.isValid() ? value.toDouble() : TwipsFromPixels(pixels);
}

QPoint ParentOffset(const QWidget& control) {
  const QWidget* parent = control.parentWidget();
  return parent != nullptr ? ContentOffset(*parent) : QPoint();
}

}  // namespace

// Rounds halves away from zero: 22.5 twips is 1.5 pixels, giving 2.
int PixelsFromTwips(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

double TwipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

void SetTwipsGeometry(QWidget& control, double left, double top, double width, double height) {
  control.setProperty(kLeft, left);
  control.setProperty(kTop, top);
  control.setProperty(kWidth, width);
  control.setProperty(kHeight, height);
  const QPoint offset = ParentOffset(control);
  // Left 1500 twips with an offset of 40 places the control at x 100 - 40 = 60.
  control.setGeometry(PixelsFromTwips(left) - offset.x(), PixelsFromTwips(top) - offset.y(),
                      PixelsFromTwips(width), PixelsFromTwips(height));
}

void SetTwipsLeft(QWidget& control, double left) {
  control.setProperty(kLeft, left);
  control.move(PixelsFromTwips(left) - ParentOffset(control).x(), control.y());
}

void SetTwipsTop(QWidget& control, double top) {
  control.setProperty(kTop, top);
  control.move(control.x(), PixelsFromTwips(top) - ParentOffset(control).y());
}

void SetContentOffset(QWidget& container, QPoint offset) {
  container.setProperty(kContentOffset, offset);
}

QPoint ContentOffset(const QWidget& container) {
  return container.property(kContentOffset).toPoint();
}

double TwipsLeft(const QWidget& control) {
  // Adding the offset back gives the place in the content, not in the scrolled view.
  return Stored(control, kLeft, control.x() + ParentOffset(control).x());
}

double TwipsTop(const QWidget& control) {
  return Stored(control, kTop, control.y() + ParentOffset(control).y());
}

double TwipsWidth(const QWidget& control) { return Stored(control, kWidth, control.width()); }

double TwipsHeight(const QWidget& control) { return Stored(control, kHeight, control.height()); }

}  // namespace volterna
