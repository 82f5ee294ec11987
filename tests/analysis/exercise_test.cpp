// Exercise sheets: the seeded stream, the written values, and 200 seeded
// circuits of each kind read back, solved and checked against Ohm's and
// Kirchhoff's laws and a teacher's rules here, independently of the
// generator's own checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "exercise/exercise_circuit.h"
#include "exercise/exercise_document.h"
#include "exercise/exercise_text.h"
#include "exercise/seeded_random.h"
#include "report/printed_lines.h"
#include "run/calculation_run.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using C = std::complex<double>;

// The first outputs of xoshiro256** seeded through splitmix64, from a
// Python transcription of the published reference code (its splitmix64
// gives 0xE220A8397B1DCDAF first for seed 0, the published value): a sheet
// depends on these numbers alone, on every machine.
TEST(SeededRandom, FollowsTheReferenceAlgorithm) {
  SeededRandom zero(0);
  EXPECT_EQ(zero.Next(), 0x99EC5F36CB75F2B4u);
  EXPECT_EQ(zero.Next(), 0xBF6E1F784956452Au);
  EXPECT_EQ(zero.Next(), 0x1A5F849D4933E6E0u);
  SeededRandom other(12345);
  EXPECT_EQ(other.Next(), 0xBE6A36374160D49Bu);
  EXPECT_EQ(other.Next(), 0x214AAA0637A688C6u);
}

// Every value of a range comes, none outside it, each about as often.
TEST(SeededRandom, BetweenCoversItsRangeEvenly) {
  struct Case {
    int low;
    int high;
  };
  for (const Case range : {Case{5, 5}, Case{0, 1}, Case{-3, 3}, Case{1, 20}}) {
    SeededRandom random(7);
    const int values = range.high - range.low + 1;
    const int draws = 2000 * values;
    std::vector<int> seen(static_cast<std::size_t>(values));
    for (int d = 0; d < draws; ++d) {
      const int value = random.Between(range.low, range.high);
      ASSERT_GE(value, range.low);
      ASSERT_LE(value, range.high);
      ++seen[static_cast<std::size_t>(value - range.low)];
    }
    // 2000 expected each; 10 % off is over four standard deviations.
    for (const int count : seen) EXPECT_NEAR(count, 2000, 200) << range.low << ".." << range.high;
  }
}

// Values in tenths written as a user types them, and read back by the
// circuit reader as the values meant.
TEST(ExerciseText, ValuesAreWrittenReadably) {
  struct Case {
    Tenths re;
    Tenths im;
    const char* text;
  };
  for (const Case c : {Case{150, 30, "15 + j3"}, Case{50, -25, "5 - j2.5"}, Case{200, 0, "20"},
                       Case{5, 0, "0.5"}, Case{5, -5, "0.5 - j0.5"}, Case{0, 40, "j4"},
                       Case{0, -40, "-j4"}, Case{0, 0, "0"}, Case{1005, 15, "100.5 + j1.5"}}) {
    EXPECT_EQ(ComplexText(c.re, c.im), c.text);
    const Complex read = ReIm(c.text);
    EXPECT_EQ(read.re, c.re / 10.0) << c.text;
    EXPECT_EQ(read.im, c.im / 10.0) << c.text;
  }
}

// A branch line's fields as the test reads them on its own: whole numbers
// or one decimal, R + jX with R > 0 (in AC with X != 0), sources with a
// positive real part.
struct Fields {
  int a = 0;
  int b = 0;
  C z;
  C e;
  C j;
};

const std::string kNumber = "((?:0|[1-9][0-9]*)(?:\\.[1-9])?)";
const std::string kComplex = kNumber + "(?: ([+-]) j" + kNumber + ")?";

C ComplexOf(const std::smatch& match, std::size_t first) {
  const double re = std::stod(match[first].str());
  if (!match[first + 2].matched) return re;
  const double im = std::stod(match[first + 2].str());
  return {re, match[first + 1].str() == "-" ? -im : im};
}

