// Renders the window as it stands right after start-up into the PNG file
// named on the command line: the picture in the README. Run it with
// QT_QPA_PLATFORM=offscreen. The lists show the home folder, as they do for
// an installed program, which cannot write into its own folder; point HOME at
// an ordinary home folder for the picture.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "dir_list_box.h"
#include "drive_list_box.h"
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
  // After activation, which points the lists at the program's folder.
  QTimer::singleShot(100, &window, [&window] {
    window.findChild<volterna::DriveListBox*>(QStringLiteral("Drive1"))->SetDrive(QDir::homePath());
    window.findChild<volterna::DirListBox*>(QStringLiteral("Dir1"))->SetPath(QDir::homePath());
  });
  // Long enough for activation and a few ticks of the instructions timer.
  QTimer::singleShot(300, &application, &QCoreApplication::quit);
  QApplication::exec();
  if (!window.grab().save(arguments[1])) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
    return 1;
  }
  return 0;
}
