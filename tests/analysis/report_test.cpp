// The report with its print rules: the results file and the
// window's printed text, character for character. Every expected line below
// is written out by hand from the documented layout (columns counted from 1).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculation_run.h"
#include "results_report.h"
#include "test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingHost;

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

const std::string kSeparator(190, '-');
const std::string kNodeHeading = Blanks(9) + "Nyja            Potenciali i nyjes ";
const std::string kBranchHeading =
    Blanks(9) + "dega" + Blanks(6) + "Tensioni i deges" + Blanks(14) + "Rryma ne Z" + Blanks(20) +
    "rryma e deges";

// The input field's text of a loaded circuit file: its lines, each ended by
// a line break (so the field ends with one).
std::string FieldText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> HeaderLines(const std::string& nodes, const std::string& branches) {
  return {"numëri i nyjeve:", nodes, "numëri i degëve:", branches,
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
    files.files[host.caption] = Join(lines);
    host.inputField = FieldText(lines);
    return CalculateCircuit(model, host, files);
  }
  const std::string& ResultsText() { return files.files.at("C:\\Qarqet\\qarku.zgj"); }

  // Items 1 to 3 of the results file: the circuit text, the field's final
  // line break giving an empty line, the title and an empty line.
  std::string FileHead() const {
    std::vector<std::string> lines = circuitLines;
    lines.push_back("");
    lines.push_back("Rezultatet e llogaritjes:");
    lines.push_back("");
    return Join(lines);
  }

  CircuitModel model;
  RecordingHost host;
  MemoryFileStore files;
  std::vector<std::string> circuitLines;
};

TEST_F(Report, AcNodeLineLayout) {
  // V1 = -J Z = 12.5 - j3.25 with Z = 1 and J = -12.5 + j3.25.
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, -12.5 + j3.25"}), RunOutcome::Reported);
  ASSERT_EQ(model.a[1][2], 12.5);
  ASSERT_EQ(model.b[1][2], -3.25);

  const std::string node1 = Blanks(9) + " 1 " + Blanks(7) + " 12.5 " + " - j" + " 3.25 " + Blanks(4) +
                            " 12.92 " + " Exp (" + "-" + "j" + " 14.57 " + ")";
  // The columns of the report.
  EXPECT_EQ(node1.substr(10, 1), "1");            // column 11
  EXPECT_EQ(node1.substr(20, 4), "12.5");         // from column 21
  EXPECT_EQ(node1.substr(25, 4), " - j");         // columns 26 to 29
  EXPECT_EQ(node1.substr(30, 4), "3.25");         // from column 31
  EXPECT_EQ(node1.substr(39, 1), " ");            // polar form from column 40
  EXPECT_EQ(node1.substr(40, 5), "12.92");        // 12.92 from column 41
  EXPECT_EQ(node1.size(), 62u);                   // ")" in column 62
  EXPECT_EQ(node1.back(), ')');

  const std::string node2 = Blanks(9) + " 2 " + Blanks(7) + " 0 " + " - j" + " 0 " + Blanks(10) + " 0 ";
  // Branch 1: U = 12.5 - j3.25, I_Z = 12.5 - j3.25, I = 0 - j0.
  const std::string value = Blanks(9) + " 1 " + "-" + " 2 " + Blanks(3) + " 12.5 " + " - j" + " 3.25 " +
                            Blanks(14) + " 12.5 " + " - j" + " 3.25 " + Blanks(5) + Blanks(9) + " 0 " +
                            " - j" + " 0 ";
  const std::string polar12 = " 12.92  Exp (-j 14.57 )";
  const std::string polar = Blanks(19) + polar12 + Blanks(7) + polar12 + Blanks(7) + " 0 ";

  const std::string tables = Join({kNodeHeading, kSeparator, node1, node2, kSeparator, "",
                                   kBranchHeading, kSeparator, value, polar, ""});
  EXPECT_EQ(ResultsText(), FileHead() + tables);
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
}

