// LeadingNumber, ReIm, the line ends and ReadCircuit: the circuit with its
// admittances and the places of its fields, and every reason a reading stops,
// where, and what it had read by then.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "circuit/leading_number.h"
#include "circuit/text_lines.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;

// ---------------------------------------------------------------- LeadingNumber

TEST(LeadingNumber, NumbersThatBranchFieldsBeginWith) {
  // The first two cases are the numbers that impedance and source fields begin with. "-j4" reads 0
  // because its sign is followed by "j" and no digit, and the empty string also reads 0.
  EXPECT_EQ(LeadingNumber("15 + j3"), 15);
  EXPECT_EQ(LeadingNumber("3 + j2"), 3);
  EXPECT_EQ(LeadingNumber("-j4"), 0);
  EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(LeadingNumber, BlanksTabsAndLineFeedsAreSkippedAnywhere) {
  // Blanks, tabs and line feeds inside the number are dropped before it is read, so "1 2" is 12
  // and "  \t-\t3.5 e 1" is -3.5e1 = -35.
  EXPECT_EQ(LeadingNumber("1 2"), 12);
  EXPECT_EQ(LeadingNumber("  \t-\t3.5 e 1"), -35);
  EXPECT_EQ(LeadingNumber("\n7\n5"), 75);
  EXPECT_EQ(LeadingNumber("   5"), 5);
}

TEST(LeadingNumber, SignDigitsPointAndExponent) {
  // A leading "+" is accepted, and a point may stand with nothing before or after it.
  EXPECT_EQ(LeadingNumber("+7"), 7);
  EXPECT_EQ(LeadingNumber("-5"), -5);
  EXPECT_EQ(LeadingNumber(".5"), 0.5);
  EXPECT_EQ(LeadingNumber("5."), 5);
  EXPECT_EQ(LeadingNumber("1.2.3"), 1.2);  // one decimal point only
  EXPECT_EQ(LeadingNumber("1,5"), 1);      // "," is never a decimal point
  // E, e, D and d all introduce an exponent, so "1d-2" is 1 × 10^-2 = 0.01.
  EXPECT_EQ(LeadingNumber("1E3"), 1000);
  EXPECT_EQ(LeadingNumber("1e3"), 1000);
  EXPECT_EQ(LeadingNumber("1D2"), 100);
  EXPECT_EQ(LeadingNumber("1d-2"), 0.01);
  // Reading stops at the first character that cannot continue the number, so the "x" after
  // "2.5E+1" is ignored and the value is 2.5 × 10 = 25.
  EXPECT_EQ(LeadingNumber("2.5E+1x"), 25);
  EXPECT_EQ(LeadingNumber("3e-2"), 0.03);
  EXPECT_EQ(LeadingNumber("1e"), 1);  // an exponent needs digits
  EXPECT_EQ(LeadingNumber("1e+"), 1);
  // The blank after "4" is skipped, but "+j" cannot continue a number, so only 4 is read.
  EXPECT_EQ(LeadingNumber("4 +j6"), 4);
}

TEST(LeadingNumber, TextNotBeginningWithANumberGivesZero) {
  // Text that does not begin with a sign, digit or point gives 0, and so does a lone sign or a
  // lone point.
  EXPECT_EQ(LeadingNumber("abc"), 0);
  EXPECT_EQ(LeadingNumber("numëri i nyjeve:"), 0);
  EXPECT_EQ(LeadingNumber("-"), 0);
  EXPECT_EQ(LeadingNumber("."), 0);
  EXPECT_EQ(LeadingNumber("?"), 0);
  // The 0 from a lone "-" is a positive zero, so its sign bit cannot be told apart from reading
  // "0".
  EXPECT_FALSE(std::signbit(LeadingNumber("-")));
}

TEST(LeadingNumber, NumberBeyondDoubleRangeThrows) {
  // Overflow raises std::range_error instead of returning infinity. That holds for 1e400, for
  // 1.8e308 (above the largest double, about 1.797e308), for a 400-digit integer and for an
  // exponent of 21 digits. 1.7e308 is still in range and must equal the literal exactly.
  EXPECT_THROW(LeadingNumber("1e400"), std::range_error);
  EXPECT_THROW(LeadingNumber("-1e400"), std::range_error);
  EXPECT_THROW(LeadingNumber("1.8e308"), std::range_error);
  EXPECT_THROW(LeadingNumber(std::string(400, '9')), std::range_error);
  EXPECT_THROW(LeadingNumber("1e999999999999999999999"), std::range_error);
  EXPECT_EQ(LeadingNumber("1.7e308"), 1.7e308);
}

TEST(LeadingNumber, NumberTooSmallForDoubleReadsAsZero) {
  // Underflow is silent: a value below the smallest double reads as 0 instead of throwing. This
  // holds whether the smallness comes from the exponent or from 500 zeros after the point.
  EXPECT_EQ(LeadingNumber("1e-400"), 0);
  EXPECT_EQ(LeadingNumber("1e-999999999999999999999"), 0);
  EXPECT_EQ(LeadingNumber("0." + std::string(500, '0') + "1"), 0);
  EXPECT_EQ(LeadingNumber("0e400"), 0);  // zero stays zero whatever the exponent
}

// ---------------------------------------------------------------- ReIm

struct ReImRow {
  // Each row holds a field as typed and the real and imaginary parts ReIm must give for it.
  const char* field;
  double re;
  double im;
};

TEST(ReIm, ExampleFieldsTable) {
  // The rows cover the spellings found in the example circuit. A bare "j" means magnitude 1, "-j4"
  // has no real part, a field without j has no imaginary part, and a trailing blank is ignored.
  const ReImRow rows[] = {
      {"15 + j3", 15, 3}, {"5 - j", 5, -1},   {"10 + j2", 10, 2}, {"-j4", 0, -4},
      {"30", 30, 0},      {"30 + j2", 30, 2}, {"20 + j2", 20, 2}, {"4 +j6", 4, 6},
      {"2 + j", 2, 1},    {"3 + j2", 3, 2},   {"0", 0, 0},        {"20 ", 20, 0},
  };
  // Each expectation streams the field text, so a failing row names itself.
  for (const ReImRow& row : rows) {
    const Complex parts = ReIm(row.field);
    EXPECT_EQ(parts.re, row.re) << row.field;
    EXPECT_EQ(parts.im, row.im) << row.field;
  }
}

TEST(ReIm, ExplicitZeroAfterJGivesZero) {
  // An explicit zero after the unit gives +0, not -0, even after "-j" and with a blank between "j"
  // and "0".
  for (const char* field : {"5 + j0", "5 + j0.0", "5 - j0", "j0", "5 + j 0"}) {
    const Complex parts = ReIm(field);
    EXPECT_EQ(parts.im, 0) << field;
    EXPECT_FALSE(std::signbit(parts.im)) << field;
  }
  // A unit with no digits after it stands for 1, signed by the sign before it.
  EXPECT_EQ(ReIm("j").im, 1);
  EXPECT_EQ(ReIm("-j").im, -1);
  // A blank after "j" with nothing following still counts as the bare unit, so the value is 1.
  EXPECT_EQ(ReIm("5 + j ").im, 1);
}

TEST(ReIm, LowercaseIIsAnImaginaryUnit) {
  // A lowercase "i" is read like "j". That covers a bare "- i" meaning -1 and a field with no real
  // part.
  EXPECT_EQ(ReIm("5 + i3").re, 5);
  EXPECT_EQ(ReIm("5 + i3").im, 3);
  EXPECT_EQ(ReIm("5 - i").im, -1);
  EXPECT_EQ(ReIm("-i2").im, -2);
}

TEST(ReIm, UppercaseJIsNoImaginaryUnit) {
  // An uppercase "J" is not a unit, so "3 + J5" keeps only its leading 3 and the imaginary part
  // stays 0.
  const Complex parts = ReIm("3 + J5");
  EXPECT_EQ(parts.re, 3);
  EXPECT_EQ(parts.im, 0);
}

TEST(ReIm, SignIsTheLastSignBeforeTheUnitAfterTheRealPart) {
  // A "-" before the unit and a "-" after it combine, so "5 - j-4" gives +4. The "-" inside an
  // exponent such as "3e-2" belongs to the real number and is not taken as the imaginary sign.
  EXPECT_EQ(ReIm("5 + j-4").im, -4);
  EXPECT_EQ(ReIm("5 - j-4").im, 4);
  EXPECT_EQ(ReIm("3e-2 + j4").re, 0.03);
  EXPECT_EQ(ReIm("3e-2 + j4").im, 4);
  EXPECT_EQ(ReIm("5e-1 + j4").im, 4);
  EXPECT_EQ(ReIm("1.5 + j2").im, 2);
  EXPECT_EQ(ReIm("j5").im, 5);  // no sign means "+"
  // With no sign at all between the real part and the unit, the imaginary part is positive.
  EXPECT_EQ(ReIm("5 j2").im, 2);
  EXPECT_EQ(ReIm("5 - + j2").im, 2);  // the last sign counts
  EXPECT_EQ(ReIm("5 + - j2").im, -2);
}

TEST(ReIm, NegativeRealPartKeepsTheSignOfTheImaginaryPart) {
  // The real part's own "-" does not carry over: only the sign written after the real number
  // decides the imaginary sign.
  EXPECT_EQ(ReIm("-3 + j2").re, -3);
  EXPECT_EQ(ReIm("-3 + j2").im, 2);
  EXPECT_EQ(ReIm("-3 - j2").im, -2);
  EXPECT_EQ(ReIm("-0.5 + j").im, 1);
  EXPECT_EQ(ReIm("-12.5 + j3.25").im, 3.25);
}

TEST(ReIm, BlanksAfterTheUnitAreSkipped) {
  // Blanks between the unit and its magnitude are skipped, and the magnitude may have a point and
  // an exponent, so j2.5e1 is 25.
  EXPECT_EQ(ReIm("5 - j 2").im, -2);
  EXPECT_EQ(ReIm("5 - j2.5e1").im, -25);
}

TEST(ReIm, NumberBeyondDoubleRangeThrows) {
  // Overflow in either part passes LeadingNumber's std::range_error on to the caller.
  EXPECT_THROW(ReIm("1e400"), std::range_error);
  EXPECT_THROW(ReIm("2 + j1e400"), std::range_error);
}

// ---------------------------------------------------------------- SplitLines

TEST(SplitLines, CrLfLoneCrAndLoneLfEachEndALine) {
  // CR LF counts as one line end, not two, while a lone CR and a lone LF each end a line. Text
  // after the last line end forms a final line.
  const auto lines = SplitLines("a\r\nb\rc\nd");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "c");
  EXPECT_EQ(lines[3], "d");
}

