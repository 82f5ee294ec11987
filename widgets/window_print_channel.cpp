#include "widgets/window_print_channel.h"

#include <QString>
#include <cmath>

#include "widgets/column_position.h"
#include "widgets/print_surface.h"
#include "widgets/results_style.h"
#include "widgets/twips.h"

namespace volterna {

void WindowPrintChannel::WriteText(std::string_view text) {
  surface_.Print(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void WindowPrintChannel::WriteMarkedText(std::string_view text, Mark mark) {
  const QColor printed = surface_.ForeColour();
  if (mark == Mark::Pivot) surface_.SetForeColour(kPivotColour);
  if (mark == Mark::Changed) surface_.SetForeColour(kChangedColour);
  WriteText(text);
  surface_.SetForeColour(printed);
}

void WindowPrintChannel::WriteBlanks(int count, int toColumn) {
  const double x =
      ColumnX(surface_.CurrentX(), surface_.TextWidth(QString(count, QLatin1Char(' '))), toColumn,
              surface_.TextWidth(QStringLiteral("0")));
  surface_.SkipTo(x, count);
}

void WindowPrintChannel::EndLine() {
  // Report lines lie a whole number of pixels apart, with one pixel between
  // them: 240 twips in the window's font, so the 16 empty lines that open the
  // report bring the node table to 3840 twips, level with the result options
  // and clear of the buttons above them.
  const double pitch = (std::ceil(surface_.TextHeight() / kTwipsPerPixel) + 1) * kTwipsPerPixel;
  surface_.EndLine(pitch);
}

}  // namespace volterna
