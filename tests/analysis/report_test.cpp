// The report with its print rules: the results file and the
// window's printed text, character for character. Every expected line below
// is written out by hand as (column, text) pairs, columns counted from 1.

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/results_report.h"
#include "run/calculation_run.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingHost;

// A line of texts at their columns (counted from 1), blanks between them.
// An empty text at column c makes the line blanks up to column c - 1.
std::string Line(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    EXPECT_LE(line.size() + 1, static_cast<std::size_t>(column)) << "overlapping expected items";
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

const std::string kSeparator(190, '-');
const std::string kNodeHeading = Line({{10, "Nyja            Potenciali i nyjes "}});
const std::string kBranchHeading =
    Line({{10, "dega"}, {20, "Tensioni i deges"}, {50, "Rryma ne Z"}, {80, "rryma e deges"}});

// The input field's text of a loaded circuit file: its lines, each ended by
// a line break (so the field ends with one).
std::string FieldText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> HeaderLines(const std::string& nodes, const std::string& branches) {
  return {"numëri i nyjeve:",
          nodes,
          "numëri i degëve:",
          branches,
          "Informacioni për degët (referoju figurës):",
          "NyjaA,   NyjaB,    R+jX,   Er+jEi,   Jr+jJi   "};
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class Report : public ::testing::Test {
 protected:
  RunOutcome Calculate(const std::string& nodes, const std::vector<std::string>& branches) {
    std::vector<std::string> lines = HeaderLines(nodes, std::to_string(branches.size()));
    lines.insert(lines.end(), branches.begin(), branches.end());
    circuitLines = lines;
    files.files[inputs.circuitPath] = Join(lines);
    inputs.inputFieldText = FieldText(lines);
    return Calculate();
  }
  RunOutcome Calculate() {
    last = CalculateCircuit(inputs, host, files);
    return last.outcome;
  }
  // The branch currents of the last calculation.
  Complex Current(int k) const { return last.solved->branches[static_cast<std::size_t>(k - 1)].i; }
  const std::string& ResultsText() { return files.files.at("/home/nxenesi/qarqet/qarku.zgj"); }

  // The head of the results file: the circuit text, the field's final line
  // break giving an empty line, the title and an empty line.
  std::string FileHead() const {
    std::vector<std::string> lines = circuitLines;
    lines.push_back("");
    lines.push_back("Rezultatet e llogaritjes:");
    lines.push_back("");
    return Join(lines);
  }

  Calculation last;
  RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
  std::vector<std::string> circuitLines;
};

TEST_F(Report, AcNodeLineLayout) {
  // V1 = -J Z = 12.5 - j3.25 with Z = 1 and J = -12.5 + j3.25.
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, -12.5 + j3.25"}), RunOutcome::Reported);
  ASSERT_EQ(last.solved->potentials.v[1], (Complex{12.5, -3.25}));

  const std::string node1 = Line({{10, " 1 "},
                                  {20, " 12.5 "},
                                  {26, " - j"},
                                  {30, " 3.25 "},
                                  {40, " 12.92 "},
                                  {47, " Exp ("},
                                  {53, "-j"},
                                  {55, " 14.57 "},
                                  {62, ")"}});
  // The columns of the report.
  EXPECT_EQ(node1.substr(10, 1), "1");      // column 11
  EXPECT_EQ(node1.substr(20, 4), "12.5");   // from column 21
  EXPECT_EQ(node1.substr(25, 4), " - j");   // columns 26 to 29
  EXPECT_EQ(node1.substr(30, 4), "3.25");   // from column 31
  EXPECT_EQ(node1.substr(39, 1), " ");      // polar form from column 40
  EXPECT_EQ(node1.substr(40, 5), "12.92");  // 12.92 from column 41
  EXPECT_EQ(node1.size(), 62u);             // ")" in column 62
  EXPECT_EQ(node1.back(), ')');

  const std::string node2 =
      Line({{10, " 2 "}, {20, " 0 "}, {23, " - j"}, {27, " 0 "}, {40, " 0 "}});
  // Branch 1: U = 12.5 - j3.25, I_Z = 12.5 - j3.25, I = 0 - j0.
  const std::string value = Line({{10, " 1 "},
                                  {13, "-"},
                                  {14, " 2 "},
                                  {20, " 12.5 "},
                                  {26, " - j"},
                                  {30, " 3.25 "},
                                  {50, " 12.5 "},
                                  {56, " - j"},
                                  {60, " 3.25 "},
                                  {80, " 0 "},
                                  {83, " - j"},
                                  {87, " 0 "}});
  const std::string polar =
      Line({{20, " 12.92  Exp (-j 14.57 )"}, {50, " 12.92  Exp (-j 14.57 )"}, {80, " 0 "}});

  const std::string tables = Join({kNodeHeading, kSeparator, node1, node2, kSeparator, "",
                                   kBranchHeading, kSeparator, value, polar, ""});
  EXPECT_EQ(ResultsText(), FileHead() + tables);
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
}

TEST_F(Report, DcLayout) {
  // A 3 A source from ground towards node 1 with 4 Ohm, loaded by 4 Ohm:
  // V1 = 6; branch 1 (2 -> 1): U = -6, I_Z = -1.5, I = 1.5; branch 2: 6, 1.5, 1.5.
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::Reported);
  EXPECT_EQ(last.solved->circuit.kind, CircuitKind::DC);

  const std::string node1 = Line({{10, " 1 "}, {20, " 6 "}, {40, ""}});
  const std::string node2 = Line({{10, " 2 "}, {20, " 0 "}, {40, ""}});
  ASSERT_EQ(node1.size(), 39u);  // blanks up to column 39
  const std::string value1 =
      Line({{10, " 2 "}, {13, "-"}, {14, " 1 "}, {20, "-6 "}, {50, "-1.5 "}, {80, " 1.5 "}});
  const std::string value2 =
      Line({{10, " 1 "}, {13, "-"}, {14, " 2 "}, {20, " 6 "}, {50, " 1.5 "}, {80, " 1.5 "}});
  const std::string polar = Line({{80, ""}});

  const std::string tables = Join({kNodeHeading, kSeparator, node1, node2, kSeparator, "",
                                   kBranchHeading, kSeparator, value1, polar, value2, polar});
  EXPECT_EQ(ResultsText(), FileHead() + tables);
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
  EXPECT_EQ(Current(1), (Complex{1.5, 0}));
  EXPECT_EQ(Current(2), (Complex{1.5, 0}));
}

TEST_F(Report, ZoneMoveEndingInColumn70PutsTheBranchCurrentOnItsOwnLine) {
  // Two 1 Ohm branches in parallel, one with E = 24691356.5 + j24: V1 = -E/2
  // and the current in its impedance is E/2 = 12345678.25 + j12, whose item
  // ends (with its trailing blank) in column 70.
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 24691356.5 + j24, 0", "1, 2, 1, 0, 0"}),
            RunOutcome::Reported);
  const std::string value = Line({{10, " 1 "},
                                  {13, "-"},
                                  {14, " 2 "},
                                  {20, "-12345678.25 "},
                                  {33, " - j"},
                                  {37, " 12 "},
                                  {50, " 12345678.25 "},
                                  {63, " + j"},
                                  {67, " 12 "},
                                  {85, ""}});
  ASSERT_EQ(value.size(), 84u);  // the zone move passed column 80
  const std::string current = Line({{80, " 12345678.25 "}, {93, " + j"}, {97, " 12 "}});
  const std::string text = ResultsText();
  EXPECT_NE(text.find("\r\n" + value + "\r\n" + current + "\r\n"), std::string::npos) << text;
}

