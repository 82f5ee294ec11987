// The checker: for every reason the reading stops and every warning, a small
// circuit text and the line, the columns (from 0, characters) and the
// sentence expected, worked out by hand from the text; and what is not
// worth a warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "support/test_circuits.h"

namespace volterna {
namespace {

using testing::CircuitFile;

// The head of a circuit file with these counts, then the branch lines.
std::string Circuit(const std::string& nodes, const std::string& branches,
                    const std::vector<std::string>& lines) {
  return CircuitFile(nodes, branches, lines);
}

const std::string kBranch = "1, 2, 5, 0, 0";

std::vector<std::string> Repeated(int count, const std::string& line) {
  return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

struct Case {
  const char* name;
  std::string text;
  FindingKind kind;
  int line;
  ColumnSpan columns;
  std::string sentence;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The findings of `kind` in `text`.
std::vector<Finding> FindingsOf(const std::string& text, FindingKind kind) {
  std::vector<Finding> all = CheckCircuitText(text);
  std::vector<Finding> found;
  std::copy_if(all.begin(), all.end(), std::back_inserter(found),
               [kind](const Finding& f) { return f.kind == kind; });
  return found;
}

class Findings : public ::testing::TestWithParam<Case> {};

TEST_P(Findings, TellTheLineTheColumnsAndWhy) {
  const Case& c = GetParam();
  const std::vector<Finding> found = FindingsOf(c.text, c.kind);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, c.line);
  EXPECT_EQ(found[0].columns, c.columns);
  EXPECT_EQ(found[0].sentence, c.sentence);
  const bool error = c.kind == FindingKind::ReadStop || c.kind == FindingKind::SolveFails ||
                     c.kind == FindingKind::UnusedNodes || c.kind == FindingKind::CutOff;
  EXPECT_EQ(found[0].severity, error ? FindingSeverity::Error : FindingSeverity::Warning);
}

using K = FindingKind;

// Every reason the reader stops. Branch k is in line 6 + k.
INSTANTIATE_TEST_SUITE_P(
    Errors, Findings,
    ::testing::Values(
        Case{"EmptyText", "", K::ReadStop, 1, {}, "Skedari është bosh."},
        Case{"EndsBeforeTheNodeCount",
             CircuitFile({"numri i nyjeve:"}),
             K::ReadStop,
             2,
             {},
             "Skedari mbaron para numrit të nyjeve: mungon rreshti 2."},
        Case{"EndsBeforeTheBranchCount",
             CircuitFile({"n", "3", "m"}),
             K::ReadStop,
             4,
             {},
             "Skedari mbaron para numrit të degëve: mungon rreshti 4."},
        Case{"EndsBeforeTheBranchLines",
             CircuitFile({"n", "3", "m", "1", "x"}),
             K::ReadStop,
             6,
             {},
             "Skedari mbaron para rreshtave të degëve: mungon rreshti 6."},
        Case{"EndsBeforeABranch",
             Circuit("3", "3", {kBranch, kBranch}),
             K::ReadStop,
             9,
             {},
             "Skedari mbaron para degës 3: mungon rreshti 9."},
        // The whole line "2.5".
        Case{"NodeCountNotWhole",
             Circuit("2.5", "0", {}),
             K::ReadStop,
             2,
             {0, 3},
             "Numri i nyjeve duhet të jetë numër i plotë, të paktën 1, por lexohet 2.5."},
        Case{"NodeCountNotANumber",
             Circuit("?", "0", {}),
             K::ReadStop,
             2,
             {0, 1},
             "Numri i nyjeve duhet të jetë numër i plotë, të paktën 1, por lexohet 0."},
        // "1, 2, 5": the impedance "5" at column 6 has no comma after it.
        Case{"TwoCommas",
             Circuit("2", "1", {"1, 2, 5"}),
             K::ReadStop,
             7,
             {6, 7},
             "Dega 1 ka vetëm 2 presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi."},
        Case{"NoComma",
             Circuit("2", "1", {"1 2 5 0 0"}),
             K::ReadStop,
             7,
             {0, 9},
             "Dega 1 nuk ka asnjë presje: shkruani A, B, R+jX, Er+jEi, Jr+jJi."},
        Case{"EmptyBranchLine",
             Circuit("2", "2", {kBranch, ""}),
             K::ReadStop,
             8,
             {0, 0},
             "Rreshti 8 është bosh, por pritet dega 2: A, B, R+jX, Er+jEi, Jr+jJi."},
        // Line 6 + 31: its node A "1" at column 0.
        Case{"ThirtyFirstBranch",
             Circuit("2", "31", Repeated(31, kBranch)),
             K::ReadStop,
             37,
             {0, 1},
             "Dega 31 është e tepërt: versioni llogarit deri 30 degë."},
        Case{"NodeAboveN",
             Circuit("3", "1", {"1, 4, 5, 0, 0"}),
             K::ReadStop,
             7,
             {3, 4},
             "Nyja B e degës 1 lexohet 4, por nyjet e qarkut janë 1 deri 3."},
        // 3.5 rounds to the even 4.
        Case{"NodeRoundsAboveN",
             Circuit("3", "1", {"3.5, 1, 5, 0, 0"}),
             K::ReadStop,
             7,
             {0, 3},
             "Nyja A e degës 1 lexohet 3.5, pra nyja 4, por nyjet e qarkut janë 1 deri 3."},
        Case{"NodeNotANumberInAOneNodeCircuit",
             Circuit("1", "1", {"a, 1, 5, 0, 0"}),
             K::ReadStop,
             7,
             {0, 1},
             "Nyja A e degës 1 lexohet 0, por qarku ka vetëm nyjen 1."},
        // "0 + j0" from column 6 to 12.
        Case{"ZeroImpedance",
             Circuit("2", "1", {"1, 2, 0 + j0, 5, 0"}),
             K::ReadStop,
             7,
             {6, 12},
             "Impedanca e degës 1 është 0: R dhe X nuk mund të jenë të dyja 0."},
        // "1e400" as the EMF, from column 9 to 14.
        Case{"NumberTooLargeInABranch",
             Circuit("2", "1", {"1, 2, 5, 1e400, 0"}),
             K::ReadStop,
             7,
             {9, 14},
             "Burimi i tensionit i degës 1 ka një numër tepër të madh (kufiri është rreth "
             "1.8E+308)."},
        Case{"NumberTooLargeAsACount",
             Circuit("2", "1e400", {}),
             K::ReadStop,
             4,
             {0, 5},
             "Numri i degëve është tepër i madh (kufiri është rreth 1.8E+308)."},
        // R² + X² = 2E+400 has no double.
        Case{"AdmittanceOutOfRange",
             Circuit("2", "1", {"1, 2, 1e200 + j1e200, 0, 0"}),
             K::ReadStop,
             7,
             {6, 20},
             "Impedanca e degës 1 është tepër e madhe ose tepër e vogël: 1 / (R + jX) nuk mund "
             "të llogaritet."}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything the reading takes otherwise than it looks.
INSTANTIATE_TEST_SUITE_P(
    Warnings, Findings,
    ::testing::Values(
        // "5 + J3" from column 6: "5" is read, "+ J3" (8 to 12) is not.
        Case{"UppercaseJ",
             Circuit("2", "1", {"1, 2, 5 + J3, 0, 0"}),
             K::UppercaseJ,
             7,
             {8, 12},
             "Impedanca e degës 1 lexohet 5: „J“ e madhe nuk është njësia imagjinare, shkruani "
             "„j“."},
        Case{"FieldWithoutANumber",
             Circuit("2", "1", {"1, 2, 5, abc, 0"}),
             K::NoNumber,
             7,
             {9, 12},
             "Burimi i tensionit i degës 1 nuk është numër dhe lexohet 0."},
        Case{"BranchCountWithoutANumber",
             Circuit("2", "?", {}),
             K::NoNumber,
             4,
             {0, 1},
             "Numri i degëve nuk është numër dhe lexohet 0."},
        Case{"BranchCountMissing",
             Circuit("2", "", {}),
             K::NoNumber,
             4,
             {0, 0},
             "Numri i degëve mungon dhe lexohet 0."},
        // "10 + j2 ohm" from column 6: "ohm" at 14 to 17.
        Case{"TextAfterTheNumber",
             Circuit("2", "1", {"1, 2, 10 + j2 ohm, 0, 0"}),
             K::IgnoredText,
             7,
             {14, 17},
             "Impedanca e degës 1 lexohet 10 + j2: „ohm“ nuk merret parasysh."},
        // "5 + 3j": the unit at 11 comes after "3" (10), so the magnitude is a
        // bare unit's 1.
        Case{"NumberBeforeTheUnit",
             Circuit("2", "1", {"1, 2, 5 + 3j, 0, 0"}),
             K::IgnoredText,
             7,
             {10, 11},
             "Impedanca e degës 1 lexohet 5 + j1: „3“ nuk merret parasysh."},
        // "ë" is one character: "1, 2, 5 ë" puts it at column 8.
        Case{"ColumnsCountCharacters",
             Circuit("2", "1", {"1, 2, 5 ë, 0, 0"}),
             K::IgnoredText,
             7,
             {8, 9},
             "Impedanca e degës 1 lexohet 5: „ë“ nuk merret parasysh."},
        Case{"TextAfterACount",
             Circuit("5 nyje", "0", {}),
             K::IgnoredText,
             2,
             {2, 6},
             "Numri i nyjeve lexohet 5: „nyje“ nuk merret parasysh."},
        Case{"BranchCountNotWhole",
             Circuit("2", "2.5", {kBranch, kBranch}),
             K::NotWhole,
             4,
             {0, 3},
             "Numri i degëve 2.5 nuk është numër i plotë: lexohen 2 degë."},
        Case{"BranchCountNegative",
             Circuit("2", "-1", {}),
             K::NotWhole,
             4,
             {0, 2},
             "Numri i degëve -1 është negativ: nuk lexohet asnjë degë."},
        // 2.5 names node 2, halves to the even neighbour.
        Case{"NodeNotWhole",
             Circuit("3", "2", {"2.5, 3, 5, 0, 0", "1, 3, 5, 0, 0"}),
             K::NotWhole,
             7,
             {0, 3},
             "Nyja A e degës 1 lexohet 2.5, pra nyja 2."},
        Case{"TwentyOneNodes",
             Circuit("21", "0", {}),
             K::NodesOverCapacity,
             2,
             {0, 2},
             "Qarku ka 21 nyje, por versioni llogarit deri 20 nyje."},
        Case{"MoreThanThirtyBranches",
             Circuit("2", "30.5", Repeated(30, kBranch)),
             K::BranchesOverCapacity,
             4,
             {0, 4},
             "Qarku ka 30.5 degë, por versioni llogarit deri 30 degë."},
        // Only nodes 1 and 4 have a branch.
        Case{"UnusedNodes",
             Circuit("4", "1", {"1, 4, 5, 0, 0"}),
             K::UnusedNodes,
             2,
             {0, 1},
             "Nyjet 2 dhe 3 nuk lidhen me asnjë degë: sistemi nuk ka zgjidhje të vetme."},
        // 2 and 3 are joined to each other only; told at their branch's nodes.
        Case{"PartCutOffFromTheReference",
             Circuit("4", "2", {"1, 4, 5, 0, 0", "2, 3, 5, 0, 0"}),
             K::CutOff,
             8,
             {0, 4},
             "Nyjet 2 dhe 3 nuk lidhen me nyjen e tokëzuar 4: sistemi nuk ka zgjidhje të "
             "vetme."},
        Case{"BranchLineBeyondTheCount",
             Circuit("2", "1", {kBranch, "1, 2, 7, 0, 0"}),
             K::LineBeyondCount,
             8,
             {0, 13},
             "Rreshti 8 nuk lexohet, sepse qarku ka vetëm 1 degë."}),
    [](const auto& info) { return std::string(info.param.name); });

// Circuits read whole that the calculation's solve cannot finish. Node N is
// the reference; a source current J of a branch flows from its node A into
// its node B.
INSTANTIATE_TEST_SUITE_P(
    SolveFailures, Findings,
    ::testing::Values(
        // Y = 1e160 at node 1: its pivot's squared magnitude, 1e320, is
        // beyond double range. Told at branch 1's node A.
        Case{"TinyImpedance",
             Circuit("2", "1", {"1, 2, 1e-160, 0, 0"}),
             K::SolveFails,
             7,
             {0, 1},
             "Zgjidhja e sistemit të ekuacioneve dështon te nyja 1: gjatë eliminimit një numër "
             "del tepër i madh."},
        // Node 1 is joined to node 2, the reference, only through j6, j30
        // and -j5 in parallel, whose admittances cancel but for a rounding
        // residue (2.776E-17): its pivot. Told at its node fields.
        Case{"PivotOnlyRoundingResidue",
             Circuit("2", "3", {"1, 2, j6, 0, 1", "2, 1, j30, 0, 0", "1, 2, -j5, 0, 0"}),
             K::SolveFails,
             7,
             {0, 1},
             "Zgjidhja e sistemit të ekuacioneve dështon te nyja 1: gjatë eliminimit elementi "
             "i saj në diagonale bëhet 0."},
        // Z = 1, J = 1.5e308 + j1.5e308 into node 1: V1 has both parts
        // 1.5e308 and a magnitude of 2.1e308, beyond double range.
        Case{"PotentialTooLargeToPrint",
             Circuit("2", "1", {"2, 1, 1, 0, 1.5e308 + j1.5e308"}),
             K::SolveFails,
             7,
             {3, 4},
             "Zgjidhja e sistemit të ekuacioneve dështon: potenciali i nyjes 1 del tepër i "
             "madh."},
        // V1 = 1.5e308 and V2 = -1.5e308 (the 1e150 ohms between them carry
        // next to nothing): branch 3's voltage V1 - V2 is 3e308.
        Case{"BranchVoltageTooLargeToPrint",
             Circuit("3", "3", {"3, 1, 1, 0, 1.5e308", "2, 3, 1, 0, 1.5e308", "1, 2, 1e150, 0, 0"}),
             K::SolveFails,
             9,
             {0, 17},
             "Zgjidhja e sistemit të ekuacioneve dështon: tensioni ose rryma e degës 3 del "
             "tepër e madhe."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckCircuitText, ASolveFailureIsToldAtEveryBranchOfItsNode) {
  // j5 and -j5 in parallel: node 1's admittance -j0.2 + j0.2 is 0. Node 1
  // is branch 1's node A (column 0) and branch 2's node B (column 3); the
  // loop at node 1 in branch 3 names it twice (columns 0 to 4).
  const std::vector<Finding> found = FindingsOf(
      Circuit("2", "3", {"1, 2, j5, 0, 0", "2, 1, -j5, 0, 0", "1, 1, 4, 0, 0"}), K::SolveFails);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 7);
  EXPECT_EQ(found[0].columns, (ColumnSpan{0, 1}));
  ASSERT_EQ(found[0].alsoAt.size(), 2u);
  EXPECT_EQ(found[0].alsoAt[0].line, 8);
  EXPECT_EQ(found[0].alsoAt[0].columns, (ColumnSpan{3, 4}));
  EXPECT_EQ(found[0].alsoAt[1].line, 9);
  EXPECT_EQ(found[0].alsoAt[1].columns, (ColumnSpan{0, 4}));
  EXPECT_EQ(found[0].nodes, std::vector<int>{1});
  EXPECT_TRUE(CalculationFails(found));
}

TEST(CheckCircuitText, APartWithoutAPathToNodeNIsTheError) {
  // The loop of nodes 1, 2 and 3 apart from node 5, told at the node
  // fields of its first branch, line 7; the solve stops there, told by this
  // finding alone.
  const std::vector<Finding> found = CheckCircuitText(testing::UnconnectedLoopCircuitFile());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, K::CutOff);
  EXPECT_EQ(found[0].severity, FindingSeverity::Error);
  EXPECT_EQ(found[0].line, 7);
  EXPECT_EQ(found[0].columns, (ColumnSpan{0, 4}));
  EXPECT_EQ(found[0].nodes, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(found[0].sentence,
            "Nyjet 1, 2 dhe 3 nuk lidhen me nyjen e tokëzuar 5: sistemi nuk ka zgjidhje të vetme.");
  EXPECT_TRUE(CalculationFails(found));
}

TEST(CheckCircuitText, NodesWithoutBranchesAreTheError) {
  // No branch touches node 2: told at the node count, instead of the solve's
  // stop at its zero pivot.
  const std::vector<Finding> found = CheckCircuitText(Circuit("3", "1", {"1, 3, 5, 0, 0"}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, K::UnusedNodes);
  EXPECT_EQ(found[0].severity, FindingSeverity::Error);
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].sentence,
            "Nyja 2 nuk lidhet me asnjë degë: sistemi nuk ka zgjidhje të vetme.");
  EXPECT_TRUE(CalculationFails(found));
}

TEST(CheckCircuitText, LinesBeyondTheCountAreOneFindingOverThemAll) {
  // After the one branch (line 7): a note without a comma in line 8, which
  // is not counted, then 10 000 branch lines, 9 to 10 008.
  std::vector<std::string> lines = {kBranch, "Shënim", "2, 1, 3, 0, 0"};
  for (int k = 0; k < 9999; ++k) lines.push_back("1, 2, 7, 0, 0 ");
  const std::vector<Finding> found = FindingsOf(Circuit("2", "1", lines), K::LineBeyondCount);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 9);
  EXPECT_EQ(found[0].lastLine, 10008);
  // From "2" at the start of line 9 to the end of "0" (13) in line 10008.
  EXPECT_EQ(found[0].columns, (ColumnSpan{0, 13}));
  EXPECT_EQ(found[0].sentence,
            "Rreshtat 9 deri 10008 nuk lexohen (10000 rreshta me presje), sepse qarku ka vetëm "
            "1 degë.");
  EXPECT_FALSE(CalculationFails(found));
}

TEST(CheckCircuitText, OverTheCapacityTheCalculationFailsOnAWarning) {
  const std::vector<Finding> found = CheckCircuitText(Circuit("21", "0", {}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].severity, FindingSeverity::Warning);
  EXPECT_TRUE(CalculationFails(found));
}

TEST(CheckCircuitText, TheExampleCircuitHasNothingToTell) {
  EXPECT_TRUE(CheckCircuitText(testing::ExampleCircuitFile()).empty());
}

TEST(CheckCircuitText, WhatIsNoWarning) {
  // Label lines are free text (commas, "J", no number); "0" is a number; a
  // lone "j" or "i" is magnitude 1 and "-j4" a number without a real part; an
  // "i" makes the circuit AC; an empty EMF or source means none; a blank
  // within a number is skipped; lines after the branches without a comma are
  // notes; a node named twice in one branch touches that node.
  const std::string text = CircuitFile(
      {"Nyjet, J dhe j:", " 3 ", "Degët", "5", "Informacioni, Jr+jJi",
       "NyjaA, NyjaB, R+jX, Er+jEi, Jr+jJi", "1, 2, 0 + j, 0, 0", "2, 3, -j4, 1 2, 5 - i",
       "1, 3, 4, , ", "3, 3, 8, 0, 0", "1, 3, 2, 0, 0", "", "Shënim: qarku i ushtrimit 3"});
  for (const Finding& finding : CheckCircuitText(text)) {
    ADD_FAILURE() << finding.line << ": " << finding.sentence;
  }
}

TEST(CheckCircuitText, FindingsComeInTheOrderOfTheTextWithTheErrorLast) {
  // Line 2 has text after its count; branch 1's "J" at 9; branch 2 (line 8)
  // stops the reading with its node 9.
  const std::vector<Finding> findings =
      CheckCircuitText(Circuit("3 n", "2", {"1, 2, 5, J, 0", "9, 1, 5, 0, 0"}));
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0].line, 2);
  EXPECT_EQ(findings[1].line, 7);
  EXPECT_EQ(findings[1].kind, FindingKind::UppercaseJ);
  EXPECT_EQ(findings[2].line, 8);
  EXPECT_EQ(findings[2].severity, FindingSeverity::Error);
  EXPECT_EQ(findings[2].stop, ReadFailureKind::NodeOutOfRange);
}

TEST(CheckCircuitText, AFileThatCannotBeRead) {
  const Finding finding = UnreadableFileFinding();
  EXPECT_EQ(finding.severity, FindingSeverity::Error);
  EXPECT_EQ(finding.stop, ReadFailureKind::FileUnreadable);
  EXPECT_EQ(finding.sentence, "Skedari nuk mund të lexohet.");
}

}  // namespace
}  // namespace volterna

// What a file holds or is named reaches a terminal or a screen reader with
// its control characters visible; printable text of any script stays as it is.
TEST(ControlCharactersTest, AreShownAsHexAndNothingElseChanges) {
  const struct {
    std::string_view text;
    std::string_view shown;
  } cases[] = {
      {std::string_view("x\0y", 3), "x\\x00y"},
      {"\x1B[31mkuq", "\\x1B[31mkuq"},
      {"a\fb\rc\nd", "a\\x0Cb\\x0Dc\\x0Ad"},
      {"tab\tstays", "tab\tstays"},
      {"del\x7F", "del\\x7F"},
      {"nel\xC2\x85 csi\xC2\x9B", "nel\\x85 csi\\x9B"},
      {"\xC2\xA0nbsp, \xC3\xAB, \xE2\x82\xAC, \xD7\x90",
       "\xC2\xA0nbsp, \xC3\xAB, \xE2\x82\xAC, \xD7\x90"},
      {"end\xC2", "end\xC2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(volterna::WithControlCharactersShown(c.text), c.shown) << c.text;
  }
}
