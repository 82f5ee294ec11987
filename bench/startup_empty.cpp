// The baseline of the start-up benchmark: an empty window, shown as the
// program shows its own, gone after its first frame.
#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  volterna::bench::ExitAfterFirstFrame(window);
  window.showMaximized();
  return QApplication::exec();
}
