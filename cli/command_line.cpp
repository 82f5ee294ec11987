#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "cli/calculate_command.h"
#include "cli/check_command.h"
#include "cli/draw_command.h"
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

// What is wrong with the PDF options, or nothing.
QString PdfOptionsError(const QCommandLineParser& parser, const QCommandLineOption& calculate,
                        const QCommandLineOption& pdf, const QCommandLineOption& view) {
  if (!parser.isSet(calculate) && (parser.isSet(pdf) || parser.isSet(view))) {
    return QStringLiteral("--%1 vlen vetëm bashkë me --calculate.")
        .arg(parser.isSet(pdf) ? QStringLiteral("pdf") : QStringLiteral("view"));
  }
  if (parser.isSet(view) && !parser.isSet(pdf)) {
    return QStringLiteral("--view vlen vetëm bashkë me --pdf.");
  }
  if (parser.isSet(view) && !ViewNamed(parser.value(view))) {
    return QStringLiteral(
               "Pamje e panjohur për --view: '%1' (numerike, grafike, ekuacionet, skema).")
        .arg(parser.value(view));
  }
  return {};
}

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));

  QCommandLineParser parser;
  // Qt's window options take one dash and a whole word.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Volterna: llogaritja e qarqeve elektrike AC / DC me metodën e potencialeve të nyjeve."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shfaq këtë ndihmë dhe del."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shfaq versionin e programit dhe del."));
  const QCommandLineOption calculate = CalculateOption();
  const QCommandLineOption pdf = PdfOption();
  const QCommandLineOption view = ViewOption();
  const QCommandLineOption draw = DrawOption();
  const QCommandLineOption check = CheckOption();
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(calculate);
  parser.addOption(draw);
  parser.addOption(pdf);
  parser.addOption(view);
  parser.addOption(check);
  parser.addOptions(QtWindowOptions());
  parser.addPositionalArgument(
      QStringLiteral("SKEDARI"),
      QStringLiteral("Skedari i qarkut (.txt) që llogaritet me --calculate, vizatohet me "
                     "--draw ose kontrollohet me --check."),
      QStringLiteral("[SKEDARI…]"));

  const bool understood = parser.parse(arguments);
  const QStringList files = parser.positionalArguments();
  const bool answers = parser.isSet(help) || parser.isSet(version);
  const bool calculates = parser.isSet(calculate);
  const bool draws = parser.isSet(draw);
  const bool checks = parser.isSet(check);
  const bool takesFiles = calculates || draws || checks;
  const bool pdfOptions = parser.isSet(pdf) || parser.isSet(view);
  if (understood && !answers && !takesFiles && !pdfOptions && files.isEmpty()) return {};

  QString error;
  if (!understood) {
    error = parser.errorText();
  } else if (!takesFiles && !files.isEmpty()) {
    error = QStringLiteral("Argument i panjohur: '%1'.").arg(files.constFirst());
  } else if (checks && (calculates || draws)) {
    error = QStringLiteral("Zgjidhni njërën: --%1 ose --check.")
                .arg(calculates ? QStringLiteral("calculate") : QStringLiteral("draw"));
  } else if (takesFiles && !answers && files.isEmpty()) {
    error = QStringLiteral("Jepni të paktën një skedar qarku për --%1.")
                .arg(calculates ? QStringLiteral("calculate")
                     : draws    ? QStringLiteral("draw")
                                : QStringLiteral("check"));
  } else {
    error = PdfOptionsError(parser, calculate, pdf, view);
  }
  const bool writesPdf = error.isEmpty() && !answers && parser.isSet(pdf);
  const std::unique_ptr<QCoreApplication> application = CommandApplication(argc, argv, writesPdf);
  ShowQtTextsInAlbanian(*application);
  // Qt's parser words its error as it parses: once more, now in Albanian.
  if (!understood) {
    parser.parse(arguments);
    error = parser.errorText();
  }
  // The usage line names the program as it was called.
  const QString program = QFileInfo(arguments.value(0, QStringLiteral("volterna"))).fileName();
  if (!error.isEmpty()) {
    Print(stderr, QStringLiteral("%1: %2\nPër ndihmë: %1 --help\n").arg(program, error));
    return {kUsageError};
  }
  if (parser.isSet(help)) {
    Print(stdout, parser.helpText());
  } else if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("volterna %1\n").arg(QStringLiteral(VOLTERNA_VERSION)));
  } else if (checks) {
    return {CheckFiles(files)};
  } else {
    const QString viewName = parser.isSet(view) ? parser.value(view) : QStringLiteral("numerike");
    const std::optional<ResultsView> pdfView =
        writesPdf ? ViewNamed(viewName) : std::optional<ResultsView>();
    return {CalculateFiles(files, {calculates, draws, pdfView})};
  }
  return {0};
}

}  // namespace volterna