TEST(SplitLines, EmptyLinesAndTheLastLine) {
  // Empty text gives no lines, and a final line end opens no extra empty line. Line ends in a row
  // each give an empty line, so "\r\n\r\nx\n\n" yields "", "", "x", "".
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(SplitLines("a\r\n").size(), 1u);
  EXPECT_EQ(SplitLines("a").size(), 1u);
  const auto lines = SplitLines("\r\n\r\nx\n\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "x");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(SplitLines("\n\r").size(), 2u);  // LF then a lone CR: two lines
}

// ---------------------------------------------------------------- ReadCircuit

Circuit ReadOk(const std::string& text) {
  // ReadOk records a test failure naming the line where ReadCircuit stopped, then returns a
  // default Circuit so the calling test still gets a value.
  auto read = ReadCircuit(text);
  if (const auto* failure = std::get_if<ReadFailure>(&read)) {
    ADD_FAILURE() << "the reading stopped in line " << failure->line;
    return {};
  }
  return std::get<Circuit>(std::move(read));
}

// ReadFails does the reverse: when the reading succeeds, it records a failure and returns a
// default ReadFailure.
ReadFailure ReadFails(const std::string& text) {
  auto read = ReadCircuit(text);
  if (!std::holds_alternative<ReadFailure>(read)) {
    ADD_FAILURE() << "the reading did not stop";
    return {};
  }
  return std::get<ReadFailure>(std::move(read));
}

TEST(ReadCircuit, ExampleCircuit) {
  const Circuit circuit = ReadOk(testing::ExampleCircuitFile());
  EXPECT_EQ(circuit.nodeCount, 5);
  EXPECT_EQ(circuit.branchCount.lines, 8);
  EXPECT_FALSE(circuit.branchCount.fraction);
  EXPECT_EQ(circuit.kind, CircuitKind::AC);
  ASSERT_EQ(circuit.branches.size(), 8u);
  const int nodeA[] = {1, 1, 3, 2, 3, 3, 2, 4};
  const int nodeB[] = {2, 3, 5, 3, 5, 4, 4, 5};
  // Each expectation streams the 1-based branch number, so a failing branch is named.
  for (std::size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(circuit.branches[k].a.node, nodeA[k]) << k + 1;
    EXPECT_EQ(circuit.branches[k].b.node, nodeB[k]) << k + 1;
    EXPECT_EQ(circuit.branches[k].line, static_cast<int>(k) + 7) << k + 1;
  }
  // Branch 1: Z = 15 + j3, so Y = (15 - j3) / (15² + 3²) = (15 - j3) / 234;
  // E = 0; J = 3 + j2.
  const Branch& first = circuit.branches[0];
  // EXPECT_EQ on doubles, not a tolerance, so the admittance must come out as exactly 15/234 and
  // -3/234, where 234 = 15² + 3².
  EXPECT_EQ(first.impedance, (Complex{15, 3}));
  EXPECT_EQ(first.admittance, (Complex{15.0 / 234.0, -3.0 / 234.0}));
  EXPECT_EQ(first.emf, (Complex{0, 0}));
  EXPECT_EQ(first.source, (Complex{3, 2}));
  // Branch 3: "10 + j2, 20 , 2 + j".
  EXPECT_EQ(circuit.branches[2].emf, (Complex{20, 0}));
  EXPECT_EQ(circuit.branches[2].source, (Complex{2, 1}));
  // Branch 5: Z = -j4, so Y = 1 / -j4 = j0.25.
  EXPECT_EQ(circuit.branches[4].admittance, (Complex{0, 0.25}));
  // Branch 7: E = 20 + j2.
  EXPECT_EQ(circuit.branches[6].emf, (Complex{20, 2}));
}

TEST(ReadCircuit, FieldsAreFoundWhereTheyWereTyped) {
  // "3, 5, 10 + j2, 20 , 2 + j": columns from 0, the blanks around a field
  // left out ("20 " ends before its blank).
  const Circuit circuit = ReadOk(testing::ExampleCircuitFile());
  const Branch& third = circuit.branches[2];
  EXPECT_EQ(third.line, 9);
  // Spans are half-open, start to end. Node A "3" is 0 to 1, the impedance "10 + j2" is 6 to 13
  // (seven characters), the EMF "20" is 15 to 17 without its blank, and the source "2 + j" is 20
  // to 25.
  EXPECT_EQ(third.Field(BranchField::NodeA), (ColumnSpan{0, 1}));
  EXPECT_EQ(third.Field(BranchField::NodeB), (ColumnSpan{3, 4}));
  EXPECT_EQ(third.Field(BranchField::Impedance), (ColumnSpan{6, 13}));
  EXPECT_EQ(third.Field(BranchField::Emf), (ColumnSpan{15, 17}));
  EXPECT_EQ(third.Field(BranchField::Source), (ColumnSpan{20, 25}));
}

TEST(ReadCircuit, FieldColumnsCountCharactersAndSkipTabs) {
  // "ë" is one character (two bytes); tabs around a field are left out too;
  // further commas belong to the last field.
  const Circuit circuit = ReadOk(CircuitFile("2", "1", {"1ë,\t2\t, 5,0, 3, 7"}));
  const Branch& branch = circuit.branches[0];
  // Node A "1ë" spans two columns though it is three bytes. The source field takes "3, 7" up to
  // the end of the line, yet its value is read only up to the comma, giving 3 + j0.
  EXPECT_EQ(branch.Field(BranchField::NodeA), (ColumnSpan{0, 2}));
  EXPECT_EQ(branch.Field(BranchField::NodeB), (ColumnSpan{4, 5}));
  EXPECT_EQ(branch.Field(BranchField::Impedance), (ColumnSpan{8, 9}));
  EXPECT_EQ(branch.Field(BranchField::Emf), (ColumnSpan{10, 11}));
  EXPECT_EQ(branch.Field(BranchField::Source), (ColumnSpan{13, 17}));
  EXPECT_EQ(branch.source, (Complex{3, 0}));
}

TEST(ReadCircuit, AdmittancesWorkedByHand) {
  // 1 / (3 + j4) = (3 - j4) / 25; 1 / j2 = -j0.5; 1 / 8 = 0.125;
  // 1 / (-3 + j4) = (-3 - j4) / 25.
  const Circuit circuit = ReadOk(CircuitFile(
      "2", "4", {"1, 2, 3 + j4, 0, 0", "1, 2, j2, 0, 0", "1, 2, 8, 0, 0", "1, 2, -3 + j4, 0, 0"}));
  // These are compared exactly, so each admittance must round to the same double as the literal it
  // is checked against.
  EXPECT_EQ(circuit.branches[0].admittance, (Complex{0.12, -0.16}));
  EXPECT_EQ(circuit.branches[1].admittance, (Complex{0, -0.5}));
  EXPECT_EQ(circuit.branches[2].admittance, (Complex{0.125, 0}));
  EXPECT_EQ(circuit.branches[3].admittance, (Complex{-0.12, -0.16}));
  // The impedance is kept as read beside its admittance: Z keeps its real part -3 while Y's real
  // part becomes -0.12.
  EXPECT_EQ(circuit.branches[3].impedance, (Complex{-3, 4}));
}

TEST(ReadCircuit, NegativeRealPartsKeepTheirImaginarySign) {
  // The EMF and source go through the same ReIm rule, so "-1 + j2" keeps +2 and "-5 - j6" gives
  // -6.
  const Circuit circuit = ReadOk(CircuitFile("2", "1", {"1, 2, 5, -1 + j2, -5 - j6"}));
  EXPECT_EQ(circuit.branches[0].emf, (Complex{-1, 2}));
  EXPECT_EQ(circuit.branches[0].source, (Complex{-5, -6}));
}

TEST(ReadCircuit, WhatMakesACircuitAc) {
  // A lowercase "i" anywhere makes it AC; an uppercase J is no unit at all.
  EXPECT_EQ(ReadOk(CircuitFile("2", "1", {"1, 2, 5, 0, 0 // mini"})).kind, CircuitKind::AC);
  const Circuit upper = ReadOk(CircuitFile("2", "1", {"1, 2, 5 + J3, 0, 0"}));
  // With "J3" not read as a unit and no lowercase unit anywhere, the kind is DC and the impedance
  // is 5 + j0.
  EXPECT_EQ(upper.kind, CircuitKind::DC);
  EXPECT_EQ(upper.branches[0].impedance, (Complex{5, 0}));
}

TEST(ReadCircuit, NodeNumbersAsReadAndTheNodesTheyName) {
  // Rounded halves to even: 2.5 names node 2, 0.6 node 1, 3.5 node 4.
  const Circuit circuit = ReadOk(CircuitFile("4", "1", {"2.5, 0.6, 5, 0, 0"}));
  // Both forms are kept: asRead holds 2.5 as typed while node holds the rounded 2.
  EXPECT_EQ(circuit.branches[0].a.asRead, 2.5);
  EXPECT_EQ(circuit.branches[0].a.node, 2);
  EXPECT_EQ(circuit.branches[0].b.asRead, 0.6);
  EXPECT_EQ(circuit.branches[0].b.node, 1);
  // 3.5 rounds to 4, which fits the 4 nodes declared here. Under 3 nodes the same field stops the
  // reading (NodeRoundsAboveN).
  const Circuit second = ReadOk(CircuitFile("4", "1", {"3.5, 1, 5, 0, 0"}));
  EXPECT_EQ(second.branches[0].a.node, 4);
}

TEST(ReadCircuit, LinesAfterTheLastBranchAreIgnored) {
  // The branch count of 1 limits reading to one branch line. "garbage" and the short "1, 2, 0"
  // after it are never parsed, so neither stops the reading.
  const Circuit circuit = ReadOk(CircuitFile("2", "1", {"1, 2, 5, 0, 0", "garbage", "1, 2, 0"}));
  EXPECT_EQ(circuit.branches.size(), 1u);
}

TEST(ReadCircuit, EveryLineEndAndALastLineWithoutOne) {
  // The same file is written with LF, lone CR and CR LF endings; only the first ends in a line
  // end. All three must read one branch of Z = 4, so Y = 0.25.
  for (const std::string& text : {std::string("n\n2\nm\n1\nx\ny\n1, 2, 4, 0, 0\n"),
                                  std::string("n\r2\rm\r1\rx\ry\r1, 2, 4, 0, 0"),
                                  std::string("n\r\n2\r\nm\r\n1\r\nx\r\ny\r\n1, 2, 4, 0, 0")}) {
    const Circuit circuit = ReadOk(text);
    ASSERT_EQ(circuit.branches.size(), 1u);
    EXPECT_EQ(circuit.branches[0].admittance, (Complex{0.25, 0}));
  }
}

// The counts: how many branch lines a count asks for, and which counts the
// capacity test refuses after a reading that succeeds.
struct CountCase {
  // The name is printed as the test name and also names the instance.
  const char* name;
  std::string nodes;
  std::string branches;
  // branchLinesInFile is how many branch lines CircuitFile writes. The fields after it are the
  // expected results, with overCapacity telling whether the counts pass kMaxNodes or kMaxBranches.
  int branchLinesInFile;
  int nodeCount;
  BranchCount branchCount;
  bool overCapacity;
};

// gtest picks up this PrintTo, so a failing case is shown by its name instead of its bytes.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class Counts : public ::testing::TestWithParam<CountCase> {};

// Each case writes exactly the number of lines its count should read. A count that asked for more
// lines would stop with TextEndsEarly, which ReadOk reports.
TEST_P(Counts, AreReadAsWholeNumbersWithWhatLiesBeyond) {
  const CountCase& c = GetParam();
  const std::vector<std::string> lines(static_cast<std::size_t>(c.branchLinesInFile),
                                       "1, 2, 5, 0, 0");
  const Circuit circuit = ReadOk(CircuitFile(c.nodes, c.branches, lines));
  EXPECT_EQ(circuit.nodeCount, c.nodeCount);
  EXPECT_EQ(circuit.branchCount.lines, c.branchCount.lines);
  EXPECT_EQ(circuit.branchCount.fraction, c.branchCount.fraction);
  EXPECT_EQ(circuit.branches.size(), static_cast<std::size_t>(c.branchCount.lines));
  // The capacity test is applied here to a reading that succeeded. Exceeds must count a fraction
  // as more than its lines: {30, true} exceeds 30 while {30, false} does not.
  EXPECT_EQ(circuit.nodeCount > kMaxNodes || circuit.branchCount.Exceeds(kMaxBranches),
            c.overCapacity);
}

// A negative count ("-2.5") and "?" read no line and set no fraction, whereas "0.5" reads no line
// but sets the fraction.
INSTANTIATE_TEST_SUITE_P(
    ReadCircuit, Counts,
    ::testing::Values(CountCase{"NoBranches", "3", "0", 0, 3, {0, false}, false},
                      CountCase{"FullCapacity", "20", "30", 30, 20, {30, false}, false},
                      CountCase{"TwentyOneNodes", "21", "1", 1, 21, {1, false}, true},
                      // A huge count is whole: it is held saturated and fails the capacity test.
                      CountCase{
                          "HugeNodeCount", "1e300", "0", 0, kSaturatedCount, {0, false}, true},
                      // 30.5 reads 30 lines and still exceeds 30.
                      CountCase{"FractionAbove30", "2", "30.5", 30, 2, {30, true}, true},
                      CountCase{"FractionReadsItsWholePart", "2", "2.7", 2, 2, {2, true}, false},
                      CountCase{"FractionBelowOne", "2", "0.5", 0, 2, {0, true}, false},
                      CountCase{"NegativeReadsNoLine", "2", "-2.5", 0, 2, {0, false}, false},
                      CountCase{"NotANumberReadsNoLine", "2", "?", 0, 2, {0, false}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCircuit, NodeNumbersBeyondIntRangeUnderAHugeNodeCount) {
  // 5e9 lies within 1 ... 1e300: read, saturated; only the capacity test
  // refuses this circuit.
  const Circuit circuit = ReadOk(CircuitFile("1e300", "1", {"1, 5e9, 5, 0, 0"}));
  // The field keeps 5e9 as read, beyond int, while node saturates to kSaturatedCount, the same
  // value held for the node count here.
  EXPECT_EQ(circuit.branches[0].b.asRead, 5e9);
  EXPECT_EQ(circuit.branches[0].b.node, kSaturatedCount);
}

// Every reason a reading stops: the line, the kind and the field (columns
// from 0, the blanks around it left out; the whole line where no field
// applies, nothing for a missing line), worked out by hand from the text.
struct FailureCase {
  const char* name;
  std::string text;
  int line;
  ReadFailureKind kind;
  // The span is the field's columns, the whole line for a count line, and {} for a missing line.
  ColumnSpan span;
  // branchesRead is how many branches the partial circuit holds when the reading stops.
  std::size_t branchesRead;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, StopAtTheLineAndFieldWithTheirReason) {
  const FailureCase& c = GetParam();
  const ReadFailure failure = ReadFails(c.text);
  // A missing line is the one after the last present line: 6 in HeaderCut, 8 when the second of
  // two branches is absent, and 1 for empty text.
  EXPECT_EQ(failure.line, c.line);
  // Rounding decides NodeOutOfRange: 0.4 rounds to 0 and 3.5 to 4, both outside 1 to 3. "abc" and
  // an empty impedance read as 0 and stop as ZeroImpedance.
  EXPECT_EQ(failure.kind, c.kind);
  // " -2 " gives 0 to 4 with its blanks, being a whole count line. An empty impedance gives an
  // empty span at its start, 6 to 6, and an empty line gives 0 to 0.
  EXPECT_EQ(failure.span, c.span);
  // In ImpedanceTooSmall the first, valid branch stays in the partial circuit, so one branch was
  // read.
  EXPECT_EQ(failure.partial.branches.size(), c.branchesRead);
}

// The branch count written equals the number of lines given, so every line is read as a branch.
std::string Branches(const std::string& nodes, const std::vector<std::string>& lines) {
  return CircuitFile(nodes, std::to_string(lines.size()), lines);
}

using Kind = ReadFailureKind;
// kBranch joins node 1 to node 2 with Z = 5 and zero EMF and source, so it fits any node count of
// 2 or more.
const std::string kBranch = "1, 2, 5, 0, 0";

// Thirty branches that fit, then "12, 2, 5, 0, 0".
std::vector<std::string> ThirtyOneBranches() {
  std::vector<std::string> lines(30, kBranch);
  lines.push_back("12, 2, 5, 0, 0");
  return lines;
}

// A node count that is fractional, zero, negative or not a number stops as NodeCountNotWhole. A
// branch count with those values reads as in Counts. A too-large value stops either count as
// NumberTooLarge.
INSTANTIATE_TEST_SUITE_P(
    ReadCircuit, Failures,
    ::testing::Values(
        FailureCase{"EmptyText", "", 1, Kind::TextEndsEarly, {}, 0},
        FailureCase{
            "HeaderCut", CircuitFile({"n", "3", "m", "0", "x"}), 6, Kind::TextEndsEarly, {}, 0},
        FailureCase{
            "BranchLineMissing", CircuitFile("3", "2", {kBranch}), 8, Kind::TextEndsEarly, {}, 1},
        FailureCase{"FractionalNodeCount",
                    CircuitFile("3.5", "0", {}),
                    2,
                    Kind::NodeCountNotWhole,
                    {0, 3},
                    0},
        FailureCase{"ZeroNodes", CircuitFile("0", "0", {}), 2, Kind::NodeCountNotWhole, {0, 1}, 0},
        FailureCase{
            "NegativeNodes", CircuitFile(" -2 ", "0", {}), 2, Kind::NodeCountNotWhole, {0, 4}, 0},
        FailureCase{
            "NoNodeCount", CircuitFile("?", "0", {}), 2, Kind::NodeCountNotWhole, {0, 1}, 0},
        FailureCase{
            "NodeCountTooLarge", CircuitFile("1e400", "0", {}), 2, Kind::NumberTooLarge, {0, 5}, 0},
        FailureCase{"BranchCountTooLarge",
                    CircuitFile("2", "-1e400", {}),
                    4,
                    Kind::NumberTooLarge,
                    {0, 6},
                    0},
        // "1, 2, 5, 0": the EMF "0" (column 9) has no comma after it.
        FailureCase{
            "ThreeCommas", Branches("2", {"1, 2, 5, 0"}), 7, Kind::TooFewCommas, {9, 10}, 0},
        FailureCase{"OneComma", Branches("2", {"1, 2"}), 7, Kind::TooFewCommas, {3, 4}, 0},
        FailureCase{"EmptyBranchLine", Branches("2", {""}), 7, Kind::TooFewCommas, {0, 0}, 0},
        FailureCase{"ThirtyFirstBranch",
                    Branches("2", ThirtyOneBranches()),
                    37,
                    Kind::BranchBeyondCapacity,
                    {0, 2},
                    30},
        FailureCase{
            "NodeBAboveN", Branches("3", {"1, 4, 5, 0, 0"}), 7, Kind::NodeOutOfRange, {3, 4}, 0},
        FailureCase{"NodeARoundsToZero",
                    Branches("3", {"0.4, 1, 5, 0, 0"}),
                    7,
                    Kind::NodeOutOfRange,
                    {0, 3},
                    0},
        FailureCase{"NodeRoundsAboveN",
                    Branches("3", {"3.5, 1, 5, 0, 0"}),
                    7,
                    Kind::NodeOutOfRange,
                    {0, 3},
                    0},
        FailureCase{
            "NegativeNode", Branches("3", {"1, -1, 5, 0, 0"}), 7, Kind::NodeOutOfRange, {3, 5}, 0},
        FailureCase{"NodeTooLarge",
                    Branches("3", {"1e400, 1, 5, 0, 0"}),
                    7,
                    Kind::NumberTooLarge,
                    {0, 5},
                    0},
        FailureCase{"ZeroImpedance",
                    Branches("2", {"1, 2, 0 + j0, 5, 0"}),
                    7,
                    Kind::ZeroImpedance,
                    {6, 12},
                    0},
        FailureCase{"ImpedanceNotANumber",
                    Branches("2", {"1, 2, abc, 5, 0"}),
                    7,
                    Kind::ZeroImpedance,
                    {6, 9},
                    0},
        FailureCase{
            "ImpedanceEmpty", Branches("2", {"1, 2, , 5, 0"}), 7, Kind::ZeroImpedance, {6, 6}, 0},
        FailureCase{"EmfTooLarge",
                    Branches("2", {"1, 2, 5, 1e400, 0"}),
                    7,
                    Kind::NumberTooLarge,
                    {9, 14},
                    0},
        FailureCase{"SourceTooLarge",
                    Branches("2", {"1, 2, 5, 0, 2 + j1e400"}),
                    7,
                    Kind::NumberTooLarge,
                    {12, 22},
                    0},
        // R² + X² overflows; R² underflows to 0.
        FailureCase{"ImpedanceTooLarge",
                    Branches("2", {"1, 2, 1e200 + j1e200, 0, 0"}),
                    7,
                    Kind::AdmittanceOutOfRange,
                    {6, 20},
                    0},
        FailureCase{"ImpedanceTooSmall",
                    Branches("2", {kBranch, "1, 2, 1e-200, 0, 0"}),
                    8,
                    Kind::AdmittanceOutOfRange,
                    {6, 12},
                    1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadCircuit, FailureKeepsWhatWasReadBeforeIt) {
  const ReadFailure failure = ReadFails(Branches("2", {"1, 2, 5 + j1, 0, 0", "1, 2, 0, 0, 0"}));
  EXPECT_EQ(failure.partial.nodeCount, 2);
  EXPECT_EQ(failure.partial.branchCount.lines, 2);
  EXPECT_EQ(failure.partial.kind, CircuitKind::AC);
  ASSERT_EQ(failure.partial.branches.size(), 1u);
  // 1 / (5 + j1) = (5 - j1) / 26.
  EXPECT_EQ(failure.partial.branches[0].admittance, (Complex{5.0 / 26.0, -1.0 / 26.0}));
}

TEST(ReadCircuit, WhatEachFieldWasReadFrom) {
  // Columns from 0 in "1, 2, 10 + j2 ohm, -j4, 3e1": the impedance's number
  // "10" at 6, its sign at 9, "j" at 11 and "2" at 12, " ohm" read from
  // nowhere; the EMF has no number, its sign at 19, "j" at 20, "4" at 21; the
  // source's "3e1" at 24 to 27. "5 nyje" gives its "5" at 0.
  const Circuit circuit =
      ReadOk(CircuitFile({"n", "5 nyje", "m", "1", "x", "y", "1, 2, 10 + j2 ohm, -j4, 3e1"}));
  // Count lines are read like fields: "5 nyje" gives value 5, and only its number's columns are
  // recorded.
  EXPECT_EQ(circuit.nodeCountReading.value, (Complex{5, 0}));
  EXPECT_EQ(circuit.nodeCountReading.number, (ColumnSpan{0, 1}));
  EXPECT_EQ(circuit.branchCountReading.number, (ColumnSpan{0, 1}));
  const Branch& branch = circuit.branches[0];
  EXPECT_EQ(branch.Reading(BranchField::NodeB).number, (ColumnSpan{3, 4}));
  // An impedance reading holds four half-open spans (number, sign, unit and magnitude), so the "+"
  // at 9 is 9 to 10.
  const FieldReading& z = branch.Reading(BranchField::Impedance);
  EXPECT_EQ(z.value, (Complex{10, 2}));
  EXPECT_EQ(z.number, (ColumnSpan{6, 8}));
  EXPECT_EQ(z.sign, (ColumnSpan{9, 10}));
  EXPECT_EQ(z.unit, (ColumnSpan{11, 12}));
  EXPECT_EQ(z.magnitude, (ColumnSpan{12, 13}));
  const FieldReading& e = branch.Reading(BranchField::Emf);
  EXPECT_EQ(e.value, (Complex{0, -4}));
  // HasNumber is false because "-j4" begins with its sign and unit and has no real number.
  EXPECT_FALSE(e.HasNumber());
  EXPECT_EQ(e.sign, (ColumnSpan{19, 20}));
  EXPECT_EQ(e.unit, (ColumnSpan{20, 21}));
  EXPECT_EQ(e.magnitude, (ColumnSpan{21, 22}));
  const FieldReading& j = branch.Reading(BranchField::Source);
  EXPECT_EQ(j.value, (Complex{30, 0}));
  EXPECT_EQ(j.number, (ColumnSpan{24, 27}));
  // HasUnit is false because "3e1" has no j or i.
  EXPECT_FALSE(j.HasUnit());
}

TEST(ReadCircuit, FailureNamesTheFieldBeingRead) {
  // "1, 7, 5, 0, 0" under 5 nodes: node B, read as 7 from column 3.
  const ReadFailure node = ReadFails(Branches("5", {"1, 7, 5, 0, 0"}));
  // The failure carries the field and its reading, so the value 7 and its columns come with the
  // NodeOutOfRange stop.
  EXPECT_EQ(node.field, BranchField::NodeB);
  EXPECT_EQ(node.reading.value.re, 7);
  EXPECT_EQ(node.reading.number, (ColumnSpan{3, 4}));
  // The EMF "0" is the field that lacks its comma; a zero impedance is told
  // at the impedance; a count line has no field.
  EXPECT_EQ(ReadFails(Branches("2", {"1, 2, 5, 0"})).field, BranchField::Emf);
  // The stop is placed at the impedance although a source of 5 follows it.
  EXPECT_EQ(ReadFails(Branches("2", {"1, 2, 0, 0, 5"})).field, BranchField::Impedance);
  // A count line stops with no field, yet partial still holds the count's reading, 2.5.
  EXPECT_EQ(ReadFails(CircuitFile("2.5", "0", {})).field, std::nullopt);
  EXPECT_EQ(ReadFails(CircuitFile("2.5", "0", {})).partial.nodeCountReading.value.re, 2.5);
}

}  // namespace
}  // namespace volterna
