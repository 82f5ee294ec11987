// Practice: a student's answers read as written, marked at the tables'
// rounding, and the node where wrong potentials leave current over.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "practice/answer_marking.h"
#include "practice/answer_reading.h"
#include "practice/current_balance.h"
#include "practice/practice_check.h"
#include "run/calculation_run.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

struct ReadCase {
  std::string text;
  AnswerForm form;
  double first;
  double second;
};

TEST(AnswerReading, TakesTheFormsAStudentWrites) {
  const std::vector<ReadCase> cases = {
      {"-21.92 + j9.04", AnswerForm::Rectangular, -21.92, 9.04},
      {"-21.92+j 9.04", AnswerForm::Rectangular, -21.92, 9.04},
      {"-21.92 - j9.04", AnswerForm::Rectangular, -21.92, -9.04},
      {"j9.04", AnswerForm::Rectangular, 0, 9.04},
      {"-j", AnswerForm::Rectangular, 0, -1},
      {"-21.92", AnswerForm::Rectangular, -21.92, 0},
      {"9.04j", AnswerForm::Rectangular, 0, 9.04},
      {"9.04j - 21.92", AnswerForm::Rectangular, -21.92, 9.04},
      {" -21,92 + j 9,04 ", AnswerForm::Rectangular, -21.92, 9.04},
      {"−3 − i.5", AnswerForm::Rectangular, -3, -0.5},
      {"1.5E3 + j2e-2", AnswerForm::Rectangular, 1500, 0.02},
      {"23.71∠157.58°", AnswerForm::Polar, 23.71, 157.58},
      {"23.71 ∠ 157.58", AnswerForm::Polar, 23.71, 157.58},
      {"23.71<157.58", AnswerForm::Polar, 23.71, 157.58},
      {"24,48∠-100,75 °", AnswerForm::Polar, 24.48, -100.75},
      {"+5 < +30", AnswerForm::Polar, 5, 30},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadAnswer(c.text, CircuitKind::AC);
    ASSERT_TRUE(std::holds_alternative<WrittenAnswer>(read));
    const WrittenAnswer& answer = std::get<WrittenAnswer>(read);
    EXPECT_EQ(answer.form, c.form);
    EXPECT_DOUBLE_EQ(answer.first, c.first);
    EXPECT_DOUBLE_EQ(answer.second, c.second);
  }
}

struct RefusedCase {
  std::string text;
  CircuitKind kind;
  std::string reason;
};

TEST(AnswerReading, RefusesEverythingElseWithItsReason) {
  const std::string notAc = "Nuk lexohet: shkruani a + jb ose M∠θ, p.sh. 3 - j4 ose 5∠-53.13°.";
  const std::string notPolar = "Forma polare shkruhet M∠θ (ose M<θ), p.sh. 5∠-53.13°.";
  const std::vector<RefusedCase> cases = {
      {"x = 3", CircuitKind::AC, "Shenja «x» nuk njihet."},
      {"3 Ω", CircuitKind::AC, "Shenja «Ω» nuk njihet."},
      {"1.2.3 + j4", CircuitKind::AC, "Numri «1.2.3» nuk lexohet."},
      {"1 2,5", CircuitKind::AC, notAc},
      {"2j3", CircuitKind::AC, notAc},
      {"3 + ", CircuitKind::AC, notAc},
      {"5°", CircuitKind::AC, notAc},
      {"3 + 4", CircuitKind::AC, "Dy pjesë reale: shkruani a + jb."},
      {"j3 - 4j", CircuitKind::AC, "Dy pjesë imagjinare: shkruani a + jb."},
      {"5∠", CircuitKind::AC, notPolar},
      {"∠30", CircuitKind::AC, notPolar},
      {"5∠30∠2", CircuitKind::AC, notPolar},
      {"-5∠30", CircuitKind::AC, "Moduli M në M∠θ nuk mund të jetë negativ."},
      {"1e999", CircuitKind::AC, "Numri «1e999» është shumë i madh."},
      {"-20 + j0", CircuitKind::DC, "Qarku është DC: përgjigja është numër real, pa pjesë j."},
      {"20∠0", CircuitKind::DC, "Qarku është DC: përgjigja është numër real, pa kënd."},
      {"20 - 3", CircuitKind::DC, "Dy pjesë reale: shkruani a + jb."},
      {"-", CircuitKind::DC, "Nuk lexohet: shkruani një numër real, p.sh. -12.5."},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadAnswer(c.text, c.kind);
    ASSERT_TRUE(std::holds_alternative<AnswerRefusal>(read));
    EXPECT_EQ(std::get<AnswerRefusal>(read).reason, c.reason);
  }
}

TEST(AnswerReading, BlanksAloneAreNoAnswer) {
  EXPECT_TRUE(BlankAnswer(""));
  EXPECT_TRUE(BlankAnswer(" \t\u00A0"));
  EXPECT_FALSE(BlankAnswer(" 0 "));
}

