// Renders the window into the PNG file named on the command line: as it
// stands right after start-up, or with --walk-through at the last step of the
// worked example. These are the pictures in the README. Run it with
// QT_QPA_PLATFORM=offscreen. The lists show the home folder, as they do for
// an installed program, which cannot write into its own folder; point HOME at
// an ordinary home folder for the pictures.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "dir_list_box.h"
#include "drive_list_box.h"
#include "form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders the Volterna window into a PNG file."));
  parser.addHelpOption();
  const QCommandLineOption walk_through(
      QStringLiteral("walk-through"), QStringLiteral("Show the worked example at its last step."));
  parser.addOption(walk_through);
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  const QString output = parser.positionalArguments().first();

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
  if (parser.isSet(walk_through)) {
    window.CmdShembulli_Click();
    while (window.ExampleStep < 22) window.CmdNext_Click();
  }
  if (!window.grab().save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
