// What the page receives from the core: the calculation as the window makes
// it, the checker's findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "disk/windows1252.h"
#include "support/test_circuits.h"
#include "web_core/page_calculation.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::ExampleCircuitFile;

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
  EXPECT_FALSE(result.equations.empty());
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
