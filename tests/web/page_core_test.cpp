// What the page receives from the core: the calculation as the window makes
// it, the checker's findings, the drawing with its groups, a practice's task and
// marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "disk/windows1252.h"
#include "support/test_circuits.h"
#include "web_core/page_calculation.h"
#include "web_core/page_practice.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::ExampleCircuitFile;
using testing::kSolveFailureMessage;

// Subscript digits, as the steps view names the matrix after step k.
constexpr std::array<std::string_view, 8> kSubscripts{"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇"};

std::string FileBytes(const std::string& name) {
  std::ifstream file(std::string(VOLTERNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The field's text for a file's text, lines ending in "\n", as a load gives.
std::string FieldLines(std::string text) {
  std::string lines;
  for (std::size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '\r') continue;
    lines += text[p];
  }
  return lines;
}

TEST(PageCalculation, TheExampleGivesTheDesktopsResultsFileAndClosingMessage) {
  const std::string file = FromWindows1252(FileBytes("example.txt"));
  const PageCalculation result = CalculateForPage({"qarku.txt", file, FieldLines(file), "."});

  EXPECT_EQ(result.outcome, "reported");
  EXPECT_EQ(result.resultsName, "qarku.zgj");
  // The results file the desktop program writes for the example.
  EXPECT_EQ(result.resultsText, FromWindows1252(FileBytes("example.zgj")));
  ASSERT_EQ(result.messages.size(), 1U);
  EXPECT_EQ(result.messages[0].text, testing::SuccessMessage("qarku.zgj"));
  EXPECT_FALSE(result.messages[0].warning);

  // The window's printed text, below its empty top lines, is the results
  // file's tables, line for line.
  std::string printed;
  for (const PrintedLine& line : result.printed) {
    const std::string text = PlainText(line);
    if (!printed.empty() || !text.empty()) printed += text + "\r\n";
  }
  EXPECT_NE(printed.find("Potenciali i nyjes"), std::string::npos);
  EXPECT_NE(result.resultsText.find(printed), std::string::npos);

  // One phasor per branch; the drawing carries every branch.
  EXPECT_EQ(result.phasors.size(), 8U);
  const std::string& svg = result.schematicSvg;
  for (int branch = 1; branch <= 8; ++branch) {
    EXPECT_NE(svg.find("data-branch=\"" + std::to_string(branch) + "\""), std::string::npos);
  }
  // The equations view only where it is asked for, with the same results.
  EXPECT_TRUE(result.equations.empty());
  const PageCalculation withEquations =
      CalculateForPage({"qarku.txt", file, FieldLines(file), ".", true});
  EXPECT_FALSE(withEquations.equations.empty());
  EXPECT_EQ(withEquations.resultsText, result.resultsText);
}

TEST(PageCalculation, AReadStopTellsItsLineAndPrintsNothing) {
  // Two branches promised, one given: the second branch line, line 8, is
  // missing.
  const std::string text = CircuitFile("2", "2", {"1, 2, 10, 5, 0"});
  const PageCalculation result = CalculateForPage({"qarku.txt", text, FieldLines(text), "."});
  EXPECT_EQ(result.outcome, "readFailed");
  EXPECT_EQ(result.readStopLine, 8);
  EXPECT_EQ(result.messages.size(), 1U);
  EXPECT_TRUE(result.printed.empty());
  EXPECT_TRUE(result.resultsText.empty());
  EXPECT_TRUE(result.schematicSvg.empty());
}

std::string Trimmed(const PrintedLine& line) {
  const std::string plain = PlainText(line);
  const std::size_t start = plain.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : plain.substr(start);
}

// The index of the first line whose text, trimmed, is `text`; else the
// number of lines.
std::size_t LineIndex(const std::vector<PrintedLine>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trimmed(lines[i]) == text) return i;
  }
  return lines.size();
}

std::string Caption(int step) {
  return "Hapi " + std::to_string(step) + " — a" + std::string(kSubscripts[step]) +
         " = [Y | J] pas hapit " + std::to_string(step);
}

