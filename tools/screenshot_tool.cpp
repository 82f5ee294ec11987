// Renders the window into the PNG file named on the command line: as it
// stands right after start-up, with --walk-through at the last step of the
// worked example, with --equations CIRCUIT.txt after a calculation of that
// circuit with "ekuacionet" chosen (adding --steps, scrolled to the
// elimination's steps), with --schematic CIRCUIT.txt after one
// with "skema" chosen (the window then grows to show the whole drawing; with
// --caret-line N the caret then stands on line N of the input field, which
// has the focus, and the drawing highlights that line's branch), or
// with --marks CIRCUIT.txt the input
// field around that circuit's text as loaded, its marks drawn and the
// pointer resting on its first error mark, the tool tip included. These are
// the pictures in the README. Run
// it with QT_QPA_PLATFORM=offscreen. The window shows a student's home
// folder, /home/studenti, laid out by the tool where only it sees it
// (student_home.h): the lists show that folder, as they do for an installed
// program, which cannot write into its own folder, and a circuit to
// calculate or mark is a copy in its folder "Qarqet".
//
// With --screen WIDTHxHEIGHT the window opens as the program opens it, on an
// offscreen screen of that size; with --dark the desktop's colour scheme is
// a dark one (in the Fusion style).
#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "tools/dark_palette.h"
#include "tools/held_folder.h"
#include "tools/student_home.h"

#include "files/loaded_field_text.h"
#include "files/replacing_file.h"
#include "widgets/dir_list_box.h"
#include "widgets/drive_list_box.h"
#include "widgets/file_list_box.h"
#include "widgets/message_box.h"
#include "widgets/print_surface.h"
#include "widgets/twips.h"
#include "window/form1.h"
#include "window/window_opening.h"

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

// Chooses the circuit in the file list, in its folder (the results file
// lands beside it), and calculates it with `option` chosen.
bool Calculate(volterna::Form1& window, const QString& circuit, const char* option) {
  const QString name = QFileInfo(circuit).fileName();
  ShowFolder(window, QFileInfo(circuit).path());
  auto* files = window.findChild<volterna::FileListBox*>(QStringLiteral("File"));
  files->Refresh();
  for (int i = 0; i < files->ListCount(); ++i) {
    if (files->List(i) == name) files->SetListIndex(i);
  }
  window.findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
  // The closing message is answered by script instead of waiting for a click.
  volterna::ScriptedMessageBoxes messages;
  window.findChild<QPushButton*>(QStringLiteral("CmdStart"))->click();
  return messages.Shown().size() == 1;
}

// The window as large as the drawing of "skema", so that a picture shows
// all of it.
void ShowWholeDrawing(volterna::Form1& window) {
  const QRect drawing = window.findChild<QWidget*>(QStringLiteral("PicSkema"))->geometry();
  window.hide();
  window.resize(window.size().expandedTo(QSize(drawing.right() + 1, drawing.bottom() + 1)));
  window.show();
}

// Gives the input field the focus with the caret at the end of `line`
// (from 1).
bool PutCaretOnLine(volterna::Form1& window, int line) {
  auto* field = window.findChild<QPlainTextEdit*>(QStringLiteral("TxtInerFile"));
  const QTextBlock block = field->document()->findBlockByNumber(line - 1);
  if (!block.isValid()) return false;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock);
  field->setTextCursor(cursor);
  // The caret shows only in the active window.
  QApplication::setActiveWindow(&window);
  field->setFocus();
  return true;
}

// Scrolls the window down until the heading of the elimination's steps
// stands a little below its top.
bool ScrollToSteps(volterna::Form1& window) {
  const auto* surface = window.findChild<volterna::PrintSurface*>();
  for (const volterna::PrintSurface::PrintedText& printed : surface->Texts()) {
    if (printed.text != QStringLiteral("Hapat e zgjidhjes:")) continue;
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
      if (bar->orientation() != Qt::Vertical || bar->parentWidget() != &window) continue;
      bar->setValue(static_cast<int>(printed.position.y() / volterna::kTwipsPerPixel) - 12);
      return true;
    }
  }
  return false;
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

// What to show before the picture is taken, and where to write it.
struct PictureRequest {
  bool walk_through = false;
  QString equations;
  bool steps = false;
  QString schematic;
  int caret_line = 0;
  QString marks;
  bool screen = false;
  bool dark = false;
  QString output;
};

PictureRequest ReadRequest(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders the Volterna window into a PNG file."));
  parser.addHelpOption();
  const QCommandLineOption walk_through(
      QStringLiteral("walk-through"), QStringLiteral("Show the worked example at its last step."));
  const QCommandLineOption equations(
      QStringLiteral("equations"),
      QStringLiteral("Calculate <circuit> with \"ekuacionet\" chosen first."),
      QStringLiteral("circuit"));
  const QCommandLineOption steps(
      QStringLiteral("steps"),
      QStringLiteral("With --equations, scroll the window to the elimination's steps."));
  const QCommandLineOption schematic(
      QStringLiteral("schematic"),
      QStringLiteral("Calculate <circuit> with \"skema\" chosen first."),
      QStringLiteral("circuit"));
  const QCommandLineOption caret_line(
      QStringLiteral("caret-line"),
      QStringLiteral("With --schematic: the caret on line <line> of the input field."),
      QStringLiteral("line"));
  const QCommandLineOption marks(
      QStringLiteral("marks"),
      QStringLiteral("Show <circuit> in the input field with its marks, resting on its first "
                     "error, and render the field only."),
      QStringLiteral("circuit"));
  const QCommandLineOption screen(
      QStringLiteral("screen"),
      QStringLiteral("Open the window as the program does, on a screen of <size> pixels."),
      QStringLiteral("WIDTHxHEIGHT"));
  const QCommandLineOption dark(
      QStringLiteral("dark"), QStringLiteral("A dark desktop colour scheme, in the Fusion style."));
  parser.addOptions({walk_through, equations, steps, schematic, caret_line, marks, screen, dark});
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG file to write."));
  parser.process(application);
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);
  return {parser.isSet(walk_through),
          parser.value(equations),
          parser.isSet(steps),
          parser.value(schematic),
          parser.value(caret_line).toInt(),
          parser.value(marks),
          parser.isSet(screen),
          parser.isSet(dark),
          parser.positionalArguments().first()};
}

