// Renders the window into the PNG file named on the command line: as it
// stands right after start-up, with --walk-through at the last step of the
// worked example, or after a calculation of a circuit with --equations
// CIRCUIT.txt with "ekuacionet" chosen, or with --schematic CIRCUIT.txt with
// "skema" chosen (the window then grows to show the whole drawing). These
// are the pictures in the README. Run
// it with QT_QPA_PLATFORM=offscreen. The lists show the home folder, as they
// do for an installed program, which cannot write into its own folder; point
// HOME at an ordinary home folder for the pictures.
//
// With --screen WIDTHxHEIGHT the window opens as the program opens it, on an
// offscreen screen of that size; with --dark the desktop's colour scheme is
// a dark one (in the Fusion style).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

#include "dark_palette.h"

#include "dir_list_box.h"
#include "drive_list_box.h"
#include "file_list_box.h"
#include "form1.h"
#include "message_box.h"
#include "window_opening.h"

namespace {

// Long enough for activation and a few ticks of the instructions timer.
constexpr int kSettleMilliseconds = 300;

void Settle(QApplication& application) {
  QTimer::singleShot(kSettleMilliseconds, &application, &QCoreApplication::quit);
  QApplication::exec();
}

void ShowFolder(volterna::Form1& window, const QString& folder) {
  window.findChild<volterna::DriveListBox*>(QStringLiteral("Drive1"))->SetDrive(folder);
  window.findChild<volterna::DirListBox*>(QStringLiteral("Dir1"))->SetPath(folder);
}

// Copies the circuit into a folder of its own (the results file lands beside
// it), chooses it in the file list, which loads it, and chooses `option`.
bool LoadCircuit(volterna::Form1& window, const QString& circuit, const QString& folder,
                 const char* option) {
  const QString name = QFileInfo(circuit).fileName();
  if (!QFile::copy(circuit, folder + "/" + name)) return false;
  ShowFolder(window, folder);
  auto* files = window.findChild<volterna::FileListBox*>(QStringLiteral("File"));
  files->Refresh();
  for (int i = 0; i < files->ListCount(); ++i) {
    if (files->List(i) == name) files->SetListIndex(i);
  }
  window.findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
  return true;
}

// Loads the circuit and calculates it with `option` chosen.
bool Calculate(volterna::Form1& window, const QString& circuit, const QString& folder,
               const char* option) {
  if (!LoadCircuit(window, circuit, folder, option)) return false;
  // The closing message is answered by script instead of waiting for a click.
  volterna::ScriptedMessageBoxes messages;
  window.findChild<QPushButton*>(QStringLiteral("CmdStart"))->click();
  return messages.Shown().size() == 1;
}

// The size given with --screen, read before the application object exists:
// the platform reads its screens when that is made.
std::optional<QSize> ScreenSize(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    QString value;
    if (std::strcmp(argv[i], "--screen") == 0 && i + 1 < argc) value = argv[i + 1];
    if (std::strncmp(argv[i], "--screen=", 9) == 0) value = argv[i] + 9;
    const auto match = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(value);
    if (match.hasMatch()) return QSize(match.captured(1).toInt(), match.captured(2).toInt());
  }
  return std::nullopt;
}

// Qt's offscreen platform with one screen of `size`, described in `config`.
bool UseOffscreenScreen(QSize size, QTemporaryFile& config) {
  if (!config.open()) return false;
  config.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                              "\"width\": %1, \"height\": %2}]}\n")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
  config.flush();
  return qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryFile screen_config;
  const std::optional<QSize> screen = ScreenSize(argc, argv);
  if (screen && !UseOffscreenScreen(*screen, screen_config)) return 1;
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders the Volterna window into a PNG file."));
  parser.addHelpOption();
  const QCommandLineOption walk_through(
      QStringLiteral("walk-through"), QStringLiteral("Show the worked example at its last step."));
  parser.addOption(walk_through);
  const QCommandLineOption equations(
      QStringLiteral("equations"),
      QStringLiteral("Calculate <circuit> with \"ekuacionet\" chosen first."),
      QStringLiteral("circuit"));
  parser.addOption(equations);
  const QCommandLineOption schematic(
      QStringLiteral("schematic"),
      QStringLiteral("Calculate <circuit> with \"skema\" chosen first."),
      QStringLiteral("circuit"));
  parser.addOption(schematic);
  const QCommandLineOption screen_option(
      QStringLiteral("screen"),
      QStringLiteral("Open the window as the program does, on a screen of <size> pixels."),
      QStringLiteral("WIDTHxHEIGHT"));
  parser.addOption(screen_option);
  const QCommandLineOption dark(
      QStringLiteral("dark"), QStringLiteral("A dark desktop colour scheme, in the Fusion style."));
  parser.addOption(dark);
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  const QString output = parser.positionalArguments().first();

  if (parser.isSet(screen_option) && !screen) parser.showHelp(2);
  if (parser.isSet(dark)) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(volterna::DarkPalette());
  }

  volterna::Form1 window;
  if (screen) {
    volterna::OpenWithinScreen(window);
  } else {
    window.show();
  }
  // After activation, which points the lists at the program's folder.
  QTimer::singleShot(100, &window, [&window] { ShowFolder(window, QDir::homePath()); });
  Settle(application);
  if (parser.isSet(walk_through)) {
    window.CmdShembulli_Click();
    while (window.WalkThrough().ExampleStep < 22) window.CmdNext_Click();
  }
  if (parser.isSet(equations)) {
    QTemporaryDir folder;
    if (!folder.isValid() ||
        !Calculate(window, parser.value(equations), folder.path(), "optRezEkuacione")) {
      std::fprintf(stderr, "cannot calculate %s\n", qPrintable(parser.value(equations)));
      return 1;
    }
    Settle(application);
  }
  QTemporaryDir schematicFolder;
  if (parser.isSet(schematic)) {
    if (!schematicFolder.isValid() ||
        !Calculate(window, parser.value(schematic), schematicFolder.path(), "optRezSkema")) {
      std::fprintf(stderr, "cannot calculate %s\n", qPrintable(parser.value(schematic)));
      return 1;
    }
    // The window as large as the drawing, so that the picture shows all of it.
    const QRect drawing = window.findChild<QWidget*>(QStringLiteral("PicSkema"))->geometry();
    window.hide();
    window.resize(window.size().expandedTo(QSize(drawing.right() + 1, drawing.bottom() + 1)));
    window.show();
    Settle(application);
  }
  if (!window.grab().save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