TEST(PageCalculation, SevenUnknownsGiveEachStepsMatrixApartAfterItsOperations) {
  // A ring of eight 1 Ω branches, node 8 the reference: seven unknowns,
  // seven steps.
  std::vector<std::string> ring;
  for (int a = 1; a <= 7; ++a)
    ring.push_back(std::to_string(a) + ", " + std::to_string(a + 1) + ", 1, 0, 0");
  ring.push_back("8, 1, 1, 7, 0");
  const std::string text = CircuitFile("8", "8", ring);
  const PageCalculation result = CalculateForPage({"qarku.txt", text, FieldLines(text), ".", true});
  ASSERT_EQ(result.outcome, "reported");

  ASSERT_EQ(result.stepMatrices.size(), 7U);
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(LineIndex(result.equations, Caption(step)), result.equations.size());
    const PageStepMatrix& matrix = result.stepMatrices[static_cast<std::size_t>(step - 1)];
    EXPECT_EQ(matrix.step, step);
    // Its caption, the column headings and seven rows, among blank lines.
    EXPECT_LT(LineIndex(matrix.lines, Caption(step)), matrix.lines.size());
    int rows = 0;
    for (const PrintedLine& line : matrix.lines) {
      const std::string row = Trimmed(line);
      if (row.size() > 1 && row[0] == 'R' && std::isdigit(static_cast<unsigned char>(row[1])))
        ++rows;
    }
    EXPECT_EQ(rows, 7);
    // It goes after the step's operations, before the next step's heading
    // or the last step's closing sentence.
    const std::size_t heading = LineIndex(result.equations, "Hapi " + std::to_string(step) + ":");
    const std::size_t next =
        step < 7 ? LineIndex(result.equations, "Hapi " + std::to_string(step + 1) + ":")
                 : result.equations.size() - 1;
    EXPECT_GT(static_cast<std::size_t>(matrix.at), heading + 1);
    EXPECT_LE(static_cast<std::size_t>(matrix.at), next);
  }
}

TEST(PageCalculation, AStoppedSolveGivesItsSystemAndStepsUpToTheStop) {
  // Nodes 1 and 2 joined to each other only, node 4 the reference: step 2's
  // pivot, 1/2 − (1/2 · 1/2)/(1/2), is 0.
  const std::string text = CircuitFile("4", "2", {"1, 2, 2, 0, 1", "3, 4, 4, 0, 1"});
  const PageCalculation result = CalculateForPage({"qarku.txt", text, FieldLines(text), ".", true});
  EXPECT_EQ(result.outcome, "solveFailed");
  ASSERT_EQ(result.messages.size(), 1U);
  EXPECT_EQ(result.messages[0].text, kSolveFailureMessage);
  EXPECT_TRUE(result.resultsText.empty());

  const std::vector<PrintedLine>& lines = result.equations;
  EXPECT_LT(LineIndex(lines, "Si shkruhet sistemi:"), lines.size());
  // Three unknowns: the steps carry their matrices.
  EXPECT_TRUE(result.stepMatrices.empty());
  EXPECT_LT(LineIndex(lines, Caption(1)), lines.size());
  const std::size_t stop = LineIndex(lines, "Hapi 2:");
  ASSERT_LT(stop, lines.size());
  EXPECT_NE(PlainText(lines[stop + 1]).find("dështon te nyja 2"), std::string::npos);
  EXPECT_EQ(LineIndex(lines, "Hapi 3:"), lines.size());
}

TEST(PageCheck, AFindingKeepsItsLineColumnsAndSeverity) {
  // "J" is no imaginary unit: a warning on the field that holds it, line 7
  // ("1, 2, 10 + J5, 0, 0"), the field "10 + J5" at characters 5 to 12.
  const std::string text = CircuitFile("2", "1", {"1, 2, 10 + J5, 0, 0"});
  const std::vector<PageFinding> findings = CheckForPage(text);
  ASSERT_FALSE(findings.empty());
  const PageFinding& first = findings[0];
  EXPECT_EQ(first.line, 7);
  EXPECT_LE(first.begin, 9);
  EXPECT_GE(first.end, 12);
  EXPECT_FALSE(first.error);
  EXPECT_EQ(first.severity, "kujdes");
  EXPECT_FALSE(first.sentence.empty());
}

TEST(PageDrawing, DrawsTheTextWithoutResults) {
  const std::string text = ExampleCircuitFile();
  const std::string svg = DrawingForPage(text).svg;
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("data-branch=\"8\""), std::string::npos);
  // After a calculation the same drawing gains its results.
  const PageCalculation result = CalculateForPage({"qarku.txt", text, FieldLines(text), "."});
  EXPECT_GT(result.schematicSvg.size(), svg.size());
}