struct MarkCase {
  std::string text;
  bool right;
};

void ExpectMarks(Complex exact, const std::vector<MarkCase>& cases) {
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = ReadAnswer(c.text, CircuitKind::AC);
    ASSERT_TRUE(std::holds_alternative<WrittenAnswer>(read));
    EXPECT_EQ(RightAnswer(std::get<WrittenAnswer>(read), exact), c.right);
  }
}

// Each part within 0.005 of the exact one: 2.3449 rounds to 2.34, so 2.35
// lies 0.0051 off; -1.0051 rounds to -1.01, so -1 lies 0.0051 off.
TEST(AnswerMarking, RectangularPartsAtTheSecondDecimalsEdges) {
  ExpectMarks({2.3449, -1.0051}, {
                                     {"2.34 - j1.01", true},
                                     {"2.3449 - j1.0051", true},
                                     {"2,34 - j 1,01", true},
                                     {"2.35 - j1.01", false},
                                     {"2.33 - j1.01", false},
                                     {"2.34 - j1", false},
                                     {"2.34 - j1.02", false},
                                     {"2.34 + j1.01", false},
                                     {"2.34", false},
                                 });
}

// 3 + j4 is 5 at atan(4/3) = 53.1301 degrees.
TEST(AnswerMarking, PolarMagnitudeAndAngleAtTheSecondDecimalsEdges) {
  ExpectMarks({3, 4}, {
                          {"5∠53.13", true},
                          {"5,00<53,13°", true},
                          {"5∠-306.87", true},
                          {"5∠53.14", false},
                          {"5∠53.12", false},
                          {"5.01∠53.13", false},
                          {"4.99∠53.13", false},
                          {"5∠-53.13", false},
                      });
}

// 100.004 at 45.004 degrees is 70.7086 + j70.7184: its polar form rounds to
// 100∠45, whose own parts, 70.7107 + j70.7107, round otherwise. Each form is
// marked by its own rounding.
TEST(AnswerMarking, EachFormByItsOwnRounding) {
  const double radians = 45.004 * std::numbers::pi / 180;
  const Complex exact{100.004 * std::cos(radians), 100.004 * std::sin(radians)};
  ExpectMarks(exact, {
                         {"100∠45", true},
                         {"70.71 + j70.72", true},
                         {"70.71 + j70.71", false},
                     });
}

// The tables take degrees through pi rounded to 3.14159, a factor of
// 1.00000084466 on an angle of the first quadrant: an exact angle of
// 89.57497 degrees prints as 89.5750457, i.e. 89.58, while it rounds to
// 89.57 itself. Both are right; a unit beyond either is not.
TEST(AnswerMarking, AngleAsTheTablesPrintItOrExactly) {
  const double radians = 89.57497 * std::numbers::pi / 180;
  ExpectMarks({10 * std::cos(radians), 10 * std::sin(radians)}, {
                                                                    {"10∠89.58", true},
                                                                    {"10∠89.57", true},
                                                                    {"10∠89.59", false},
                                                                    {"10∠89.56", false},
                                                                });
}

// A magnitude of 0.0022 rounds to 0, where no angle can be read.
TEST(AnswerMarking, NoAngleIsMarkedUnderAMagnitudeThatRoundsTo0) {
  ExpectMarks({0.001, 0.002}, {
                                  {"0∠0", true},
                                  {"0∠-120", true},
                                  {"0.01∠63.43", false},
                              });
}

// 2 V1 - V2 = 1, -V1 + 3 V2 = 2 with node 3 as the reference: V1 = V2 = 1.
NodalSystem TwoEquations() {
  NodalSystem system;
  system.nodeCount = 3;
  system.y[1][1] = {2, 0};
  system.y[1][2] = {-1, 0};
  system.y[2][1] = {-1, 0};
  system.y[2][2] = {3, 0};
  system.j[1] = {1, 0};
  system.j[2] = {2, 0};
  return system;
}

struct BalanceCase {
  std::vector<Complex> potentials;
  int node;
  double magnitude;
};

TEST(CurrentBalance, TheNodeWithTheLargestResidual) {
  const std::vector<BalanceCase> cases = {
      // Residuals (2 d1 - d2, -d1 + 3 d2) for the errors d.
      {{{1.1, 0}, {1, 0}}, 1, 0.2},
      {{{1, 0}, {1.1, 0}}, 2, 0.3},
      {{{1, 0.4}, {1, 0}}, 1, 0.8},
      // 5 at node 1, -5 at node 2: the lower node.
      {{{3, 0}, {0, 0}}, 1, 5},
      {{{1, 0}, {1, 0}}, 1, 0},
  };
  for (const BalanceCase& c : cases) {
    const Imbalance imbalance = LargestImbalance(TwoEquations(), c.potentials);
    EXPECT_EQ(imbalance.node, c.node);
    EXPECT_NEAR(imbalance.magnitude, c.magnitude, 1e-12);
  }
}

