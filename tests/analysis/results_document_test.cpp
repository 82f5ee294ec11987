// The document of a calculation: its lines are the results file's, in the
// groups that a page keeps together.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "report/results_document.h"
#include "run/calculation_run.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingHost;

// The input field of a loaded circuit file: its lines, each ended by a line
// break.
std::string FieldText(const std::string& file) {
  std::string text;
  for (const char c : file) {
    if (c != '\r') text += c;
  }
  return text;
}

class ResultsDocumentTest : public ::testing::Test {
 protected:
  // Calculates `file` as the window would with it loaded.
  const SolvedCircuit& Calculate(const std::string& file) {
    inputs.inputFieldText = FieldText(file);
    circuitText = file;
    files.files[inputs.circuitPath] = file;
    calculation = CalculateCircuit(inputs, host, files);
    EXPECT_EQ(calculation.outcome, RunOutcome::Reported);
    return *calculation.solved;
  }
  ResultsDocument Document(ResultsView view) {
    return MakeResultsDocument(*calculation.solved, inputs, view, "4 maj 2024", circuitText);
  }
  const std::string& ResultsText() const { return files.files.at(calculation.resultsPath); }

  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
  RecordingHost host;
  Calculation calculation;
  std::string circuitText;
};

// The number of lines in each group, and where a heading keeps to the next.
struct GroupShape {
  std::size_t lines;
  bool keepWithNext;
  bool operator==(const GroupShape&) const = default;
};

void PrintTo(const GroupShape& shape, std::ostream* out) {
  *out << "{" << shape.lines << (shape.keepWithNext ? ", keep}" : "}");
}

std::vector<GroupShape> Shapes(const std::vector<PrintedGroup>& groups) {
  std::vector<GroupShape> shapes;
  for (const PrintedGroup& group : groups)
    shapes.push_back({group.lines.size(), group.keepWithNext});
  return shapes;
}

std::string FileText(const std::vector<PrintedGroup>& head,
                     const std::vector<PrintedGroup>& lines) {
  std::string text;
  for (const auto* groups : {&head, &lines}) {
    for (const PrintedGroup& group : *groups) {
      for (const PrintedLine& line : group.lines) text += PlainText(line) + "\r\n";
    }
  }
  return text;
}