TEST_F(Report, DcLayout) {
  // A 3 A source from ground towards node 1 with 4 Ohm, loaded by 4 Ohm:
  // V1 = 6; branch 1 (2 -> 1): U = -6, I_Z = -1.5, I = 1.5; branch 2: 6, 1.5, 1.5.
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::Reported);
  EXPECT_EQ(model.CircuitKind, "DC");

  const std::string node1 = Blanks(9) + " 1 " + Blanks(7) + " 6 " + Blanks(17);
  const std::string node2 = Blanks(9) + " 2 " + Blanks(7) + " 0 " + Blanks(17);
  ASSERT_EQ(node1.size(), 39u);  // blanks up to column 39
  const std::string value1 = Blanks(9) + " 2 " + "-" + " 1 " + Blanks(3) + "-6 " + Blanks(27) + "-1.5 " +
                             Blanks(25) + " 1.5 ";
  const std::string value2 = Blanks(9) + " 1 " + "-" + " 2 " + Blanks(3) + " 6 " + Blanks(27) + " 1.5 " +
                             Blanks(25) + " 1.5 ";
  const std::string polar = Blanks(79);

  const std::string tables = Join({kNodeHeading, kSeparator, node1, node2, kSeparator, "",
                                   kBranchHeading, kSeparator, value1, polar, value2, polar});
  EXPECT_EQ(ResultsText(), FileHead() + tables);
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
  EXPECT_EQ(model.Ire[1], 1.5);
  EXPECT_EQ(model.Ire[2], 1.5);
  EXPECT_EQ(model.Iim[1], 0);
}

TEST_F(Report, ZoneMoveEndingInColumn70PutsTheBranchCurrentOnItsOwnLine) {
  // Two 1 Ohm branches in parallel, one with E = 24691356.5 + j24: V1 = -E/2
  // and the current in its impedance is E/2 = 12345678.25 + j12, whose item
  // ends (with its trailing blank) in column 70.
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 24691356.5 + j24, 0", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  const std::string value = Blanks(9) + " 1 " + "-" + " 2 " + Blanks(3) + "-12345678.25 " + " - j" +
                            " 12 " + Blanks(9) + " 12345678.25 " + " + j" + " 12 " + Blanks(14);
  ASSERT_EQ(value.size(), 84u);  // the zone move passed column 80
  const std::string current = Blanks(79) + " 12345678.25 " + " + j" + " 12 ";
  const std::string text = ResultsText();
  EXPECT_NE(text.find("\r\n" + value + "\r\n" + current + "\r\n"), std::string::npos) << text;
}

TEST_F(Report, ZoneMoveEndingInColumn69KeepsTheBranchCurrentOnTheLine) {
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 2469134.5 + j24, 0", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  const std::string value = Blanks(9) + " 1 " + "-" + " 2 " + Blanks(3) + "-1234567.25 " + " - j" + " 12 " +
                            Blanks(10) + " 1234567.25 " + " + j" + " 12 " + Blanks(1) + Blanks(9) +
                            " 1234567.25 " + " + j" + " 12 ";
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
  const std::string node1 = Blanks(9) + " 1 " + Blanks(7) + " 5 " + " + j" + " 0 " + Blanks(10) + " 5 " +
                            " Exp (" + " " + "j" + " .01 " + ")";
  EXPECT_NE(ResultsText().find("\r\n" + node1 + "\r\n"), std::string::npos) << ResultsText();
}

TEST_F(Report, ResultsPathReplacesTheLastFourCharacters) {
  host.caption = "/home/ana/qarkë.txt";
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1"}), RunOutcome::Reported);
  EXPECT_EQ(model.ResultsPath, "/home/ana/qarkë.zgj");
  EXPECT_EQ(files.files.count("/home/ana/qarkë.zgj"), 1u);

  host.caption = "/d/xyë.çëë";
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1"}), RunOutcome::Reported);
  EXPECT_EQ(model.ResultsPath, "/d/xyë.zgj");
}

TEST_F(Report, WindowShowsTheSameLinesAsTheFile) {
  ASSERT_EQ(Calculate("5", testing::ExampleBranchLines()), RunOutcome::Reported);
  const std::string file = ResultsText();
  const std::string tables = file.substr(FileHead().size());
  EXPECT_EQ(host.window.text, Join(std::vector<std::string>(16, "")) + tables);
  // 5 node lines and 8 branches of three lines each (AC).
  EXPECT_EQ(host.window.Lines().size(), 16u + 2 + 5 + 4 + 8 * 3);
  for (int k = 1; k <= 8; ++k) EXPECT_NE(model.Ire[k] + model.Iim[k], 0) << k;
}

TEST_F(Report, ResultsFileThatCannotBeCreated) {
  files.failCreate = true;
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::ResultsNotWritten);
  EXPECT_EQ(model.ResultsPath, "C:\\Qarqet\\qarku.zgj");
  EXPECT_EQ(files.created, std::vector<std::string>{"C:\\Qarqet\\qarku.zgj"});
  EXPECT_EQ(files.files.count("C:\\Qarqet\\qarku.zgj"), 0u);
  EXPECT_NE(host.window.text.find(" 6 "), std::string::npos);  // printed results stay
  EXPECT_EQ(host.window.Lines().size(), 16u + 2 + 2 + 4 + 2 * 2);
  EXPECT_TRUE(host.messages.empty());  // the window tells the user
  EXPECT_EQ(model.Ire[1], 1.5);
}

