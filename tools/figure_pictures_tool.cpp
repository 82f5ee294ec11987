// Build step: starts the window as the program starts, without a display,
// and writes the pixels its first picture shows for each figure named on the
// command line, drawn from the figure's SVG (this tool is built without the
// pictures it makes), in the form that LoadPrerenderedPicture reads. The
// program then shows these pixels instead of drawing the figures while it
// starts.
//
// They are cut from the whole window, not drawn alone: the anti-aliasing of
// a figure's lettering depends on the text the process has drawn before it
// (the controls share font faces with the figures), so only the window's own
// drawing gives the same pixels. Where the window does not show the figure
// (beyond its edge, or under another control) the figure drawn alone fills in.
//   volterna-figure-pictures OUTPUT-FOLDER NAME.svg...
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdio>

#include "tools/first_frame_picture.h"
#include "widgets/image_box.h"
#include "widgets/prerendered_picture.h"
#include "window/form1.h"

namespace {

// The part of `figure`, in its own coordinates, that the window shows: inside
// the window and under no control above it.
QRegion ShownPart(const QWidget& figure, const QWidget& window) {
  const QPoint place = figure.mapTo(&window, QPoint(0, 0));
  QRegion shown = QRegion(window.rect().translated(-place)) & figure.rect();
  const QObjectList& siblings = figure.parentWidget()->children();
  for (auto above = siblings.begin() + siblings.indexOf(&figure) + 1; above != siblings.end();
       ++above) {
    const auto* control = qobject_cast<const QWidget*>(*above);
    if (control != nullptr && control->isVisible()) {
      shown -= control->geometry().translated(-figure.pos());
    }
  }
  return shown;
}

QImage FigureAsShown(QWidget& figure, const QWidget& window, const QImage& frame) {
  QImage picture = figure.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.setClipRegion(ShownPart(figure, window));
  painter.drawImage(-figure.mapTo(&window, QPoint(0, 0)), frame);
  return picture;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts are needed, a display is not.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: volterna-figure-pictures OUTPUT-FOLDER NAME.svg...\n");
    return 2;
  }
  const QDir output(arguments[1]);

  volterna::Form1 window;
  const QImage frame = volterna::FirstFramePicture(window);
  if (frame.isNull()) {
    std::fprintf(stderr, "the window was not shown\n");
    return 1;
  }

  for (const QString& name : arguments.mid(2)) {
    volterna::ImageBox* figure = nullptr;
    for (auto* box : window.findChildren<volterna::ImageBox*>()) {
      if (QFileInfo(box->Resource()).fileName() == name) figure = box;
    }
    if (figure == nullptr || !figure->isVisible()) {
      std::fprintf(stderr, "%s is not shown when the window starts\n", qPrintable(name));
      return 1;
    }
    const QString path =
        output.filePath(QFileInfo(volterna::PrerenderedPicturePath(name)).fileName());
    if (!volterna::SavePrerenderedPicture(FigureAsShown(*figure, window, frame), path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