// The fields of `line`, or a failed expectation.
Fields ReadFields(const std::string& line, CircuitKind kind) {
  static const std::regex pattern("^([0-9]+), ([0-9]+), " + kComplex + ", " + kComplex + ", " +
                                  kComplex + "$");
  std::smatch match;
  Fields fields;
  EXPECT_TRUE(std::regex_match(line, match, pattern)) << line;
  if (match.empty()) return fields;
  fields.a = std::stoi(match[1].str());
  fields.b = std::stoi(match[2].str());
  fields.z = ComplexOf(match, 3);
  fields.e = ComplexOf(match, 6);
  fields.j = ComplexOf(match, 9);
  EXPECT_GT(fields.z.real(), 0) << line;
  EXPECT_EQ(kind == CircuitKind::AC, fields.z.imag() != 0) << line;
  if (kind == CircuitKind::DC) {
    EXPECT_EQ(line.find('j'), std::string::npos) << line;
  }
  return fields;
}

std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos;
       end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
  return lines;
}

// Whether every node reaches node `nodes` along the branches.
bool AllJoinedToReference(int nodes, const std::vector<Fields>& branches) {
  std::vector<bool> reached(static_cast<std::size_t>(nodes + 1));
  std::queue<int> next;
  next.push(nodes);
  reached[static_cast<std::size_t>(nodes)] = true;
  while (!next.empty()) {
    const int node = next.front();
    next.pop();
    for (const Fields& branch : branches) {
      for (const int other : {branch.a == node ? branch.b : 0, branch.b == node ? branch.a : 0}) {
        if (other == 0 || reached[static_cast<std::size_t>(other)]) continue;
        reached[static_cast<std::size_t>(other)] = true;
        next.push(other);
      }
    }
  }
  for (int node = 1; node <= nodes; ++node)
    if (!reached[static_cast<std::size_t>(node)]) return false;
  return true;
}

// Every node on two branches at least, no more than three branches side by
// side between two nodes, and a source somewhere.
void CheckTeachersRules(int nodes, const std::vector<Fields>& branches) {
  std::vector<int> on(static_cast<std::size_t>(nodes + 1));
  std::map<std::pair<int, int>, int> between;
  bool source = false;
  for (const Fields& branch : branches) {
    ++on[static_cast<std::size_t>(branch.a)];
    ++on[static_cast<std::size_t>(branch.b)];
    ++between[std::minmax(branch.a, branch.b)];
    source = source || branch.e != C(0) || branch.j != C(0);
  }
  for (int node = 1; node <= nodes; ++node)
    EXPECT_GE(on[static_cast<std::size_t>(node)], 2) << "node " << node;
  for (const auto& [pair, count] : between)
    EXPECT_LE(count, 3) << "between " << pair.first << " and " << pair.second;
  EXPECT_TRUE(source);
}

C V(const Potentials& potentials, int node) {
  const Complex v = potentials.v[static_cast<std::size_t>(node)];
  return {v.re, v.im};
}

