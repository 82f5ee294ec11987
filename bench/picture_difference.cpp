// Compares two pictures pixel for pixel and tells how many pixels differ and
// where; exits with 1 when any does.
//   picture_difference A.png B.png [DIFFERENCES.png]
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 3 && arguments.size() != 4) {
    std::fprintf(stderr, "usage: picture_difference A.png B.png [DIFFERENCES.png]\n");
    return 2;
  }
  const QImage a = QImage(arguments[1]).convertToFormat(QImage::Format_RGB32);
  const QImage b = QImage(arguments[2]).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull() || a.size() != b.size()) {
    std::fprintf(stderr, "the pictures cannot be read or differ in size\n");
    return 2;
  }
  // Differing pixels red on a faded copy of the first picture.
  QImage marked(a.size(), QImage::Format_RGB32);
  int differing = 0;
  QRect area;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int faded = 128 + qGray(a.pixel(x, y)) / 2;
      if (a.pixel(x, y) == b.pixel(x, y)) {
        marked.setPixel(x, y, qRgb(faded, faded, faded));
      } else {
        marked.setPixel(x, y, qRgb(255, 0, 0));
        ++differing;
        area |= QRect(x, y, 1, 1);
      }
    }
  }
  std::printf("%d of %lld pixels differ", differing,
              static_cast<long long>(a.width()) * a.height());
  if (differing > 0) {
    std::printf(", within x %d..%d, y %d..%d", area.left(), area.right(), area.top(),
                area.bottom());
  }
  std::printf("\n");
  if (arguments.size() == 4) marked.save(arguments[3]);
  return differing > 0 ? 1 : 0;
}
