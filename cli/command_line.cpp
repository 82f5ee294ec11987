#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "cli/calculate_command.h"
#include "cli/check_command.h"
#include "cli/draw_command.h"
#include "cli/exercise_options.h"
#include "cli/exercises_command.h"
#include "cli/link_command.h"
#include "terminal/terminal.h"
#include "translations/qt_texts.h"

namespace volterna {
namespace {

constexpr int kUsageError = 2;

// The window options that Qt's application object reads itself, with a value
// where they take one. Parsed here only so that they are not mistaken for
// unknown ones.
QList<QCommandLineOption> QtWindowOptions() {
  QList<QCommandLineOption> options;
  for (const char* valued :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "style", "stylesheet", "session", "display", "geometry"}) {
    options.append(
        QCommandLineOption(QString::fromLatin1(valued), QString(), QStringLiteral("value")));
  }
  for (const char* flag : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    options.append(QCommandLineOption(QString::fromLatin1(flag)));
  }
  for (QCommandLineOption& option : options) option.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

QtMessageHandler qt_messages = nullptr;

// Outside a desktop session a GUI application says that it makes a runtime
// folder of its own; that is no news to a user of the command line, whose
// standard error carries the program's own messages.
void WithoutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  if (message.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
  qt_messages(type, context, message);
}

// The application object for what the arguments ask: a core one, or, to
// draw PDF pages (which needs the fonts), a GUI one on the platform that
// needs no display.
std::unique_ptr<QCoreApplication> CommandApplication(int& argc, char* argv[], bool drawsPages) {
  if (!drawsPages) return std::make_unique<QCoreApplication>(argc, argv);
  static char platform[] = "-platform";
  static char offscreen[] = "offscreen";
  static int offscreenArgc = 3;
  static char* offscreenArgv[] = {argv[0], platform, offscreen, nullptr};
  qt_messages = qInstallMessageHandler(WithoutRuntimeFolderNotice);
  auto application = std::make_unique<QGuiApplication>(offscreenArgc, offscreenArgv);
  qInstallMessageHandler(qt_messages);
  return application;
}

// What the arguments ask for.
struct Request {
  // False when the parser met an argument it does not know.
  bool understood = false;
  bool help = false;
  bool version = false;
  bool calculate = false;
  bool draw = false;
  bool pdf = false;
  std::optional<QString> view;
  bool check = false;
  bool link = false;
  std::optional<QString> base;
  std::optional<QString> exercises;
  std::optional<QString> nodes;
  std::optional<QString> branches;
  std::optional<QString> seed;
  bool dc = false;
  bool ac = false;
  bool replace = false;
  QStringList files;