// The example's branch lines: 1-2, 1-3, 3-5, 2-3, 3-5, 3-4, 2-4, 4-5.
TEST(PagePractice, AsksForThePotentialsAndEveryBranchsCurrent) {
  const PagePractice practice = PracticeForPage(ExampleCircuitFile());
  EXPECT_TRUE(practice.calculable);
  EXPECT_TRUE(practice.ac);
  EXPECT_EQ(practice.nodeCount, 5);
  EXPECT_EQ(practice.branches, (std::vector<std::string>{"1 - 2", "1 - 3", "3 - 5", "2 - 3",
                                                         "3 - 5", "3 - 4", "2 - 4", "4 - 5"}));
  EXPECT_FALSE(PracticeForPage(CircuitFile({"", "5"})).calculable);
}

// Marks cross by name, with the reason of an answer not read.
TEST(PagePractice, MarksCrossByName) {
  const PagePracticeCheck check = CheckPracticeForPage(
      ExampleCircuitFile(), {"-21.92 + j9.04", "24.48∠0", "x", ""}, {"1.7 + j1.26"}, ".");
  ASSERT_EQ(check.potentials.size(), 4u);
  EXPECT_EQ(check.potentials[0].mark, "right");
  EXPECT_EQ(check.potentials[1].mark, "wrong");
  EXPECT_EQ(check.potentials[2].mark, "unread");
  EXPECT_EQ(check.potentials[2].reason, "Shenja «x» nuk njihet.");
  EXPECT_EQ(check.potentials[3].mark, "blank");
  ASSERT_EQ(check.currents.size(), 8u);
  EXPECT_EQ(check.currents[0].mark, "right");
  EXPECT_EQ(check.currents[1].mark, "blank");
}

const PageDrawingGroup& Listed(const PageDrawing& drawing, const std::string& kind, int number) {
  for (const PageDrawingGroup& group : drawing.groups) {
    if (group.kind == kind && group.number == number) return group;
  }
  ADD_FAILURE() << "no " << kind << " " << number;
  return drawing.groups.front();
}

// The example's lines, from tests/data/example.txt: branch k on line 6 + k;
// branch 3 is "3, 5, 10 + j2, 20 , 2 + j"; node 3 is met by branches 2
// (1-3), 3 and 5 (3-5), 4 (2-3) and 6 (3-4).
TEST(PageDrawing, LinksEachGroupToItsLineItsHighlightAndItsNeighbours) {
  const PageDrawing drawing = DrawingForPage(ExampleCircuitFile());
  ASSERT_EQ(drawing.groups.size(), 13U);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(drawing.groups[i].kind, "branch");

  const PageDrawingGroup& third = Listed(drawing, "branch", 3);
  EXPECT_EQ(third.line, 9);
  EXPECT_EQ(third.branches, std::vector<int>{3});
  EXPECT_EQ(third.words, "Dega 3: nyjet 3 → 5, Z = 10 + j2, E = 20, J = 2 + j.");
  // Up and down from a branch lead to its two nodes.
  std::vector<std::string> ends;
  for (const int place : {third.neighbours[2], third.neighbours[3]}) {
    const PageDrawingGroup& end = drawing.groups[static_cast<std::size_t>(place)];
    ends.push_back(end.kind + " " + std::to_string(end.number));
  }
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<std::string>{"node 3", "node 5"}));

  const PageDrawingGroup& node = Listed(drawing, "node", 3);
  EXPECT_EQ(node.line, 0);
  EXPECT_EQ(node.branches, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(node.words, "Nyja 3: degët 2, 3, 4, 5, 6.");
  // Right and left from a node lead to branches that meet it.
  for (const int place : {node.neighbours[0], node.neighbours[1]}) {
    const PageDrawingGroup& beside = drawing.groups[static_cast<std::size_t>(place)];
    EXPECT_EQ(beside.kind, "branch");
    EXPECT_NE(std::find(node.branches.begin(), node.branches.end(), beside.number),
              node.branches.end());
  }
}

// After a calculation the words carry the results, as the drawing does.
TEST(PageDrawing, TheCalculatedDrawingsWordsCarryTheResults) {
  const std::string text = ExampleCircuitFile();
  const PageCalculation result = CalculateForPage({"qarku.txt", text, FieldLines(text), "."});
  ASSERT_EQ(result.schematicGroups.size(), 13U);
  for (const PageDrawingGroup& group : result.schematicGroups) {
    EXPECT_NE(group.words.find(group.kind == "branch" ? "; I = " : " (V = "), std::string::npos)
        << group.words;
  }
}

}  // namespace
}  // namespace volterna