TEST_F(Report, ZoneMoveEndingInColumn69KeepsTheBranchCurrentOnTheLine) {
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 2469134.5 + j24, 0", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  const std::string value = Line({{10, " 1 "},
                                  {13, "-"},
                                  {14, " 2 "},
                                  {20, "-1234567.25 "},
                                  {32, " - j"},
                                  {36, " 12 "},
                                  {50, " 1234567.25 "},
                                  {62, " + j"},
                                  {66, " 12 "},
                                  {80, " 1234567.25 "},
                                  {92, " + j"},
                                  {96, " 12 "}});
  EXPECT_EQ(value.substr(79, 11), " 1234567.25");  // the branch current from column 80
  const std::string text = ResultsText();
  EXPECT_NE(text.find("\r\n" + value + "\r\n"), std::string::npos) << text;
}

TEST_F(Report, ZoneMoveAnnouncesItsTargetColumn) {
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 2469134.5 + j24, 0", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  bool found = false;
  for (const auto& call : host.window.calls) {
    if (call.kind == testing::RecordingChannel::Call::Blanks && call.toColumn == 71) {
      EXPECT_EQ(call.count, 1);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(Report, PositiveImaginaryPartRoundingToZeroKeepsPlus) {
  // V1 = J = 5 + j0.001 (Z = 1, J from ground towards node 1).
  ASSERT_EQ(Calculate("2", {"2, 1, 1, 0, 5 + j0.001"}), RunOutcome::Reported);
  const std::string node1 = Line({{10, " 1 "},
                                  {20, " 5 "},
                                  {23, " + j"},
                                  {27, " 0 "},
                                  {40, " 5 "},
                                  {43, " Exp ( j"},
                                  {51, " .01 "},
                                  {56, ")"}});
  EXPECT_NE(ResultsText().find("\r\n" + node1 + "\r\n"), std::string::npos) << ResultsText();
}

TEST_F(Report, ResultsPathReplacesTheLastFourCharacters) {
  inputs.circuitPath = "/home/ana/qarkë.txt";
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1"}), RunOutcome::Reported);
  EXPECT_EQ(last.resultsPath, "/home/ana/qarkë.zgj");
  EXPECT_EQ(files.files.count("/home/ana/qarkë.zgj"), 1u);

  inputs.circuitPath = "/d/xyë.çëë";
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1"}), RunOutcome::Reported);
  EXPECT_EQ(last.resultsPath, "/d/xyë.zgj");
}

TEST_F(Report, WindowShowsTheSameLinesAsTheFile) {
  ASSERT_EQ(Calculate("5", testing::ExampleBranchLines()), RunOutcome::Reported);
  const std::string file = ResultsText();
  const std::string tables = file.substr(FileHead().size());
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
  // 5 node lines and 8 branches of three lines each (AC).
  EXPECT_EQ(host.window.Lines().size(), 16u + 2 + 5 + 4 + 8 * 3);
}

TEST_F(Report, ResultsFileThatCannotBeCreated) {
  files.failCreate = true;
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::ResultsNotWritten);
  EXPECT_EQ(last.resultsPath, "/home/nxenesi/qarqet/qarku.zgj");
  EXPECT_EQ(files.created, std::vector<std::string>{"/home/nxenesi/qarqet/qarku.zgj"});
  EXPECT_EQ(files.files.count("/home/nxenesi/qarqet/qarku.zgj"), 0u);
  EXPECT_NE(host.window.text.find(" 6 "), std::string::npos);  // printed results stay
  EXPECT_EQ(host.window.Lines().size(), 16u + 2 + 2 + 4 + 2 * 2);
  EXPECT_TRUE(host.messages.empty());  // the window tells the user
  EXPECT_EQ(Current(1), (Complex{1.5, 0}));
}

TEST_F(Report, ResultsFileThatCannotBeCommitted) {
  files.failCommit = true;
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::ResultsNotWritten);
  EXPECT_EQ(files.files.count("/home/nxenesi/qarqet/qarku.zgj"), 0u);
  EXPECT_NE(host.window.text.find(" 6 "), std::string::npos);
}

TEST_F(Report, ReportIsAFunctionOfTheSolvedValues) {
  // The solved values alone give the same lines again, without the run.
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::Reported);
  testing::RecordingChannel window;
  testing::RecordingChannel file;
  ReportResults(*last.solved, inputs.inputFieldText, ".", window, file);
  EXPECT_EQ(file.text, ResultsText());
  EXPECT_EQ(window.text, host.window.text);
}

