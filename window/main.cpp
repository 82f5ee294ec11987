#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  volterna::Form1 window;
  window.showMaximized();
  return QApplication::exec();
}