TEST_F(Report, ResultsFileThatCannotBeCommitted) {
  files.failCommit = true;
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::ResultsNotWritten);
  EXPECT_EQ(files.files.count("C:\\Qarqet\\qarku.zgj"), 0u);
  EXPECT_NE(host.window.text.find(" 6 "), std::string::npos);
}

TEST_F(Report, ReportResultsCommitsItsFile) {
  host.inputField = "x";
  files.files[host.caption] = CircuitFile("2", "1", {"1, 2, 1, 0, 1"});
  CalculateCircuit(model, host, files);
  files.files.erase("C:\\Qarqet\\qarku.zgj");
  EXPECT_EQ(ReportResults(model, host, files), ResultsFileState::Written);
  const std::string head = "x\r\nRezultatet e llogaritjes:\r\n\r\n";
  EXPECT_EQ(ResultsText().substr(0, head.size()), head);
}

TEST_F(Report, InputFieldWithoutFinalLineBreak) {
  host.inputField = "a\nb";
  files.files[host.caption] = CircuitFile("1", "0", {});
  ASSERT_EQ(CalculateCircuit(model, host, files), RunOutcome::Reported);
  const std::string head = "a\r\nb\r\nRezultatet e llogaritjes:\r\n\r\n";
  EXPECT_EQ(ResultsText().substr(0, head.size()), head);
}

TEST_F(Report, OnlyTheReferenceNodeAndNoBranches) {
  files.files[host.caption] = CircuitFile("1", "0", {});
  host.inputField = "";
  ASSERT_EQ(CalculateCircuit(model, host, files), RunOutcome::Reported);
  const std::string node1 = Blanks(9) + " 1 " + Blanks(7) + " 0 " + Blanks(17);
  EXPECT_EQ(ResultsText(), Join({"", "Rezultatet e llogaritjes:", "", kNodeHeading, kSeparator, node1,
                                 kSeparator, "", kBranchHeading, kSeparator}));
}

TEST_F(Report, DecimalSeparatorOfTheLocale) {
  host.decimalSeparator = ",";
  ASSERT_EQ(Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"}), RunOutcome::Reported);
  EXPECT_NE(ResultsText().find("-1,5 "), std::string::npos);
  EXPECT_EQ(ResultsText().find("-1.5 "), std::string::npos);
}

TEST_F(Report, ValueTooLargeToRoundIsPrintedUnrounded) {
  // V1 = J = 1e307: times 100 overflows, so it is printed as it is.
  ASSERT_EQ(Calculate("2", {"2, 1, 1, 0, 1e307"}), RunOutcome::Reported);
  const std::string node1 = Blanks(9) + " 1 " + Blanks(7) + " 1E+307 " + Blanks(12);
  EXPECT_NE(ResultsText().find("\r\n" + node1 + "\r\n"), std::string::npos) << ResultsText();
}

TEST_F(Report, ResultTooLargeToPrintEndsAsAFailedSolve) {
  ASSERT_EQ(Calculate("2", {"1, 2, 1, 0, 1", "1, 2, 1, 0, 0"}), RunOutcome::Reported);
  ASSERT_EQ(model.Ire[1], 0.5);
  const std::string before = host.window.text;
  files.files.erase("C:\\Qarqet\\qarku.zgj");
  // |V1| = |1.5e308 + j1.5e308| is beyond double range.
  EXPECT_EQ(Calculate("2", {"2, 1, 1, 0, 1.5e308 + j1.5e308"}), RunOutcome::SolveFailed);
  EXPECT_EQ(model.SolveStatus, "NotOK");
  EXPECT_EQ(host.window.text, before);  // nothing printed, nothing cleared
  EXPECT_EQ(files.files.count("C:\\Qarqet\\qarku.zgj"), 0u);
  EXPECT_EQ(model.Ire[1], 0.5);  // the last reported calculation's value
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Report, BranchVoltageOverflowEndsAsAFailedSolve) {
  // V1 = 1e308, V2 = -1e308: U = V1 - V2 overflows.
  EXPECT_EQ(Calculate("3", {"3, 1, 1, 0, 1e308", "2, 3, 1, 0, 1e308", "1, 2, 1e150, 0, 0"}),
            RunOutcome::SolveFailed);
  EXPECT_EQ(files.files.count("C:\\Qarqet\\qarku.zgj"), 0u);
  EXPECT_EQ(host.window.text, "");
}

}  // namespace
}  // namespace volterna
