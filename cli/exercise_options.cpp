/*
 * Builds the command-line options of an exercise sheet and turns their raw values into an order to
 * write. ReadExerciseArguments checks nothing itself: it converts each Qt string to a UTF-8
 * std::string, keeping absent ones absent, and hands everything to ReadSheetRequest as one
 * SheetRequest. An error sentence from there comes back as a QString; otherwise the SheetOrder is
 * wrapped with the replace flag, which the request never sees.
 */
#include "cli/exercise_options.h"

#include <string>
#include <utility>

namespace volterna {

// The value named N reaches ReadExerciseArguments still as text, in ExerciseArguments::count, and
// is read as a number only by ReadSheetRequest.
QCommandLineOption ExercisesOption() {
  return QCommandLineOption(
      QStringLiteral("exercises"),
      QStringLiteral(
          "Shkruan në DOSJEN e dhënë (krijohet po të mungojë) N ushtrime (1 deri 99): "
          "qarqet ushtrimi-01.txt … me nga një zgjidhje, secili me skedarin e "
          "rezultateve pranë, ushtrimet.pdf (qarku dhe skema e tij, pa rezultate) dhe "
          "zgjidhjet.pdf (me rezultatet, ekuacionet dhe hapat e zgjidhjes). Vlerat janë numra "
          "të plotë ose me një shifër dhjetore, çdo potencial nga 0.1 deri 1000 në "
          "modul. Pa --seed, fara e zgjedhur shkruhet në daljen standarde. Një fletë e "
          "mëparshme në dosje nuk mbishkruhet pa --replace. Statusi i daljes: 0 kur u "
          "shkruan të gjithë skedarët, 1 kur jo."),
      QStringLiteral("N"));
}

// "A-B" names the value only in the help; the range is split and judged by ReadSheetRequest.
QCommandLineOption NodesOption() {
  return QCommandLineOption(
      QStringLiteral("nodes"),
      QStringLiteral("Me --exercises: numri i nyjeve të çdo qarku, nga A deri B (2 deri 20; "
                     "pa këtë opsion 3-5)."),
      QStringLiteral("A-B"));
}

QCommandLineOption BranchesOption() {
  return QCommandLineOption(
      QStringLiteral("branches"),
      QStringLiteral("Me --exercises: numri i degëve të çdo qarku, nga C deri D (deri 30). Një "
                     "qark me n nyje ka nga n deri 2n − 1 degë, brenda këtij intervali kur jepet; "
                     "D të paktën sa nyjet më të shumta, C jo më shumë se 2n − 1 për nyjet më të "
                     "pakta."),
      QStringLiteral("C-D"));
}

// --dc and --ac take no value and are passed on as two booleans, so giving both or neither is
// judged by ReadSheetRequest.
QCommandLineOption DcOption() {
  return QCommandLineOption(QStringLiteral("dc"),
                            QStringLiteral("Me --exercises: qarqe me rrymë të vazhduar (pa këtë "
                                           "opsion ose --ac)."));
}

QCommandLineOption AcOption() {
  return QCommandLineOption(QStringLiteral("ac"),
                            QStringLiteral("Me --exercises: qarqe me rrymë alternative (R + jX)."));
}

// The seed stays text until ReadSheetRequest reads it, so its range is checked there.
QCommandLineOption SeedOption() {
  return QCommandLineOption(
      QStringLiteral("seed"),
      QStringLiteral("Me --exercises: fara e ushtrimeve, një numër i plotë nga 0 deri "
                     "18446744073709551615; e njëjta farë jep të njëjtët skedarë."),
      QStringLiteral("S"));
}

QCommandLineOption ReplaceOption() {
  return QCommandLineOption(
      QStringLiteral("replace"),
      QStringLiteral("Me --exercises: fshin më parë fletën e mëparshme në dosje (ushtrimi-NN.txt, "
                     "ushtrimi-NN.zgj, ushtrimet.pdf, zgjidhjet.pdf; asgjë tjetër); pa këtë "
                     "opsion, një skedar i tillë në dosje e ndal fletën."));
}

namespace {

// An option not given stays nullopt instead of becoming an empty string, so "not given" and "given
// empty" reach ReadSheetRequest as different values.
std::optional<std::string> Utf8(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  return text->toStdString();
}

}  // namespace

std::variant<ExerciseOrder, QString> ReadExerciseArguments(const ExerciseArguments& arguments) {
  // Aggregate initialisation follows SheetRequest's member order: count, nodes, branches, seed,
  // dc, ac; nodes and branches share a type, so swapping those members would still compile.
  const SheetRequest request{
      arguments.count.toStdString(), Utf8(arguments.nodes), Utf8(arguments.branches),
      Utf8(arguments.seed),          arguments.dc,          arguments.ac};
  std::variant<SheetOrder, std::string> read = ReadSheetRequest(request);
  if (const std::string* error = std::get_if<std::string>(&read))
    return QString::fromStdString(*error);
  // The SheetOrder is moved out of the variant; replace bypasses the request and is copied
  // straight across.
  return ExerciseOrder{std::get<SheetOrder>(std::move(read)), arguments.replace};
}

}  // namespace volterna
