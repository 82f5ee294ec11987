#pragma once

// A text of the window as it shows on the screen, measured from the
// rendered pixels: its colour, its background and their contrast (WCAG 2).

#include <QColor>
#include <QRect>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "widgets/message_box.h"
#include "window/form1.h"

namespace volterna::testing {

// The contrast ratio of two sRGB colours, (L1 + 0.05) / (L2 + 0.05) with L1
// the lighter relative luminance.
double Contrast(const QColor& a, const QColor& b);

struct Measured {
  QColor text;
  QColor background;
  double ratio = 0;
  // Every colour the text's pixels show, and what shows there without it.
  QSet<QRgb> textColours;
  QSet<QRgb> backgrounds;
};

// The window started in `folder`, which holds a.txt (loaded) and b.txt,
// the name field filled, a line printed and the focus in the input field
// as at start-up.
class StartedWindow {
 public:
  explicit StartedWindow(const QString& folder);

  bool Ready() const { return ready_; }
  Form1& Form() { return *form_; }
  QImage Picture();

  // The text of `control` (named as in the window's design; empty for the
  // printed text) as it shows: for a list, that of entry `row` (-2 the
  // last). None when there is no such control, or no text it can take
  // away.
  std::optional<Measured> MeasureText(const QString& control, int row);

 private:
  ScriptedMessageBoxes messages_;
  std::unique_ptr<Form1> form_;
  bool ready_ = false;
};

// Every text of the window as the test data of a QtTest function, a row
// each: the buttons, the labels and options, the input field and the lists
// (selected entries and others), whose colours the window leaves to the
// toolkit, and the texts whose colours the window's design gives.
void AddWindowTextRows();
// The row's text as it shows in `w`: one whose colours the toolkit gives
// stands out from its background at a contrast of at least 4.5 : 1; one
// whose colours the design gives is drawn in its colour, on its background
// alone (below 4.5 : 1 though some are). The figures go to the test's log.
void CheckWindowText(StartedWindow& w);

// The real message box as it shows, grabbed while it is open; its text
// taken away first when `withoutText`.
QImage MessageBoxPicture(const QString& text, bool withoutText);

// The highest contrast of a pixel of `with` against the same pixel of
// `without`, over the pixels that differ.
double HighestContrast(const QImage& with, const QImage& without);

}  // namespace volterna::testing
