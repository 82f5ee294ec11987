// The checker reads as the calculation reads: on every circuit file of the
// fuzzing seeds and the test data, and on seeded random texts that go where
// readings differ (counts, commas, signs, j, J and i, blanks, huge numbers,
// every line end, impedances too small to solve), it tells that the
// calculation fails exactly when the calculation fails; its error is where
// the calculation's reading stops, for the same reason, or else where the
// solve fails, at the branches of the node it names, or, where the solve
// stops at a part without a path to node N, the errors of the nodes not
// joined, and nowhere when the calculation succeeds; the values its warnings tell are the values
// the reading took; its capacity warnings are the calculation's capacity message; and the nodes it
// names as unjoined are those that a search of the branches from node N does not reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/circuit_reader.h"
#include "circuit/leading_number.h"
#include "circuit/rounding.h"
#include "circuit/text_lines.h"
#include "files/windows1252_file_store.h"
#include "run/calculation_run.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

constexpr int kHeadLines = 6;

struct Reading {
  std::vector<std::string_view> lines;
  std::variant<Circuit, ReadFailure> read;
  const Circuit& circuit() const {
    if (const auto* failure = std::get_if<ReadFailure>(&read)) return failure->partial;
    return std::get<Circuit>(read);
  }
};

// The characters [begin, end) of a line.
std::string Characters(std::string_view line, ColumnSpan span) {
  const LineCharacters characters(line);
  return std::string(characters.Text(span.begin, span.end));
}

// The field of `branch` whose characters hold `columns`.
BranchField FieldHolding(const Branch& branch, ColumnSpan columns) {
  for (int f = 0; f < kBranchFieldCount; ++f) {
    const ColumnSpan field = branch.fields[static_cast<std::size_t>(f)];
    if (field.begin <= columns.begin && columns.end <= field.end)
      return static_cast<BranchField>(f);
  }
  ADD_FAILURE() << "no field holds columns " << columns.begin << " to " << columns.end;
  return BranchField::NodeA;
}

bool IsComplex(BranchField field) {
  return field != BranchField::NodeA && field != BranchField::NodeB;
}

// A field's text read again on its own, with the public parsers.
Complex ReadAgain(const std::string& text, bool complex) {
  return complex ? ReIm(text) : Complex{LeadingNumber(text), 0};
}

// Text the finding says is passed over changes nothing when it is replaced
// by other characters that no number, sign or unit takes.
void ExpectPassedOver(const Finding& finding, std::string_view line, ColumnSpan field,
                      bool complex) {
  const LineCharacters characters(line);
  std::string masked;
  for (int c = field.begin; c < field.end; ++c) {
    const bool ignored = finding.columns.begin <= c && c < finding.columns.end;
    masked += ignored && !characters.IsBlank(c) ? std::string("#")
                                                : std::string(characters.Text(c, c + 1));
  }
  EXPECT_EQ(ReadAgain(masked, complex), finding.value) << "masked: " << masked;
}

void ExpectFieldValue(const Finding& finding, const Reading& reading) {
  const std::string_view line = reading.lines[static_cast<std::size_t>(finding.line) - 1];
  const Circuit& circuit = reading.circuit();
  if (finding.line == 2 || finding.line == 4) {
    const FieldReading& count =
        finding.line == 2 ? circuit.nodeCountReading : circuit.branchCountReading;
    EXPECT_EQ(finding.value, count.value);
    EXPECT_EQ(finding.value.re, LeadingNumber(line));
    return;
  }
  const auto branch = std::find_if(circuit.branches.begin(), circuit.branches.end(),
                                   [&](const Branch& b) { return b.line == finding.line; });
  ASSERT_NE(branch, circuit.branches.end()) << "no branch was read in line " << finding.line;
  const BranchField field = FieldHolding(*branch, finding.columns);
  const ColumnSpan columns = branch->Field(field);
  EXPECT_EQ(finding.value, branch->Reading(field).value);
  EXPECT_EQ(finding.value, ReadAgain(Characters(line, columns), IsComplex(field)));
  // The value the calculation goes on with.
  const std::array<Complex, 3> values = {branch->impedance, branch->emf, branch->source};
  if (IsComplex(field)) {
    EXPECT_EQ(finding.value, values[static_cast<std::size_t>(field) - 2]);
  }
  if (finding.kind != FindingKind::NotWhole)
    ExpectPassedOver(finding, line, columns, IsComplex(field));
}

