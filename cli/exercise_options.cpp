#include "cli/exercise_options.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace volterna {
namespace {

constexpr int kMostExercises = 99;
constexpr int kFewestNodes = 2;

// A whole number written in decimal digits alone, or nothing.
std::optional<std::uint64_t> Digits(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const std::uint64_t value = text.toULongLong(&ok, 10);
  return ok ? std::optional(value) : std::nullopt;
}

// "A-B" or "A" (as A-A), both from `lowest` to `highest` and A <= B.
std::optional<CountRange> RangeOf(const QString& text, int lowest, int highest) {
  const QStringList ends = text.split(QLatin1Char('-'));
  if (ends.size() > 2) return std::nullopt;
  const std::optional<std::uint64_t> low = Digits(ends.constFirst());
  const std::optional<std::uint64_t> high = Digits(ends.constLast());
  if (!low || !high || *low < static_cast<std::uint64_t>(lowest) || *low > *high ||
      *high > static_cast<std::uint64_t>(highest))
    return std::nullopt;
  return CountRange{static_cast<int>(*low), static_cast<int>(*high)};
}

// `low` and `high` name the range's ends as the help does.
QString RangeError(const QString& option, const QString& low, const QString& high, int lowest,
                   int highest, const QString& given) {
  return QStringLiteral(
             "--%1 pret %2-%3 ose %2, numra të plotë nga %4 deri %5, me %2 jo më të "
             "madh se %3: '%6'.")
      .arg(option, low, high)
      .arg(lowest)
      .arg(highest)
      .arg(given);
}

// A circuit of n nodes takes n to 2n - 1 branches: what is wrong with a
// range of branches that leaves no count for the most nodes or for the
// fewest, or nothing.
QString BranchRangeError(CountRange nodes, CountRange branches) {
  if (branches.high < nodes.high) {
    return QStringLiteral("--branches: një qark me %1 nyje ka të paktën %1 degë.").arg(nodes.high);
  }
  const int most = 2 * nodes.low - 1;
  if (branches.low > most) {
    return QStringLiteral("--branches: një qark me %1 nyje ka të shumtën %2 degë.")
        .arg(nodes.low)
        .arg(most);
  }
  return {};
}

// What is said of a range of branches that some circuits take only in part,
// or nothing.
QString NarrowedNotice(CountRange nodes, CountRange branches, const QString& given) {
  const int most = std::min(2 * nodes.low - 1, kMaxBranches);
  if (branches.low >= nodes.high && branches.high <= most) return {};
  return QStringLiteral(
             "Një qark me n nyje ka nga n deri 2n − 1 degë: --branches %1 ngushtohet brenda "
             "këtyre kufijve për çdo qark.")
      .arg(given);
}

}  // namespace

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

QCommandLineOption DcOption() {
  return QCommandLineOption(QStringLiteral("dc"),
                            QStringLiteral("Me --exercises: qarqe me rrymë të vazhduar (pa këtë "
                                           "opsion ose --ac)."));
}

QCommandLineOption AcOption() {
  return QCommandLineOption(QStringLiteral("ac"),
                            QStringLiteral("Me --exercises: qarqe me rrymë alternative (R + jX)."));
}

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

std::variant<ExerciseOrder, QString> ReadExerciseArguments(const ExerciseArguments& arguments) {
  ExerciseOrder order;
  const std::optional<std::uint64_t> count = Digits(arguments.count);
  if (!count || *count < 1 || *count > kMostExercises) {
    return QStringLiteral("--exercises pret numrin e ushtrimeve, nga 1 deri %1: '%2'.")
        .arg(kMostExercises)
        .arg(arguments.count);
  }
  order.count = static_cast<int>(*count);
  if (arguments.nodes) {
    const std::optional<CountRange> nodes = RangeOf(*arguments.nodes, kFewestNodes, kMaxNodes);
    if (!nodes) {
      return RangeError(QStringLiteral("nodes"), QStringLiteral("A"), QStringLiteral("B"),
                        kFewestNodes, kMaxNodes, *arguments.nodes);
    }
    order.settings.nodes = *nodes;
  }
  if (arguments.branches) {
    const std::optional<CountRange> branches = RangeOf(*arguments.branches, 1, kMaxBranches);
    if (!branches) {
      return RangeError(QStringLiteral("branches"), QStringLiteral("C"), QStringLiteral("D"), 1,
                        kMaxBranches, *arguments.branches);
    }
    const QString error = BranchRangeError(order.settings.nodes, *branches);
    if (!error.isEmpty()) return error;
    order.settings.branches = *branches;
    order.narrowed = NarrowedNotice(order.settings.nodes, *branches, *arguments.branches);
  }
  if (arguments.dc && arguments.ac) return QStringLiteral("Zgjidhni njërën: --dc ose --ac.");
  if (arguments.ac) order.settings.kind = CircuitKind::AC;
  order.replace = arguments.replace;
  if (arguments.seed) {
    order.seed = Digits(*arguments.seed);
    if (!order.seed) {
      return QStringLiteral("--seed pret një numër të plotë nga 0 deri 18446744073709551615: '%1'.")
          .arg(*arguments.seed);
    }
  }
  return order;
}

}  // namespace volterna
