// Build step: draws an SVG figure at its own size, as the window would draw
// it, and writes the pixels in the form that LoadPrerenderedPicture reads:
// width and height as two 32-bit numbers, then 32-bit RGB rows.
//   prerender_figure FIGURE.svg OUTPUT.rgb32
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  // Fonts are needed, a display is not.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: prerender_figure FIGURE.svg OUTPUT.rgb32\n");
    return 2;
  }
  QSvgRenderer renderer(arguments[1]);
  if (!renderer.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[1]));
    return 1;
  }
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QImage image(renderer.defaultSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter, QRectF(image.rect()));
  painter.end();

  QFile output(arguments[2]);
  const quint32 size[2] = {static_cast<quint32>(image.width()),
                           static_cast<quint32>(image.height())};
  const bool written =
      output.open(QIODevice::WriteOnly) &&
      output.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
      output.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
          image.sizeInBytes();
  if (!written) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[2]));
    return 1;
  }
  return 0;
}
