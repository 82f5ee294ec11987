// The program's own start-up, as in window/main.cpp, gone after the window's
// first frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "window/form1.h"
#include "window/window_opening.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  volterna::Form1 window;
  volterna::bench::ExitAfterFirstFrame(window);
  volterna::OpenWithinScreen(window);
  return QApplication::exec();
}