// AC, DC and a branch whose current needs a line of its own: the document
// holds the results file's lines, blank for blank, and no note on the
// field.
TEST_F(ResultsDocumentTest, HeadAndTablesAreTheResultsFileLines) {
  const std::vector<std::string> circuits = {
      testing::ExampleCircuitFile(),
      CircuitFile("2", "2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}),
      CircuitFile("2", "2", {"1, 2, 1, 24691356.5 + j24, 0", "1, 2, 1, 0, 0"}),
  };
  for (const std::string& circuit : circuits) {
    Calculate(circuit);
    EXPECT_EQ(FileText(Document(ResultsView::Tables).head, Document(ResultsView::Tables).lines),
              ResultsText())
        << circuit;
    EXPECT_EQ(Document(ResultsView::Tables).unsavedFieldNote, "");
  }
}

// The calculation reads the saved file, whatever the field holds: with the
// field changed (a branch, or only its last line break), the document shows
// the file's text and says so under its title; the results file's head keeps
// the field's text.
TEST_F(ResultsDocumentTest, ShowsTheCalculatedFileWhenTheFieldHeldOtherText) {
  const std::string file = CircuitFile("2", "1", {"1, 2, 4, 0, 3"});
  const std::string fileHead =
      "numëri i nyjeve:\r\n2\r\nnumëri i degëve:\r\n1\r\n"
      "Informacioni për degët (referoju figurës):\r\n"
      "NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   \r\n1, 2, 4, 0, 3\r\n\r\n"
      "Rezultatet e llogaritjes:\r\n\r\n";
  Calculate(file);
  for (const std::string& field : {FieldText(file), std::string("numëri i nyjeve:\n2\n9, 9\n"),
                                   FieldText(file).substr(0, FieldText(file).size() - 1)}) {
    inputs.inputFieldText = field;
    calculation = CalculateCircuit(inputs, host, files);
    ASSERT_EQ(calculation.outcome, RunOutcome::Reported);
    const ResultsDocument document = Document(ResultsView::Tables);
    EXPECT_EQ(FileText(document.head, {}), fileHead) << field;
    EXPECT_EQ(document.unsavedFieldNote,
              field == FieldText(file)
                  ? ""
                  : "Fusha e të dhënave mbante ndryshime të paruajtura; dokumenti tregon qarkun "
                    "e skedarit siç u llogarit.")
        << field;
    std::string fieldLines;
    for (const char c : field) fieldLines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(ResultsText().starts_with(fieldLines)) << ResultsText();
  }
}

// Each line of the field a group; the title with its empty line keeps to
// what follows. The tables: heading and separator kept with the first node;
// a node's line (with what overflows it); the closing separator; the empty
// line, the branch heading and its separator kept with the first branch;
// per branch its value line, its polar line and in AC an empty line, with
// what overflows them.
TEST_F(ResultsDocumentTest, GroupsThatAPageKeepsTogether) {
  Calculate(CircuitFile("2", "2", {"1, 2, 1, 24691356.5 + j24, 0", "1, 2, 1, 0, 0"}));
  const ResultsDocument ac = Document(ResultsView::Tables);
  // Six header lines, two branch lines, the empty line after the last
  // line break.
  std::vector<GroupShape> head(9, {1, false});
  head.push_back({2, true});
  EXPECT_EQ(Shapes(ac.head), head);
  // V1 = -12345678.25 - j12 reaches beyond column 40, so node 1's polar
  // form goes to a line of its own; both branches carry a current of that
  // size in their impedance, so each has its value line, the current's
  // line, the polar line and the empty line.
  EXPECT_EQ(Shapes(ac.lines),
            (std::vector<GroupShape>{
                {2, true}, {2, false}, {1, false}, {1, false}, {3, true}, {4, false}, {4, false}}));

  Calculate(CircuitFile("2", "2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}));
  EXPECT_EQ(Shapes(Document(ResultsView::Tables).lines),
            (std::vector<GroupShape>{
                {2, true}, {1, false}, {1, false}, {1, false}, {3, true}, {2, false}, {2, false}}));
}

// 3 nodes: the heading and its empty line; how the system is written: its
// heading, three lines of legend and an empty line, each node's heading,
// entries and empty line kept together (node 1: Y(1,1), Y(1,2), J(1); node
// 2: Y(2,2), Y(2,1), J(2)); the matrix's caption and head row kept with its
// two equations and an empty line; the solution's heading, two
// potentials, an empty line; the branch currents' heading, three branches,
// an empty line; the power balance's heading and three lines.
TEST_F(ResultsDocumentTest, EquationsGroupedByEquation) {
  Calculate(CircuitFile("3", "3", {"1, 3, 2, 0, 1", "1, 2, 1, 0, 0", "2, 3, 1, 0, 0"}));
  const ResultsDocument document = Document(ResultsView::Equations);
  const GroupShape kept{1, true};
  const GroupShape line{1, false};
  EXPECT_EQ(Shapes(document.lines),
            (std::vector<GroupShape>{{2, true}, kept,       {4, false}, {5, false}, {5, false},
                                     {2, true}, {3, false}, kept,       line,       line,
                                     line,      kept,       line,       line,       line,
                                     line,      kept,       line,       line,       line}));
  EXPECT_EQ(PlainText(document.lines[0].lines[0]).find("Sistemi i ekuacioneve"), 9u);
  EXPECT_TRUE(document.phasors.empty());
}

// Branch 1 (2 -> 1) with 3 A from its source: V1 = 6, so I1 = 1.5 and
// I2 = 6 / 4 = 1.5; 10 drawing units per ampere.
TEST_F(ResultsDocumentTest, TitleDateAndPhasors) {
  Calculate(CircuitFile("2", "2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}));
  inputs.circuitPath = "/home/nxenesi/qarqet/qarku i parë.txt";
  const ResultsDocument document = Document(ResultsView::PhasorDiagram);
  EXPECT_EQ(document.title, "Volterna — qarku i parë.txt");
  EXPECT_EQ(document.subtitle, "4 maj 2024");
  EXPECT_TRUE(document.lines.empty());
  ASSERT_EQ(document.phasors.size(), 2u);
  EXPECT_EQ(document.phasors[0].x, 15);
  EXPECT_EQ(document.phasors[0].y, 0);
  EXPECT_EQ(document.phasors[0].label, "Dega 1 (2 - 1):  1.5");
  EXPECT_EQ(document.phasors[1].label, "Dega 2 (1 - 2):  1.5");
}

}  // namespace
}  // namespace volterna