// The nodes that no branch touches, and those touched but not reached from
// node N through branches: a breadth-first search.
std::array<std::set<int>, 2> UnjoinedNodes(const Circuit& circuit) {
  const int n = circuit.nodeCount;
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n) + 1);
  for (const Branch& b : circuit.branches) {
    neighbours[static_cast<std::size_t>(b.a.node)].push_back(b.b.node);
    neighbours[static_cast<std::size_t>(b.b.node)].push_back(b.a.node);
  }
  std::vector<bool> reached(static_cast<std::size_t>(n) + 1);
  std::queue<int> next;
  next.push(n);
  reached[static_cast<std::size_t>(n)] = true;
  while (!next.empty()) {
    const int node = next.front();
    next.pop();
    for (const int other : neighbours[static_cast<std::size_t>(node)]) {
      if (!reached[static_cast<std::size_t>(other)]) {
        reached[static_cast<std::size_t>(other)] = true;
        next.push(other);
      }
    }
  }
  std::array<std::set<int>, 2> unjoined;
  for (int node = 1; node <= n; ++node) {
    const bool touched = !neighbours[static_cast<std::size_t>(node)].empty();
    if (!touched && n > 1) unjoined[0].insert(node);
    if (touched && !reached[static_cast<std::size_t>(node)]) unjoined[1].insert(node);
  }
  return unjoined;
}

void ExpectUnjoinedNodes(const std::vector<Finding>& findings, const Circuit& circuit) {
  std::array<std::set<int>, 2> told;
  for (const Finding& finding : findings) {
    if (finding.kind == FindingKind::UnusedNodes)
      told[0].insert(finding.nodes.begin(), finding.nodes.end());
    if (finding.kind == FindingKind::CutOff)
      told[1].insert(finding.nodes.begin(), finding.nodes.end());
  }
  if (circuit.nodeCount > kMaxNodes) {
    EXPECT_TRUE(told[0].empty() && told[1].empty());
    return;
  }
  const std::array<std::set<int>, 2> expected = UnjoinedNodes(circuit);
  EXPECT_EQ(told[0], expected[0]);
  EXPECT_EQ(told[1], expected[1]);
}

// A solve failure named at a node is told at the node fields that name it,
// in every branch that touches it, or at the node count when none does.
void ExpectToldAtItsNode(const Finding& error, const Reading& reading) {
  const Circuit& circuit = reading.circuit();
  if (error.nodes.empty()) return;
  ASSERT_EQ(error.nodes.size(), 1u);
  const int node = error.nodes[0];
  const auto touching =
      std::count_if(circuit.branches.begin(), circuit.branches.end(),
                    [node](const Branch& b) { return b.a.node == node || b.b.node == node; });
  std::vector<LineSpan> places = {{error.line, error.columns}};
  places.insert(places.end(), error.alsoAt.begin(), error.alsoAt.end());
  ASSERT_EQ(static_cast<long>(places.size()), std::max<long>(touching, 1));
  for (const LineSpan& place : places) {
    if (touching == 0) {
      EXPECT_EQ(place.line, 2);
      continue;
    }
    const std::string_view line = reading.lines[static_cast<std::size_t>(place.line) - 1];
    const std::string marked = Characters(line, place.columns);
    EXPECT_EQ(RoundHalfEven(LeadingNumber(marked)), node) << "marked: " << marked;
    const auto branch = std::find_if(circuit.branches.begin(), circuit.branches.end(),
                                     [&](const Branch& b) { return b.line == place.line; });
    ASSERT_NE(branch, circuit.branches.end());
    EXPECT_TRUE(branch->a.node == node || branch->b.node == node);
  }
}

// Whether the calculation's own solve of a circuit read within the capacity
// stops at a part without a path to node N.
bool StopsUnconnected(const Circuit& circuit) {
  const auto solution = Solve(std::get<NodalSystem>(AssembleNodalSystem(circuit)));
  const auto* failure = std::get_if<SolveFailure>(&solution);
  return failure && failure->kind == SolveFailure::Kind::Unconnected;
}

bool Tells(const std::vector<Finding>& findings, FindingKind kind) {
  return std::any_of(findings.begin(), findings.end(),
                     [kind](const Finding& f) { return f.kind == kind; });
}

// What the texts gave, to see that they went everywhere: the kinds of
// finding, each reason of a stop, and the readings that succeeded.
struct Seen {
  std::set<FindingKind> kinds;
  std::set<ReadFailureKind> stops;
  int read = 0;
  int solveFailures = 0;
};