TEST(CurrentBalance, SentenceRoundsTheCurrentAsTheTables) {
  EXPECT_EQ(ImbalanceSentence({2, 0.349}, "."), "Në nyjen 2 rrymat nuk balancohen: mbeten 0.35 A.");
  EXPECT_EQ(ImbalanceSentence({1, 12.344}, ","),
            "Në nyjen 1 rrymat nuk balancohen: mbeten 12,34 A.");
  EXPECT_EQ(ImbalanceSentence({4, 3}, "."), "Në nyjen 4 rrymat nuk balancohen: mbeten 3 A.");
  EXPECT_EQ(ImbalanceSentence({3, 0.004}, "."),
            "Në nyjen 3 rrymat nuk balancohen: mbetet më pak se 0.005 A.");
}

SolvedCircuit Solved(const std::string& circuitFile) {
  testing::RecordingHost host;
  testing::MemoryFileStore files;
  files.files[testing::kCircuitPath] = circuitFile;
  Calculation calculation = CalculateCircuit(testing::TestInputs(), host, files);
  EXPECT_TRUE(calculation.solved);
  return std::move(*calculation.solved);
}

std::vector<AnswerMark> MarksOf(const std::vector<MarkedAnswer>& marked) {
  std::vector<AnswerMark> marks;
  for (const MarkedAnswer& answer : marked) marks.push_back(answer.mark);
  return marks;
}

using enum AnswerMark;

// The example's potentials and branch currents as tests/data/example.zgj
// prints them.
TEST(PracticeCheck, TheExamplesTablesAreRightInEitherForm) {
  const PracticeMarks marks = CheckPractice(
      Solved(testing::ExampleCircuitFile()),
      {{"-21.92 + j9.04", "24,48∠100,75°", "-12.18+j 13.65", "6.99<122.08"},
       {"1.7 + j1.26", "-1.7 - j1.26", "", "1.2∠32", "", "-.28 + j.26", "", "0.97∠65.77"}},
      ".");
  EXPECT_EQ(MarksOf(marks.potentials), (std::vector{Right, Right, Right, Right}));
  EXPECT_EQ(MarksOf(marks.currents),
            (std::vector{Right, Right, Blank, Right, Blank, Right, Blank, Right}));
  EXPECT_EQ(marks.balance, "");
}

// V1 one volt off: node 1's residual is Y11 · 1 V, |Y11| = |1/(15 + j3) +
// 1/(5 - j)| = 0.2577 S, give or take the rounding of V2 and V3 (at most
// 0.0071 V each) through |Y12| + |Y13| = 0.2615 S: 0.26 A. Node 3's is
// |Y31| · 1 V = 0.196 A, node 2's 0.065 A.
TEST(PracticeCheck, AWrongPotentialNamesTheNodeItUnbalances) {
  const PracticeMarks marks = CheckPractice(
      Solved(testing::ExampleCircuitFile()),
      {{"-20.92 + j9.04", "-4.57 + j24.05", "18.29∠131.75", "-3.71 + j5.92"}, {"1.7 - j1.26"}},
      ",");
  EXPECT_EQ(MarksOf(marks.potentials), (std::vector{Wrong, Right, Right, Right}));
  EXPECT_EQ(marks.currents[0].mark, Wrong);
  EXPECT_EQ(marks.balance, "Në nyjen 1 rrymat nuk balancohen: mbeten 0,26 A.");
}

TEST(PracticeCheck, NoBalanceUntilEveryPotentialIsRead) {
  const PracticeMarks marks =
      CheckPractice(Solved(testing::ExampleCircuitFile()),
                    {{"-20.92 + j9.04", "abc", "", "-3.71 + j5.92"}, {}}, ".");
  EXPECT_EQ(MarksOf(marks.potentials), (std::vector{Wrong, Unread, Blank, Right}));
  EXPECT_EQ(marks.potentials[1].reason, "Shenja «a» nuk njihet.");
  EXPECT_EQ(marks.balance, "");
  EXPECT_EQ(MarksOf(marks.currents), std::vector<AnswerMark>(8, Blank));
}

// A source of 2 A from node 1 towards node 2 inside the branch comes back
// through its 10 ohms: V1 = -20 V.
TEST(PracticeCheck, DirectCurrentAnswersAreRealNumbers) {
  const SolvedCircuit solved = Solved(testing::CircuitFile("2", "1", {"1, 2, 10, 0, 2"}));
  const PracticeMarks marks = CheckPractice(solved, {{"−20,00"}, {"0"}}, ".");
  EXPECT_EQ(marks.potentials[0].mark, Right);
  EXPECT_EQ(marks.currents[0].mark, Right);
  const PracticeMarks withJ = CheckPractice(solved, {{"-20 + j0"}, {}}, ".");
  EXPECT_EQ(withJ.potentials[0].mark, Unread);
  EXPECT_EQ(withJ.potentials[0].reason, "Qarku është DC: përgjigja është numër real, pa pjesë j.");
}

}  // namespace
}  // namespace volterna
