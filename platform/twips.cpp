/*
 * Places controls in twips and keeps the twip values as dynamic properties, so later reads return
 * exactly what was set, not a value rounded through whole pixels. A control never given twips
 * reports its pixel geometry converted.
 */
#include "twips.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace volterna {
namespace {

constexpr char kLeft[] = "twipsLeft";
constexpr char kTop[] = "twipsTop";
constexpr char kWidth[] = "twipsWidth";
constexpr char kHeight[] = "twipsHeight";

// The stored property when the control has one; otherwise the pixel value times kTwipsPerPixel.
double Stored(const QWidget& control, const char* name, int pixels) {
  const QVariant value = control.property(name);
  return value.isValid() ? value.toDouble() : TwipsFromPixels(pixels);
}

}  // namespace

int PixelsFromTwips(double twips) {
  // lround rounds a halfway value away from zero.
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double TwipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

void SetTwipsGeometry(QWidget& control, double left, double top, double width,
                      double height) {
  control.setProperty(kLeft, left);
  control.setProperty(kTop, top);
  control.setProperty(kWidth, width);
  control.setProperty(kHeight, height);
  control.setGeometry(PixelsFromTwips(left), PixelsFromTwips(top),
                      PixelsFromTwips(width), PixelsFromTwips(height));
}

// Only the left property changes; the pixel y is kept, and the stored top stays as it was.
void SetTwipsLeft(QWidget& control, double left) {
  control.setProperty(kLeft, left);
  control.move(PixelsFromTwips(left), control.y());
}

void SetTwipsTop(QWidget& control, double top) {
  control.setProperty(kTop, top);
  control.move(control.x(), PixelsFromTwips(top));
}

double TwipsLeft(const QWidget& control) {
  return Stored(control, kLeft, control.x());
}

double TwipsTop(const QWidget& control) {
  return Stored(control, kTop, control.y());
}

double TwipsWidth(const QWidget& control) {
  return Stored(control, kWidth, control.width());
}

double TwipsHeight(const QWidget& control) {
  return Stored(control, kHeight, control.height());
}

}  // namespace volterna
