// Renders the window into the PNG file named on the command line: as it
// stands right after start-up, with --walk-through at the last step of the
// worked example, with --equations CIRCUIT.txt after a calculation of that
// circuit with "ekuacionet" chosen, or with --marks CIRCUIT.txt the input
// field around that circuit's text as loaded, its marks drawn and the
// pointer resting on its first error mark, the tool tip included. These are
// the pictures in the README. Run
// it with QT_QPA_PLATFORM=offscreen. The lists show the home folder, as they
// do for an installed program, which cannot write into its own folder; point
// HOME at an ordinary home folder for the pictures.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "dir_list_box.h"
#include "drive_list_box.h"
#include "file_list_box.h"
#include "form1.h"
#include "loaded_field_text.h"
#include "message_box.h"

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
// it), chooses it in the file list and calculates it with "ekuacionet".
bool CalculateEquations(volterna::Form1& window, const QString& circuit, const QString& folder) {
  const QString name = QFileInfo(circuit).fileName();
  if (!QFile::copy(circuit, folder + "/" + name)) return false;
  ShowFolder(window, folder);
  auto* files = window.findChild<volterna::FileListBox*>(QStringLiteral("File"));
  files->Refresh();
  for (int i = 0; i < files->ListCount(); ++i) {
    if (files->List(i) == name) files->SetListIndex(i);
  }
  window.findChild<QRadioButton*>(QStringLiteral("optRezEkuacione"))->setChecked(true);
  // The closing message is answered by script instead of waiting for a click.
  volterna::ScriptedMessageBoxes messages;
  window.findChild<QPushButton*>(QStringLiteral("CmdStart"))->click();
  return messages.Shown().size() == 1;
}

// The picture's margin around the field and its tool tip, in pixels.
constexpr int kMarksMargin = 12;

// Loads the circuit's text into the input field as a click in the file
// list would, and rests the pointer on the middle of the first error mark.
bool RestOnFirstError(volterna::Form1& window, const QString& circuit) {
  auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("TxtInerFile"));
  field->setPlainText(
      volterna::LoadedFieldText(circuit).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  for (const QTextEdit::ExtraSelection& mark : field->extraSelections()) {
    if (mark.format.underlineColor() != QColor(255, 0, 0)) continue;
    QTextCursor at = mark.cursor;
    at.setPosition(mark.cursor.selectionStart());
    const QRect start = field->cursorRect(at);
    at.setPosition(mark.cursor.selectionEnd());
    const QPoint point((start.x() + field->cursorRect(at).x()) / 2, start.center().y());
    QHelpEvent hover(QEvent::ToolTip, point, field->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(field->viewport(), &hover);
    return true;
  }
  return false;
}

// The part of the window around the input field, with the tool tip that
// shows over it painted in.
QImage MarkedField(volterna::Form1& window) {
  QImage picture = window.grab().toImage();
  const auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("TxtInerFile"));
  QRect area = field->geometry();
  for (QWidget* tip : QApplication::topLevelWidgets()) {
    if (!tip->inherits("QTipLabel") || !tip->isVisible()) continue;
    const QRect placed(window.mapFromGlobal(tip->pos()), tip->size());
    QPainter(&picture).drawPixmap(placed.topLeft(), tip->grab());
    area |= placed;
  }
  return picture.copy(area.adjusted(-kMarksMargin, -kMarksMargin, kMarksMargin, kMarksMargin) &
                      picture.rect());
}

}  // namespace

int main(int argc, char* argv[]) {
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
  const QCommandLineOption marks(
      QStringLiteral("marks"),
      QStringLiteral("Show <circuit> in the input field with its marks, resting on its first "
                     "error, and render the field only."),
      QStringLiteral("circuit"));
  parser.addOption(marks);
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  const QString output = parser.positionalArguments().first();

  volterna::Form1 window;
  window.show();
  // After activation, which points the lists at the program's folder.
  QTimer::singleShot(100, &window, [&window] { ShowFolder(window, QDir::homePath()); });
  Settle(application);
  if (parser.isSet(walk_through)) {
    window.CmdShembulli_Click();
    while (window.WalkThrough().ExampleStep < 22) window.CmdNext_Click();
  }
  if (parser.isSet(equations)) {
    QTemporaryDir folder;
    if (!folder.isValid() || !CalculateEquations(window, parser.value(equations), folder.path())) {
      std::fprintf(stderr, "cannot calculate %s\n", qPrintable(parser.value(equations)));
      return 1;
    }
    Settle(application);
  }
  if (parser.isSet(marks)) {
    // The tool tip shows at once; the picture is taken before any event
    // could take it away.
    if (!RestOnFirstError(window, parser.value(marks))) {
      std::fprintf(stderr, "no error is marked in %s\n", qPrintable(parser.value(marks)));
      return 1;
    }
  }
  const QImage picture = parser.isSet(marks) ? MarkedField(window) : window.grab().toImage();
  if (!picture.save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