TEST_F(Report, InputFieldWithoutFinalLineBreak) {
  inputs.inputFieldText = "a\nb";
  files.files[inputs.circuitPath] = CircuitFile("1", "0", {});
  ASSERT_EQ(Calculate(), RunOutcome::Reported);
  const std::string head = "a\r\nb\r\nRezultatet e llogaritjes:\r\n\r\n";
  EXPECT_EQ(ResultsText().substr(0, head.size()), head);
}

TEST_F(Report, OnlyTheReferenceNodeAndNoBranches) {
  files.files[inputs.circuitPath] = CircuitFile("1", "0", {});
  inputs.inputFieldText = "";
  ASSERT_EQ(Calculate(), RunOutcome::Reported);
  const std::string node1 = Line({{10, " 1 "}, {20, " 0 "}, {40, ""}});
  EXPECT_EQ(ResultsText(), Join({"", "Rezultatet e llogaritjes:", "", kNodeHeading, kSeparator,
                                 node1, kSeparator, "", kBranchHeading, kSeparator}));
}

TEST_F(Report, DecimalSeparatorOfTheLocale) {
  inputs.decimalSeparator = ",";
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::Reported);
  EXPECT_NE(ResultsText().find("-1,5 "), std::string::npos);
  EXPECT_EQ(ResultsText().find("-1.5 "), std::string::npos);
}

TEST_F(Report, ValueTooLargeToRoundIsPrintedUnrounded) {
  // V1 = J = 1e307: times 100 overflows, so it is printed as it is.
  ASSERT_EQ(Calculate("2", {"2, 1, 1, 0, 1e307"}), RunOutcome::Reported);
  const std::string node1 = Line({{10, " 1 "}, {20, " 1E+307 "}, {40, ""}});
  EXPECT_NE(ResultsText().find("\r\n" + node1 + "\r\n"), std::string::npos) << ResultsText();
}

TEST_F(Report, ResultTooLargeToPrintEndsAsAFailedSolve) {
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  const std::string before = host.window.text;
  files.files.erase("/home/nxenesi/qarqet/qarku.zgj");
  // |V1| = |1.5e308 + j1.5e308| is beyond double range.
  EXPECT_EQ(Calculate("2", {"2, 1, 1, 0, 1.5e308 + j1.5e308"}), RunOutcome::SolveFailed);
  EXPECT_FALSE(last.solved);
  EXPECT_EQ(host.window.text, before);  // nothing printed, nothing cleared
  EXPECT_EQ(files.files.count("/home/nxenesi/qarqet/qarku.zgj"), 0u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Report, BranchVoltageOverflowEndsAsAFailedSolve) {
  // V1 = 1e308, V2 = -1e308: U = V1 - V2 overflows.
  EXPECT_EQ(Calculate("3", {"3, 1, 1, 0, 1e308", "2, 3, 1, 0, 1e308", "1, 2, 1e150, 0, 0"}),
            RunOutcome::SolveFailed);
  EXPECT_EQ(files.files.count("/home/nxenesi/qarqet/qarku.zgj"), 0u);
  EXPECT_EQ(host.window.text, "");
}

}  // namespace
}  // namespace volterna
