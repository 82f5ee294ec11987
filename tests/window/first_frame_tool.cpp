// Writes the window's first picture, as the program starts, to a PNG file.
//   first_frame_… OUTPUT.png
#include <QApplication>
#include <QImage>
#include <cstdio>

#include "tools/first_frame_picture.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  volterna::Form1 window;
  const QImage frame = volterna::FirstFramePicture(window);
  return !frame.isNull() && frame.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
