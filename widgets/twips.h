#pragma once

#include <QPoint>

class QWidget;

namespace volterna {

// Positions and sizes of the window's controls are given in twips; 15 twips
// make one logical pixel (1440 twips to the inch at 96 dots per inch).
inline constexpr double kTwipsPerPixel = 15.0;

int PixelsFromTwips(double twips);
double TwipsFromPixels(int pixels);

// A control keeps the exact twips it was given (a computed position may be a
// fraction of a pixel), and reading them back gives those values, not the
// rounded pixels. A control never placed in twips reads as its pixels.
void SetTwipsGeometry(QWidget& control, double left, double top, double width, double height);
void SetTwipsLeft(QWidget& control, double left);
void SetTwipsTop(QWidget& control, double top);

// A window whose content is scrolled shows its controls `offset` pixels left
// of and above their places in the content. Twips are always places in the
// content: they do not change when the content scrolls.
void SetContentOffset(QWidget& container, QPoint offset);
QPoint ContentOffset(const QWidget& container);

double TwipsLeft(const QWidget& control);
double TwipsTop(const QWidget& control);
double TwipsWidth(const QWidget& control);
double TwipsHeight(const QWidget& control);

}  // namespace volterna