void ExpectAgreement(const std::string& text, Seen& seen) {
  SCOPED_TRACE("text: " + text.substr(0, 400));
  const std::vector<Finding> findings = CheckCircuitText(text);
  for (const Finding& finding : findings) {
    seen.kinds.insert(finding.kind);
    if (finding.kind == FindingKind::ReadStop) seen.stops.insert(finding.stop);
  }
  const Reading reading{SplitLines(text), ReadCircuit(text)};

  // The calculation itself, with the text as its circuit file.
  testing::MemoryFileStore files;
  files.files[testing::kCircuitPath] = text;
  testing::RecordingHost host;
  const Calculation calculation = CalculateCircuit(testing::TestInputs(), host, files);

  std::vector<Finding> errors;
  std::copy_if(findings.begin(), findings.end(), std::back_inserter(errors),
               [](const Finding& f) { return f.severity == FindingSeverity::Error; });
  EXPECT_EQ(CalculationFails(findings), calculation.outcome != RunOutcome::Reported);
  if (calculation.outcome == RunOutcome::ReadFailed) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(findings.back().severity, FindingSeverity::Error);
    EXPECT_EQ(errors[0].kind, FindingKind::ReadStop);
    EXPECT_EQ(errors[0].line, calculation.readFailure->line);
    EXPECT_EQ(errors[0].stop, calculation.readFailure->kind);
    EXPECT_EQ(errors[0].columns, calculation.readFailure->span);
  } else {
    ++seen.read;
    const bool capacityMessage =
        !host.messages.empty() && host.messages[0].text == testing::kCapacityMessage;
    // The errors of nodes without a path to node N, and the others.
    std::vector<Finding> unjoined;
    std::vector<Finding> others;
    for (const Finding& error : errors) {
      const bool connection =
          error.kind == FindingKind::UnusedNodes || error.kind == FindingKind::CutOff;
      (connection ? unjoined : others).push_back(error);
    }
    if (calculation.outcome == RunOutcome::SolveFailed && !capacityMessage) {
      ++seen.solveFailures;
      if (StopsUnconnected(std::get<Circuit>(reading.read))) {
        // Told by the errors of the nodes not joined alone.
        EXPECT_TRUE(others.empty()) << others[0].sentence;
        EXPECT_FALSE(unjoined.empty());
      } else {
        ASSERT_EQ(others.size(), 1u);
        EXPECT_EQ(others[0].kind, FindingKind::SolveFails);
        ExpectToldAtItsNode(others[0], reading);
      }
    } else {
      EXPECT_TRUE(others.empty()) << others[0].sentence;
      // A circuit with nodes not joined to node N never solves.
      if (!capacityMessage) {
        EXPECT_TRUE(unjoined.empty()) << unjoined[0].sentence;
      }
    }
    EXPECT_EQ(Tells(findings, FindingKind::NodesOverCapacity) ||
                  Tells(findings, FindingKind::BranchesOverCapacity),
              capacityMessage);
    ExpectUnjoinedNodes(findings, std::get<Circuit>(reading.read));
  }

  for (const Finding& finding : findings) {
    if (finding.severity == FindingSeverity::Error) continue;
    ASSERT_GE(finding.line, 1);
    const int lastLine = finding.lastLine > 0 ? finding.lastLine : finding.line;
    ASSERT_LE(finding.line, lastLine);
    ASSERT_LE(lastLine, static_cast<int>(reading.lines.size()));
    const std::string_view line = reading.lines[static_cast<std::size_t>(lastLine) - 1];
    EXPECT_LE(finding.columns.end, CharacterCount(line));
    switch (finding.kind) {
      case FindingKind::UppercaseJ:
      case FindingKind::NoNumber:
      case FindingKind::IgnoredText:
      case FindingKind::NotWhole:
        ExpectFieldValue(finding, reading);
        break;
      case FindingKind::LineBeyondCount:
        EXPECT_GT(finding.line, kHeadLines + reading.circuit().branchCount.lines);
        break;
      default:
        break;
    }
  }
}

// ---------------------------------------------------------------- files