// Checks one exercise's text and solution against the laws of circuits.
void CheckExercise(const Exercise& exercise, const ExerciseSettings& settings) {
  const std::vector<std::string> lines = CrLfLines(exercise.text);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "numëri i nyjeve:");
  EXPECT_EQ(lines[2], "numëri i degëve:");
  EXPECT_EQ(lines[4], "Informacioni për degët (referoju figurës):");
  EXPECT_EQ(lines[5], "NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   ");
  const int nodes = std::stoi(lines[1]);
  const int count = std::stoi(lines[3]);
  EXPECT_GE(nodes, settings.nodes.low);
  EXPECT_LE(nodes, settings.nodes.high);
  // A teacher's circuit of n nodes: n to 2n - 1 branches, at most 30, and
  // within the range asked for.
  EXPECT_GE(count, nodes);
  EXPECT_LE(count, std::min(2 * nodes - 1, 30));
  if (settings.branches) {
    EXPECT_GE(count, settings.branches->low);
    EXPECT_LE(count, settings.branches->high);
  }
  ASSERT_EQ(lines.size(), 6u + static_cast<std::size_t>(count));

  std::vector<Fields> fields;
  for (int k = 0; k < count; ++k) {
    fields.push_back(ReadFields(lines[6 + static_cast<std::size_t>(k)], settings.kind));
    EXPECT_GE(fields.back().a, 1);
    EXPECT_LE(fields.back().a, nodes);
    EXPECT_GE(fields.back().b, 1);
    EXPECT_LE(fields.back().b, nodes);
    EXPECT_NE(fields.back().a, fields.back().b);
  }
  EXPECT_TRUE(AllJoinedToReference(nodes, fields));
  CheckTeachersRules(nodes, fields);

  // The text read back as a file is, and solved as a calculation solves it.
  const auto read = ReadCircuit(exercise.text);
  ASSERT_TRUE(std::holds_alternative<Circuit>(read));
  const Circuit& circuit = std::get<Circuit>(read);
  EXPECT_EQ(circuit.kind, settings.kind);
  ASSERT_EQ(circuit.nodeCount, nodes);
  ASSERT_EQ(circuit.branches.size(), fields.size());
  const Potentials& potentials = exercise.solved.potentials;
  EXPECT_EQ(V(potentials, nodes), C(0));
  for (int node = 1; node < nodes; ++node) {
    EXPECT_GE(std::abs(V(potentials, node)), 0.1) << exercise.text;
    EXPECT_LE(std::abs(V(potentials, node)), 1000) << exercise.text;
  }
  // Each branch's current by Ohm's law from the potentials, I = (U + E) / Z
  // + J, leaving A; at every node but the reference, the currents leaving
  // add up to nothing.
  std::vector<C> leaving(static_cast<std::size_t>(nodes + 1));
  std::vector<double> scale(static_cast<std::size_t>(nodes + 1), 1);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const Fields& f = fields[k];
    const Branch& branch = circuit.branches[k];
    EXPECT_EQ(C(branch.impedance.re, branch.impedance.im), f.z);
    EXPECT_EQ(C(branch.emf.re, branch.emf.im), f.e);
    EXPECT_EQ(C(branch.source.re, branch.source.im), f.j);
    const C current = (V(potentials, f.a) - V(potentials, f.b) + f.e) / f.z + f.j;
    const Complex computed = exercise.solved.branches[k].i;
    EXPECT_NEAR(std::abs(C(computed.re, computed.im) - current), 0, 1e-9 * (1 + std::abs(current)));
    leaving[static_cast<std::size_t>(f.a)] += current;
    leaving[static_cast<std::size_t>(f.b)] -= current;
    scale[static_cast<std::size_t>(f.a)] += std::abs(current);
    scale[static_cast<std::size_t>(f.b)] += std::abs(current);
  }
  for (int node = 1; node < nodes; ++node) {
    const auto n = static_cast<std::size_t>(node);
    EXPECT_NEAR(std::abs(leaving[n]), 0, 1e-9 * scale[n]) << "node " << node << exercise.text;
  }
}

// The results file of an exercise as `--calculate` makes it: the run reads
// the circuit file, the input field holding its lines as a load leaves
// them. It must reach its results, the same as the generator's.
void CheckCalculation(const Exercise& exercise) {
  testing::MemoryFileStore files;
  testing::RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  files.files[inputs.circuitPath] = exercise.text;
  inputs.inputFieldText = std::regex_replace(exercise.text, std::regex("\r\n"), "\n");
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  ASSERT_EQ(calculation.outcome, RunOutcome::Reported);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(calculation.solved->potentials.v, exercise.solved.potentials.v);
  // The results file starts with the field's lines, an empty line (the
  // field's text ends with a line break) and the title of the results.
  const std::string& results = files.files[calculation.resultsPath];
  EXPECT_EQ(results.rfind(exercise.text + "\r\nRezultatet e llogaritjes:\r\n", 0), 0u);
}

struct SheetCase {
  const char* name;
  ExerciseSettings settings;
};

class ExerciseSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ExerciseSheet, TwoHundredSeedsGiveSolvableCircuitsWithinTheBounds) {
  const ExerciseSettings& settings = GetParam().settings;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    const std::vector<Exercise> exercises = DrawExercises(seed, 1, settings);
    ASSERT_EQ(exercises.size(), 1u) << "seed " << seed;
    SCOPED_TRACE("seed " + std::to_string(seed));
    CheckExercise(exercises.front(), settings);
    CheckCalculation(exercises.front());
    if (HasFailure()) return;
  }
}

ExerciseSettings Settings(CountRange nodes, std::optional<CountRange> branches, CircuitKind kind) {
  ExerciseSettings settings;
  settings.nodes = nodes;
  settings.branches = branches;
  settings.kind = kind;
  return settings;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExerciseSheet,
    ::testing::Values(SheetCase{"DcByDefault", ExerciseSettings{}},
                      SheetCase{"AcByDefault", Settings({3, 5}, std::nullopt, CircuitKind::AC)},
                      SheetCase{"TwoNodes", Settings({2, 2}, std::nullopt, CircuitKind::DC)},
                      // One branch more than a tree: the tree must be a path, its two
                      // ends joined.
                      SheetCase{"TwelveNodesTwelveBranches",
                                Settings({12, 12}, CountRange{12, 12}, CircuitKind::DC)},
                      SheetCase{"LargeAc",
                                Settings({15, 20}, CountRange{19, 30}, CircuitKind::AC)}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

// The same seed gives the same sheet, a longer sheet starts with the
// shorter one, and 200 seeds give 200 different circuits.
TEST(ExerciseSheetSeeds, SameSeedSameSheetOtherSeedsOtherCircuits) {
  const ExerciseSettings settings;
  const std::vector<Exercise> three = DrawExercises(99, 3, settings);
  const std::vector<Exercise> again = DrawExercises(99, 3, settings);
  const std::vector<Exercise> two = DrawExercises(99, 2, settings);
  ASSERT_EQ(three.size(), 3u);
  ASSERT_EQ(two.size(), 2u);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(three[k].text, again[k].text);
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(three[k].text, two[k].text);
  EXPECT_NE(three[0].text, three[1].text);
  std::set<std::string> texts;
  for (std::uint64_t seed = 1; seed <= 200; ++seed)
    texts.insert(DrawExercises(seed, 1, settings).front().text);
  EXPECT_EQ(texts.size(), 200u);
}

bool HasLine(const std::vector<PrintedGroup>& groups, const std::string& text) {
  for (const PrintedGroup& group : groups)
    for (const PrintedLine& line : group.lines)
      if (PlainText(line).find(text) != std::string::npos) return true;
  return false;
}

bool HasDrawingText(const SchematicDrawing& drawing, const std::string& text) {
  for (const DrawGroup& group : drawing.groups)
    for (const DrawItem& item : group.items)
      if (const auto* shown = std::get_if<DrawText>(&item.shape); shown && shown->text == text)
        return true;
  return false;
}

// The y of node `node`'s bar in a drawing.
double BarY(const SchematicDrawing& drawing, int node) {
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind != DrawGroupKind::Node || group.number != node) continue;
    for (const DrawItem& item : group.items)
      if (const auto* bar = std::get_if<DrawRect>(&item.shape); item.role == DrawRole::Bar && bar)
        return (bar->box.top + bar->box.bottom) / 2;
  }
  ADD_FAILURE() << "no bar for node " << node;
  return 0;
}

// Every branch of the drawing has one arrow, pointing from the bar of its
// node A towards that of node B.
void CheckReferenceArrows(const SchematicDrawing& drawing, std::size_t branches) {
  std::size_t drawn = 0;
  for (const DrawGroup& group : drawing.groups) {
    if (group.kind != DrawGroupKind::Branch) continue;
    ++drawn;
    std::vector<const DrawPolygon*> arrows;
    for (const DrawItem& item : group.items)
      if (item.role == DrawRole::Arrow) arrows.push_back(&std::get<DrawPolygon>(item.shape));
    ASSERT_EQ(arrows.size(), 1u) << "branch " << group.number;
    const std::vector<DrawPoint>& head = arrows.front()->points;
    const bool pointsDown = head[0].y > head[1].y;
    EXPECT_EQ(pointsDown, BarY(drawing, group.from) < BarY(drawing, group.to))
        << "branch " << group.number;
  }
  EXPECT_EQ(drawn, branches);
}