  bool Answers() const { return help || version; }
  bool TakesFiles() const { return calculate || draw || check || link || exercises; }
  // The options that only --exercises takes.
  bool ShapesExercises() const { return nodes || branches || seed || dc || ac || replace; }
  bool AsksNothing() const {
    return understood && !Answers() && !TakesFiles() && !pdf && !view && !base &&
           !ShapesExercises() &&
           files.isEmpty();
  }
  ExerciseArguments Exercises() const {
    return {exercises.value_or(QString()), nodes, branches, seed, dc, ac, replace};
  }
};

// One of the program's options: its names and help, with the name of its
// value when it takes one, and what it sets in the request.
struct OptionRow {
  QCommandLineOption option;
  std::variant<bool Request::*, std::optional<QString> Request::*> sets;
};

// The program's options, in the order its help lists them.
std::vector<OptionRow> ProgramOptions() {
  return {
      {QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Shfaq këtë ndihmë dhe del.")),
       &Request::help},
      {QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                          QStringLiteral("Shfaq versionin e programit dhe del.")),
       &Request::version},
      {CalculateOption(), &Request::calculate},
      {DrawOption(), &Request::draw},
      {PdfOption(), &Request::pdf},
      {ViewOption(), &Request::view},
      {CheckOption(), &Request::check},
      {LinkOption(), &Request::link},
      {BaseOption(), &Request::base},
      {ExercisesOption(), &Request::exercises},
      {NodesOption(), &Request::nodes},
      {BranchesOption(), &Request::branches},
      {DcOption(), &Request::dc},
      {AcOption(), &Request::ac},
      {SeedOption(), &Request::seed},
      {ReplaceOption(), &Request::replace},
  };
}

void SetUp(QCommandLineParser& parser, const std::vector<OptionRow>& options) {
  // Qt's window options take one dash and a whole word.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Volterna: llogaritja e qarqeve elektrike AC / DC me metodën e potencialeve të nyjeve."));
  for (const OptionRow& row : options) parser.addOption(row.option);
  parser.addOptions(QtWindowOptions());
  parser.addPositionalArgument(
      QStringLiteral("SKEDARI"),
      QStringLiteral("Skedari i qarkut (.txt) që llogaritet me --calculate, vizatohet me "
                     "--draw, kontrollohet me --check ose jepet si lidhje me --link; me --exercises, dosja e "
                     "ushtrimeve."),
      QStringLiteral("[SKEDARI…]"));
}

// What the parsed arguments ask for.
Request RequestOf(const QCommandLineParser& parser, const std::vector<OptionRow>& options,
                  bool understood) {
  Request request;
  request.understood = understood;
  request.files = parser.positionalArguments();
  for (const OptionRow& row : options) {
    if (!parser.isSet(row.option)) continue;
    if (const auto* flag = std::get_if<bool Request::*>(&row.sets)) {
      request.*(*flag) = true;
    } else {
      // Of a repeated option, the last value counts.
      request.*std::get<std::optional<QString> Request::*>(row.sets) = parser.value(row.option);
    }
  }
  return request;
}

// What is wrong with the PDF options, or nothing.
QString PdfOptionsError(const Request& request) {
  if (!request.calculate && (request.pdf || request.view)) {
    return QStringLiteral("--%1 vlen vetëm bashkë me --calculate.")
        .arg(request.pdf ? QStringLiteral("pdf") : QStringLiteral("view"));
  }
  if (request.view && !request.pdf) {
    return QStringLiteral("--view vlen vetëm bashkë me --pdf.");
  }
  if (request.view && !ViewNamed(*request.view)) {
    return QStringLiteral(
               "Pamje e panjohur për --view: '%1' (numerike, grafike, ekuacionet, skema).")
        .arg(*request.view);
  }
  return {};
}

// What is wrong with the exercise options, or nothing.
QString ExerciseOptionsError(const Request& request) {
  if (!request.exercises) {
    if (!request.ShapesExercises()) return {};
    return QStringLiteral("--%1 vlen vetëm bashkë me --exercises.")
        .arg(request.nodes      ? QStringLiteral("nodes")
             : request.branches ? QStringLiteral("branches")
             : request.seed     ? QStringLiteral("seed")
             : request.dc       ? QStringLiteral("dc")
             : request.ac       ? QStringLiteral("ac")
                                : QStringLiteral("replace"));
  }
  if (request.calculate || request.draw || request.check) {
    return QStringLiteral("Zgjidhni njërën: --%1 ose --exercises.")
        .arg(request.calculate ? QStringLiteral("calculate")
             : request.draw    ? QStringLiteral("draw")
                               : QStringLiteral("check"));
  }
  if (!request.Answers() && request.files.size() != 1)
    return QStringLiteral("Jepni një dosje për --exercises.");
  const auto order = ReadExerciseArguments(request.Exercises());
  if (const QString* error = std::get_if<QString>(&order)) return *error;
  return {};
}

// What is wrong with the link options, or nothing.
QString LinkOptionsError(const Request& request) {
  if (!request.link) {
    return request.base ? QStringLiteral("--base vlen vetëm bashkë me --link.") : QString();
  }
  if (request.calculate || request.draw || request.check || request.exercises) {
    return QStringLiteral("Zgjidhni njërën: --%1 ose --link.")
        .arg(request.calculate ? QStringLiteral("calculate")
             : request.draw    ? QStringLiteral("draw")
             : request.check   ? QStringLiteral("check")
                               : QStringLiteral("exercises"));
  }
  if (!request.Answers() && request.files.size() != 1)
    return QStringLiteral("Jepni një skedar qarku për --link.");
  return request.base ? LinkBaseError(*request.base) : QString();
}

// What is wrong with the arguments, or nothing.
QString UsageError(const QCommandLineParser& parser, const Request& request) {
  if (!request.understood) return parser.errorText();
  if (!request.TakesFiles() && !request.files.isEmpty()) {
    return QStringLiteral("Argument i panjohur: '%1'.").arg(request.files.constFirst());
  }
  if (const QString error = LinkOptionsError(request); !error.isEmpty()) return error;
  if (const QString error = ExerciseOptionsError(request); !error.isEmpty()) return error;
  if (request.check && (request.calculate || request.draw)) {
    return QStringLiteral("Zgjidhni njërën: --%1 ose --check.")
        .arg(request.calculate ? QStringLiteral("calculate") : QStringLiteral("draw"));
  }
  if (request.TakesFiles() && !request.Answers() && request.files.isEmpty()) {
    return QStringLiteral("Jepni të paktën një skedar qarku për --%1.")
        .arg(request.calculate ? QStringLiteral("calculate")
             : request.draw    ? QStringLiteral("draw")
                               : QStringLiteral("check"));
  }
  return PdfOptionsError(request);
}

// Tells what is wrong on standard error, the usage line naming the program
// as it was called; the exit status.
int Refuse(const QStringList& arguments, const QString& error) {
  const QString program = QFileInfo(arguments.value(0, QStringLiteral("volterna"))).fileName();
  Print(stderr, QStringLiteral("%1: %2\nPër ndihmë: %1 --help\n").arg(program, error));
  return kUsageError;
}

// Does what arguments without a fault ask; the exit status.
int Answer(const QCommandLineParser& parser, const Request& request, bool writesPdf) {
  if (request.help) {
    Print(stdout, parser.helpText());
    return 0;
  }
  if (request.version) {
    Print(stdout, QStringLiteral("volterna %1\n").arg(QStringLiteral(VOLTERNA_VERSION)));
    return 0;
  }
  if (request.check) return CheckFiles(request.files);
  if (request.link) {
    return PrintLink(request.files.constFirst(), request.base.value_or(DefaultLinkBase()));
  }
  if (request.exercises) {
    return WriteExerciseSheet(std::get<ExerciseOrder>(ReadExerciseArguments(request.Exercises())),
                              request.files.constFirst());
  }
  const std::optional<ResultsView> pdfView =
      writesPdf ? ViewNamed(request.view.value_or(QStringLiteral("numerike")))
                : std::optional<ResultsView>();
  return CalculateFiles(request.files, {request.calculate, request.draw, pdfView});
}

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  const std::vector<OptionRow> options = ProgramOptions();
  QCommandLineParser parser;
  SetUp(parser, options);
  const Request request = RequestOf(parser, options, parser.parse(arguments));
  if (request.AsksNothing()) return {};

  QString error = UsageError(parser, request);
  const bool writesPdf = error.isEmpty() && !request.Answers() && request.pdf;
  const bool writesSheet = error.isEmpty() && !request.Answers() && request.exercises;
  if (writesSheet) FixHashOrder();
  const bool drawsPages = writesPdf || writesSheet;
  const std::unique_ptr<QCoreApplication> application = CommandApplication(argc, argv, drawsPages);
  ShowQtTextsInAlbanian(*application);
  // Qt's parser words its error as it parses: once more, now in Albanian.
  if (!request.understood) {
    parser.parse(arguments);
    error = parser.errorText();
  }
  if (!error.isEmpty()) return {Refuse(arguments, error)};
  return {StatusAfterStandardOutput(Answer(parser, request, writesPdf))};
}

}  // namespace volterna