std::vector<std::filesystem::path> CircuitFiles() {
  std::vector<std::filesystem::path> paths;
  for (const char* folder : {VOLTERNA_SEED_CORPUS_DIR, VOLTERNA_TEST_DATA_DIR}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".txt") paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(CheckerAgreesWithTheCalculation, OnEveryCircuitFileOfTheSeedsAndTheTestData) {
  const std::vector<std::filesystem::path> paths = CircuitFiles();
  ASSERT_GT(paths.size(), 20u);
  Windows1252FileStore store;
  Seen seen;
  for (const auto& path : paths) {
    SCOPED_TRACE(path.string());
    // Read as the calculation reads a file.
    const std::optional<std::string> text = store.ReadText(path.string());
    ASSERT_TRUE(text.has_value());
    ExpectAgreement(*text, seen);
  }
}

// ---------------------------------------------------------------- random texts

class RandomCircuitText {
 public:
  explicit RandomCircuitText(unsigned seed) : random_(seed) {}

  std::string Next() {
    nodes_ = 1 + Pick(6);
    // Now and then a circuit at the branch capacity, its lines nearly all
    // sound so that the reading gets that far.
    const int branches = Chance(0.05) ? 30 + Pick(3) : Pick(6);
    sound_ = branches >= 30 ? 0.999 : 0.8;
    std::vector<std::string> lines = {
        Label(), OneOf(NodeCounts()), Label(), OneOf(BranchCounts(branches)), Label(), Label()};
    const int written = std::max(0, branches + Pick(5) - 2);
    for (int k = 0; k < written; ++k)
      lines.push_back(Chance((1 - sound_) / 4) ? Label() : BranchLine());
    std::string text;
    for (const std::string& line : lines) text += line + LineEnd();
    if (Chance(0.2) && !text.empty()) text.pop_back();  // a last line without its end
    return text;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  std::string OneOf(const std::vector<std::string>& choices) {
    return choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
  }

  std::string LineEnd() { return OneOf({"\r\n", "\r\n", "\r\n", "\r", "\n"}); }
  std::string Label() {
    return OneOf({"numëri i nyjeve:", "", "NyjaA, NyjaB, R+jX, Er+jEi, Jr+jJi", "Jr, 3, j", "?",
                  "1, 2, 3, 4, 5"});
  }
  std::vector<std::string> NodeCounts() {
    const std::string n = std::to_string(nodes_);
    return {n,     n,   n,  " " + n + " ", n + " nyje", "0",     "-1",
            "2.5", "?", "", "21",          "1e300",     "1e400", "1" + std::string(400, '0'),
            "4e0", "3J"};
  }
  std::vector<std::string> BranchCounts(int branches) {
    const std::string m = std::to_string(branches);
    return {m, m, m, m + ".5", "-" + m, "?", "", "1e400", m + " degë", "30.5", "0"};
  }
  std::string Node() {
    if (Chance(sound_)) return std::to_string(1 + Pick(nodes_));
    return OneOf({"0", std::to_string(nodes_ + 1), "2.5", "1.5", "a", "", " 1 ", "1e400", "1J",
                  "-1", "1 2", "ë1"});
  }
  std::string ComplexField() {
    if (Chance(sound_)) return OneOf({"5", "10 + j2", "-j4", "2 - j"});
    static const std::vector<std::string> kFields = {"5",
                                                     "10 + j2",
                                                     "-j4",
                                                     "j",
                                                     "5 - j",
                                                     "3 + J5",
                                                     "0",
                                                     "",
                                                     "abc",
                                                     "1e400",
                                                     "2 + j1e400",
                                                     "1e200 + j1e200",
                                                     "1e-200",
                                                     "1e-160",
                                                     "3k",
                                                     "5 + 3j",
                                                     "i2",
                                                     "- 2",
                                                     "1 2",
                                                     "+-j3",
                                                     "10ohm",
                                                     "5 + j2 + j3",
                                                     "0 + j0",
                                                     "1e308 + j1e308",
                                                     "-3 - j2",
                                                     "4 +j6",
                                                     "j0",
                                                     "2.5e-3 - j.5",
                                                     "5\t+\tj\t2",
                                                     "5 ë",
                                                     "J",
                                                     "1,5",
                                                     "5 - i",
                                                     "mini",
                                                     "\xC2\xA0"
                                                     "5"};
    return OneOf(kFields);
  }
  std::string BranchLine() {
    const int fields = Chance(sound_) ? 5 : Pick(8);
    std::string line;
    for (int f = 0; f < fields; ++f) {
      if (f > 0) line += OneOf({", ", ",", " , ", ",\t"});
      line += f < 2 ? Node() : ComplexField();
    }
    return line;
  }

  std::mt19937 random_;
  int nodes_ = 1;
  // How often a field is written as it should be.
  double sound_ = 0.8;
};

TEST(CheckerAgreesWithTheCalculation, OnSeededRandomTexts) {
  Seen seen;
  for (const unsigned seed : {1u, 2u, 3u}) {
    RandomCircuitText texts(seed);
    for (int i = 0; i < 1500; ++i) {
      ExpectAgreement(texts.Next(), seen);
      if (::testing::Test::HasFailure()) return;
    }
  }
  // Every kind of finding and every reason a text can stop the reading.
  EXPECT_EQ(seen.kinds.size(), 11u);
  EXPECT_EQ(seen.stops.size(), 8u);
  EXPECT_GT(seen.read, 500);
  EXPECT_GT(seen.solveFailures, 50);
}

}  // namespace
}  // namespace volterna
