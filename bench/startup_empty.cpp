// The baseline of the start-up benchmark: an empty window of the program's
// size, shown as the program shows its own, gone after its first frame.
// Without a window manager neither window is maximized, and a window of
// Qt's default size would paint and hand over a third of the pixels.
#include <QApplication>
#include <QWidget>
#include <cmath>

#include "bench/first_frame.h"
#include "widgets/twips.h"
#include "window/design_area.h"

namespace {

int Pixels(double twips) { return static_cast<int>(std::lround(twips / volterna::kTwipsPerPixel)); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(Pixels(volterna::kDesignAreaWidth), Pixels(volterna::kDesignAreaHeight));
  volterna::bench::ExitAfterFirstFrame(window);
  window.showMaximized();
  return QApplication::exec();
}