// Lays out the student's home folder and copies the request's circuits
// into its folder of circuits, read before it covers /home, where they may
// lie; the request names the copies then.
bool MoveIntoStudentHome(PictureRequest& request) {
  std::vector<std::pair<QString*, QByteArray>> circuits;
  for (QString* circuit : {&request.equations, &request.schematic, &request.marks}) {
    if (circuit->isEmpty()) continue;
    QFile file(*circuit);
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(*circuit));
      return false;
    }
    circuits.emplace_back(circuit, file.readAll());
  }
  const std::optional<volterna::StudentHome> home = volterna::LayOutStudentHome();
  if (!home) {
    std::fprintf(stderr, "cannot lay out the student's home folder: %s\n", std::strerror(errno));
    return false;
  }
  for (auto& [circuit, bytes] : circuits) {
    *circuit = home->circuits + "/" + QFileInfo(*circuit).fileName();
    QFile copy(*circuit);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) return false;
  }
  qputenv("HOME", QFile::encodeName(home->home));
  return true;
}

// Brings the window to what the request asks for; false, said on standard
// error, when it cannot.
bool Prepare(QApplication& application, volterna::Form1& window, const PictureRequest& request) {
  if (request.walk_through) {
    window.findChild<QPushButton*>(QStringLiteral("CmdShembulli"))->click();
    auto* next = window.findChild<QPushButton*>(QStringLiteral("CmdNext"));
    while (window.WalkThrough().ExampleStep < 22) next->click();
  }
  for (const auto& [circuit, option] : {std::pair{request.equations, "optRezEkuacione"},
                                        std::pair{request.schematic, "optRezSkema"}}) {
    if (circuit.isEmpty()) continue;
    if (!Calculate(window, circuit, option)) {
      std::fprintf(stderr, "cannot calculate %s\n", qPrintable(circuit));
      return false;
    }
    if (std::strcmp(option, "optRezSkema") == 0) ShowWholeDrawing(window);
    Settle(application);
  }
  if (request.steps) {
    if (!ScrollToSteps(window)) {
      std::fprintf(stderr, "no steps are shown\n");
      return false;
    }
    Settle(application);
  }
  if (request.caret_line > 0) {
    if (!PutCaretOnLine(window, request.caret_line)) {
      std::fprintf(stderr, "the input field has no line %d\n", request.caret_line);
      return false;
    }
    Settle(application);
  }
  return true;
}

// The picture as a PNG file, written into the folder held for it.
bool WritePicture(const QImage& picture, const volterna::HeldFolder& folder, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
  const QString why = volterna::ReplaceFile(folder.PathTo(QFileInfo(path).fileName()), png);
  if (why.isEmpty()) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(why));
  return false;
}

// A desktop's dark colour scheme, in the Fusion style.
void UseDarkScheme() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(volterna::DarkPalette());
}

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryFile screen_config;
  const std::optional<QSize> screen = ScreenSize(argc, argv);
  if (screen && !UseOffscreenScreen(*screen, screen_config)) return 1;
  if (!volterna::EnterOwnMounts()) {
    std::fprintf(stderr, "cannot enter a mount namespace of its own: %s\n", std::strerror(errno));
    return 1;
  }
  QApplication application(argc, argv);
  PictureRequest request = ReadRequest(application);
  if (request.screen && !screen) {
    std::fprintf(stderr, "--screen takes a size such as 1280x720\n");
    return 2;
  }
  // Held before the student's folder covers /home, where it may lie.
  const volterna::HeldFolder output(request.output);
  if (!output.IsOpen()) {
    std::fprintf(stderr, "cannot open the folder of %s\n", qPrintable(request.output));
    return 1;
  }
  if (!MoveIntoStudentHome(request)) return 1;
  if (request.dark) UseDarkScheme();

  volterna::Form1 window;
  if (screen) {
    volterna::OpenWithinScreen(window);
  } else {
    window.show();
  }
  // After activation, which points the lists at the program's folder.
  QTimer::singleShot(100, &window, [&window] { ShowFolder(window, QDir::homePath()); });
  Settle(application);
  if (!Prepare(application, window, request)) return 1;
  // The tool tip shows at once; the picture is taken before any event could
  // take it away.
  if (!request.marks.isEmpty() && !RestOnFirstError(window, request.marks)) {
    std::fprintf(stderr, "no error is marked in %s\n", qPrintable(request.marks));
    return 1;
  }
  const QImage picture = request.marks.isEmpty() ? window.grab().toImage() : MarkedField(window);
  return WritePicture(picture, output, request.output) ? 0 : 1;
}
