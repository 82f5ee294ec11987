// Renders the window as it stands right after start-up into the PNG file
// named on the command line: the picture in the README. Run it with
// QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: volterna-screenshot OUTPUT.png\n");
    return 2;
  }
  volterna::Form1 window;
  window.show();
  // Long enough for activation and a few ticks of the instructions timer.
  QTimer::singleShot(300, &application, &QCoreApplication::quit);
  QApplication::exec();
  if (!window.grab().save(arguments[1])) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
    return 1;
  }
  return 0;
}