// "0" in a branch line's field is an element the branch lacks: "—" in the
// table.
std::string Cell(const std::string& field) { return field == "0" ? "—" : field; }

// The page to hand out: the task with its units (`units`); each branch line
// of the file as a row of the table ("k A → B R E J", the fields as typed)
// and as the file's line; the drawing with every branch's reference arrow
// and no results; one page.
void CheckSheetPage(const Exercise& exercise, const std::string& units) {
  const ResultsDocument sheet = ExerciseSheetDocument(exercise, 2, "Fleta");
  EXPECT_EQ(sheet.title, "Ushtrimi 2");
  EXPECT_EQ(sheet.subtitle, "Fleta");
  EXPECT_TRUE(sheet.onePage);
  const std::vector<std::string> lines = CrLfLines(exercise.text);
  const std::string n = lines[1];
  EXPECT_TRUE(HasLine(sheet.head, "Në qarkun e figurës nyja " + n + " është e tokëzuar (V" + n +
                                      " = 0). Me metodën e potencialeve të nyjeve gjeni "));
  EXPECT_TRUE(HasLine(sheet.head, units));
  EXPECT_FALSE(HasLine(sheet.head, "numëri i nyjeve:"));
  static const std::regex fields("^([0-9]+), ([0-9]+), ([^,]+), ([^,]+), ([^,]+)$");
  for (std::size_t k = 6; k < lines.size(); ++k) {
    std::smatch f;
    ASSERT_TRUE(std::regex_match(lines[k], f, fields)) << lines[k];
    EXPECT_TRUE(HasLine(sheet.lines, std::to_string(k - 5) + " " + f[1].str() + " → " + f[2].str() +
                                         " " + f[3].str() + " " + Cell(f[4]) + " " + Cell(f[5])))
        << lines[k];
  }
  for (const std::string& line : lines) EXPECT_TRUE(HasLine(sheet.lines, line)) << line;
  CheckReferenceArrows(sheet.schematic, lines.size() - 6);
  EXPECT_FALSE(HasDrawingText(sheet.schematic, "V = 0"));
}

TEST(ExerciseDocument, SheetToHandOut) {
  ExerciseSettings ac;
  ac.kind = CircuitKind::AC;
  CheckSheetPage(DrawExercises(5, 1, ExerciseSettings{}).front(),
                 "Njësitë: R në Ω, E në V, J në A.");
  CheckSheetPage(DrawExercises(5, 1, ac).front(),
                 "Njësitë: R dhe X në Ω, E në V, J në A (E dhe J si fazorë).");
}

// The worked solution: the file's lines, the drawing with its results, the
// tables and the equations.
TEST(ExerciseDocument, SolutionWithResults) {
  const Exercise exercise = DrawExercises(5, 1, ExerciseSettings{}).front();
  const ResultsDocument solution = ExerciseSolutionDocument(exercise, 2, "Zgjidhja", ".");
  EXPECT_EQ(solution.title, "Ushtrimi 2");
  const std::vector<std::string> lines = CrLfLines(exercise.text);
  ASSERT_EQ(solution.head.size(), lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k)
    EXPECT_EQ(PlainText(solution.head[k].lines.front()), lines[k]);
  EXPECT_TRUE(HasDrawingText(solution.schematic, "V = 0"));
  EXPECT_TRUE(HasLine(solution.lines, "Rezultatet e llogaritjes:"));
  EXPECT_TRUE(HasLine(solution.lines, "Potenciali i nyjes"));
  EXPECT_TRUE(HasLine(solution.lines, "Tensioni i deges"));
  EXPECT_TRUE(HasLine(solution.lines, "Sistemi i ekuacioneve nyjore"));
  EXPECT_TRUE(HasLine(solution.lines, "Zgjidhja:"));
}

}  // namespace
}  // namespace volterna
