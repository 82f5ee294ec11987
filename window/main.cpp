/*
 * Reads the command line first and exits with its status if it gives one; otherwise opens Form1
 * within the screen and runs the event loop.
 */
#include <QApplication>

#include "cli/command_line.h"
#include "translations/qt_texts.h"
#include "window/form1.h"
#include "window/window_opening.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = volterna::ReadCommandLine(argc, argv).exitStatus) {
    return *status;
  }
  QApplication application(argc, argv);
  volterna::ShowQtTextsInAlbanian(application);
  QGuiApplication::setDesktopFileName(QStringLiteral(VOLTERNA_APP_ID));
  volterna::Form1 window;
  volterna::OpenWithinScreen(window);
  return QApplication::exec();
}
