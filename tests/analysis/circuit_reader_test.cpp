// LeadingNumber, ReIm, the line ends and ReadCircuitFile with its
// failure path; the admittance stored in place of the impedance.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "circuit_reader.h"
#include "leading_number.h"
#include "test_doubles.h"
#include "text_lines.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::ReadFailureMessage;
using testing::RecordingHost;
using testing::ShownMessage;

// ---------------------------------------------------------------- LeadingNumber

TEST(LeadingNumber, NumbersThatBranchFieldsBeginWith) {
  EXPECT_EQ(LeadingNumber("15 + j3"), 15);
  EXPECT_EQ(LeadingNumber("3 + j2"), 3);
  EXPECT_EQ(LeadingNumber("-j4"), 0);
  EXPECT_EQ(LeadingNumber(""), 0);
}

TEST(LeadingNumber, BlanksTabsAndLineFeedsAreSkippedAnywhere) {
  EXPECT_EQ(LeadingNumber("1 2"), 12);
  EXPECT_EQ(LeadingNumber("  \t-\t3.5 e 1"), -35);
  EXPECT_EQ(LeadingNumber("\n7\n5"), 75);
  EXPECT_EQ(LeadingNumber("   5"), 5);
}

TEST(LeadingNumber, SignDigitsPointAndExponent) {
  EXPECT_EQ(LeadingNumber("+7"), 7);
  EXPECT_EQ(LeadingNumber("-5"), -5);
  EXPECT_EQ(LeadingNumber(".5"), 0.5);
  EXPECT_EQ(LeadingNumber("5."), 5);
  EXPECT_EQ(LeadingNumber("1.2.3"), 1.2);  // one decimal point only
  EXPECT_EQ(LeadingNumber("1,5"), 1);      // "," is never a decimal point
  EXPECT_EQ(LeadingNumber("1E3"), 1000);
  EXPECT_EQ(LeadingNumber("1e3"), 1000);
  EXPECT_EQ(LeadingNumber("1D2"), 100);
  EXPECT_EQ(LeadingNumber("1d-2"), 0.01);
  EXPECT_EQ(LeadingNumber("2.5E+1x"), 25);
  EXPECT_EQ(LeadingNumber("3e-2"), 0.03);
  EXPECT_EQ(LeadingNumber("1e"), 1);  // an exponent needs digits
  EXPECT_EQ(LeadingNumber("1e+"), 1);
  EXPECT_EQ(LeadingNumber("4 +j6"), 4);
}

TEST(LeadingNumber, TextNotBeginningWithANumberGivesZero) {
  EXPECT_EQ(LeadingNumber("abc"), 0);
  EXPECT_EQ(LeadingNumber("numëri i nyjeve:"), 0);
  EXPECT_EQ(LeadingNumber("-"), 0);
  EXPECT_EQ(LeadingNumber("."), 0);
  EXPECT_EQ(LeadingNumber("?"), 0);
  EXPECT_FALSE(std::signbit(LeadingNumber("-")));
}

TEST(LeadingNumber, NumberBeyondDoubleRangeThrows) {
  EXPECT_THROW(LeadingNumber("1e400"), std::range_error);
  EXPECT_THROW(LeadingNumber("-1e400"), std::range_error);
  EXPECT_THROW(LeadingNumber("1.8e308"), std::range_error);
  EXPECT_THROW(LeadingNumber(std::string(400, '9')), std::range_error);
  EXPECT_THROW(LeadingNumber("1e999999999999999999999"), std::range_error);
  EXPECT_EQ(LeadingNumber("1.7e308"), 1.7e308);
}

TEST(LeadingNumber, NumberTooSmallForDoubleReadsAsZero) {
  EXPECT_EQ(LeadingNumber("1e-400"), 0);
  EXPECT_EQ(LeadingNumber("1e-999999999999999999999"), 0);
  EXPECT_EQ(LeadingNumber("0." + std::string(500, '0') + "1"), 0);
  EXPECT_EQ(LeadingNumber("0e400"), 0);  // zero stays zero whatever the exponent
}

// ---------------------------------------------------------------- ReIm

struct ReImRow {
  const char* field;
  double re;
  double im;
};

TEST(ReIm, ExampleFieldsTable) {
  const ReImRow rows[] = {
      {"15 + j3", 15, 3}, {"5 - j", 5, -1},   {"10 + j2", 10, 2}, {"-j4", 0, -4},
      {"30", 30, 0},      {"30 + j2", 30, 2}, {"20 + j2", 20, 2}, {"4 +j6", 4, 6},
      {"2 + j", 2, 1},    {"3 + j2", 3, 2},   {"0", 0, 0},        {"20 ", 20, 0},
  };
  for (const ReImRow& row : rows) {
    const ComplexParts parts = ReIm(row.field);
    EXPECT_EQ(parts.re, row.re) << row.field;
    EXPECT_EQ(parts.im, row.im) << row.field;
  }
}

TEST(ReIm, ExplicitZeroAfterJGivesZero) {
  for (const char* field : {"5 + j0", "5 + j0.0", "5 - j0", "j0", "5 + j 0"}) {
    const ComplexParts parts = ReIm(field);
    EXPECT_EQ(parts.im, 0) << field;
    EXPECT_FALSE(std::signbit(parts.im)) << field;
  }
  EXPECT_EQ(ReIm("j").im, 1);
  EXPECT_EQ(ReIm("-j").im, -1);
  EXPECT_EQ(ReIm("5 + j ").im, 1);
}

TEST(ReIm, LowercaseIIsAnImaginaryUnit) {
  EXPECT_EQ(ReIm("5 + i3").re, 5);
  EXPECT_EQ(ReIm("5 + i3").im, 3);
  EXPECT_EQ(ReIm("5 - i").im, -1);
  EXPECT_EQ(ReIm("-i2").im, -2);
}

TEST(ReIm, UppercaseJIsNoImaginaryUnit) {
  const ComplexParts parts = ReIm("3 + J5");
  EXPECT_EQ(parts.re, 3);
  EXPECT_EQ(parts.im, 0);
}

TEST(ReIm, SignIsTheLastSignBeforeTheUnitAfterTheRealPart) {
  EXPECT_EQ(ReIm("5 + j-4").im, -4);
  EXPECT_EQ(ReIm("5 - j-4").im, 4);
  EXPECT_EQ(ReIm("3e-2 + j4").re, 0.03);
  EXPECT_EQ(ReIm("3e-2 + j4").im, 4);
  EXPECT_EQ(ReIm("5e-1 + j4").im, 4);
  EXPECT_EQ(ReIm("1.5 + j2").im, 2);
  EXPECT_EQ(ReIm("j5").im, 5);  // no sign means "+"
  EXPECT_EQ(ReIm("5 j2").im, 2);
  EXPECT_EQ(ReIm("5 - + j2").im, 2);  // the last sign counts
  EXPECT_EQ(ReIm("5 + - j2").im, -2);
}

TEST(ReIm, NegativeRealPartKeepsTheSignOfTheImaginaryPart) {
  EXPECT_EQ(ReIm("-3 + j2").re, -3);
  EXPECT_EQ(ReIm("-3 + j2").im, 2);
  EXPECT_EQ(ReIm("-3 - j2").im, -2);
  EXPECT_EQ(ReIm("-0.5 + j").im, 1);
  EXPECT_EQ(ReIm("-12.5 + j3.25").im, 3.25);
}

TEST(ReIm, BlanksAfterTheUnitAreSkipped) {
  EXPECT_EQ(ReIm("5 - j 2").im, -2);
  EXPECT_EQ(ReIm("5 - j2.5e1").im, -25);
}

TEST(ReIm, NumberBeyondDoubleRangeThrows) {
  EXPECT_THROW(ReIm("1e400"), std::range_error);
  EXPECT_THROW(ReIm("2 + j1e400"), std::range_error);
}

// ---------------------------------------------------------------- SplitLines

TEST(SplitLines, CrLfLoneCrAndLoneLfEachEndALine) {
  const auto lines = SplitLines("a\r\nb\rc\nd");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "a");
  EXPECT_EQ(lines[1], "b");
  EXPECT_EQ(lines[2], "c");
  EXPECT_EQ(lines[3], "d");
}

TEST(SplitLines, EmptyLinesAndTheLastLine) {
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

// ---------------------------------------------------------------- ReadCircuitFile

class Reader : public ::testing::Test {
 protected:
  void Read(const std::string& text) {
    files.files[inputs.circuitPath] = text;
    model.CircuitKind = "DC";
    ReadCircuitFile(model, inputs.circuitPath, host, files);
  }
  void ExpectReadFailure() {
    EXPECT_EQ(model.ReadStatus, "NotOK");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              (ShownMessage{ReadFailureMessage(inputs.circuitPath), MessageIcon::Warning}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"message", "clear", "focus"}));
  }
  void ExpectReadOk() {
    EXPECT_EQ(model.ReadStatus, "OK");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.events.empty());
  }

  CircuitModel model;
  RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
};

TEST_F(Reader, ExampleCircuit) {
  Read(testing::ExampleCircuitFile());
  ExpectReadOk();
  EXPECT_EQ(model.NodeCount, 5);
  EXPECT_EQ(model.BranchCount, 8);
  EXPECT_EQ(model.CircuitKind, "AC");
  const double nodeA[] = {1, 1, 3, 2, 3, 3, 2, 4};
  const double nodeB[] = {2, 3, 5, 3, 5, 4, 4, 5};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(model.NodeA[k], nodeA[k - 1]) << k;
    EXPECT_EQ(model.NodeB[k], nodeB[k - 1]) << k;
  }
  // Branch 1: Z = 15 + j3 -> Y = (15 - j3) / 234; E = 0; J = 3 + j2.
  EXPECT_EQ(model.Zre[1], 15.0 / 234.0);
  EXPECT_EQ(model.Zim[1], -3.0 / 234.0);
  EXPECT_EQ(model.Jre[1], 3);
  EXPECT_EQ(model.Jim[1], 2);
  // Branch 3: "10 + j2, 20 , 2 + j".
  EXPECT_EQ(model.Ere[3], 20);
  EXPECT_EQ(model.Eim[3], 0);
  EXPECT_EQ(model.Jre[3], 2);
  EXPECT_EQ(model.Jim[3], 1);
  // Branch 5: "-j4" -> Y = 0 + j0.25.
  EXPECT_EQ(model.Zre[5], 0);
  EXPECT_EQ(model.Zim[5], 0.25);
  // Branch 7: E = 20 + j2.
  EXPECT_EQ(model.Ere[7], 20);
  EXPECT_EQ(model.Eim[7], 2);
}

TEST_F(Reader, AdmittanceOfThreePlusJFour) {
  Read(CircuitFile("2", "1", {"1, 2, 3 + j4, 0, 0"}));
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], 0.12);
  EXPECT_EQ(model.Zim[1], -0.16);
}

TEST_F(Reader, PureReactanceAndPureResistanceAreAccepted) {
  Read(CircuitFile("2", "2", {"1, 2, j2, 0, 0", "1, 2, 8, 0, 0"}));
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], 0);
  EXPECT_EQ(model.Zim[1], -0.5);
  EXPECT_EQ(model.Zre[2], 0.125);
  EXPECT_EQ(model.Zim[2], 0);
}

TEST_F(Reader, ZeroBranchesReadsTheHeaderOnly) {
  Read(CircuitFile({"numëri i nyjeve:", "3", "numëri i degëve:", "0", "x", "y"}));
  ExpectReadOk();
  EXPECT_EQ(model.NodeCount, 3);
  EXPECT_EQ(model.BranchCount, 0);
  EXPECT_EQ(model.CircuitKind, "DC");
}

TEST_F(Reader, LinesAfterTheLastBranchAreIgnored) {
  Read(CircuitFile("2", "1", {"1, 2, 5, 0, 0", "garbage", "1, 2, 0, 0, 0"}));
  ExpectReadOk();
}

TEST_F(Reader, LastLineWithoutLineEnd) {
  std::string text = CircuitFile("2", "1", {"1, 2, 5, 0, 0"});
  text.resize(text.size() - 2);
  Read(text);
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], 0.2);
}

TEST_F(Reader, LineFeedOnlyAndLoneCrFilesAreRead) {
  Read("n\n2\nm\n1\nx\ny\n1, 2, 4, 0, 0\n");
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], 0.25);
  model = CircuitModel{};
  Read("n\r2\rm\r1\rx\ry\r1, 2, 5, 0, 0");
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], 0.2);
}

TEST_F(Reader, MoreThanFourCommasGoIntoTheCurrentSourceField) {
  Read(CircuitFile("2", "1", {"1, 2, 5, 0, 3, 7, 9"}));
  ExpectReadOk();
  EXPECT_EQ(model.Jre[1], 3);
  EXPECT_EQ(model.Jim[1], 0);
}

TEST_F(Reader, LowercaseIAnywhereMakesTheCircuitAC) {
  Read(CircuitFile("2", "1", {"1, 2, 5, 0, 0 // mini"}));
  ExpectReadOk();
  EXPECT_EQ(model.CircuitKind, "AC");
}

TEST_F(Reader, UppercaseJDoesNotMakeTheCircuitAC) {
  Read(CircuitFile("2", "1", {"1, 2, 5 + J3, 0, 0"}));
  ExpectReadOk();
  EXPECT_EQ(model.CircuitKind, "DC");
  EXPECT_EQ(model.Zre[1], 0.2);
  EXPECT_EQ(model.Zim[1], 0);
}

TEST_F(Reader, NegativeRealPartsKeepTheirImaginarySign) {
  Read(CircuitFile("2", "1", {"1, 2, -3 + j4, -1 + j2, -5 - j6"}));
  ExpectReadOk();
  EXPECT_EQ(model.Zre[1], -0.12);
  EXPECT_EQ(model.Zim[1], -0.16);
  EXPECT_EQ(model.Ere[1], -1);
  EXPECT_EQ(model.Eim[1], 2);
  EXPECT_EQ(model.Jre[1], -5);
  EXPECT_EQ(model.Jim[1], -6);
}

TEST_F(Reader, FractionalBranchCountReadsWholeBranchesOnly) {
  std::vector<std::string> lines(30, "1, 2, 5, 0, 0");
  Read(CircuitFile("2", "30.5", lines));
  ExpectReadOk();
  EXPECT_EQ(model.BranchCount, 30.5);
}

TEST_F(Reader, NodeNumbersAreStoredAsReadAndRounded) {
  Read(CircuitFile("3", "1", {"2.5, 0.6, 5, 0, 0"}));  // 2.5 -> 2, 0.6 -> 1
  ExpectReadOk();
  EXPECT_EQ(model.NodeA[1], 2.5);
  EXPECT_EQ(model.NodeB[1], 0.6);
}

TEST_F(Reader, TwentyOneNodesAreReadForTheCapacityTest) {
  Read(CircuitFile("21", "1", {"1, 21, 5, 0, 0"}));
  ExpectReadOk();
}

// The failure paths, each with the reader's message, warning icon, clear and
// focus.

TEST_F(Reader, MissingFileFails) {
  inputs.circuitPath = "File Name";
  model.CircuitKind = "DC";
  ReadCircuitFile(model, inputs.circuitPath, host, files);
  ExpectReadFailure();
  EXPECT_EQ(host.messages[0].text, "GABIM në strukturen e të dhënave në skedarin File Name");
}

TEST_F(Reader, MessageNamesTheCaptionExactly) {
  inputs.circuitPath = "/home/ana/qarqe/ë ç.txt";
  Read("");
  ExpectReadFailure();
  EXPECT_EQ(host.messages[0].text,
            "GABIM në strukturen e të dhënave në skedarin /home/ana/qarqe/ë ç.txt");
}

TEST_F(Reader, ShortFileFails) {
  Read(CircuitFile("3", "2", {"1, 2, 5, 0, 0"}));
  ExpectReadFailure();
  model = CircuitModel{};
  host = RecordingHost{};
  Read(CircuitFile({"numëri i nyjeve:", "3", "numëri i degëve:", "0", "x"}));
  ExpectReadFailure();
}

TEST_F(Reader, FewerThanFourCommasFails) {
  for (const char* line : {"1, 2, 5, 0", "1, 2, 5", "1, 2", "1", ""}) {
    model = CircuitModel{};
    host = RecordingHost{};
    Read(CircuitFile("2", "1", {line}));
    SCOPED_TRACE(line);
    ExpectReadFailure();
  }
}

TEST_F(Reader, ThirtyFirstBranchFails) {
  std::vector<std::string> lines(31, "1, 2, 5, 0, 0");
  Read(CircuitFile("2", "31", lines));
  ExpectReadFailure();
  EXPECT_EQ(model.NodeA[30], 1);  // the first 30 were stored
}

TEST_F(Reader, ZeroImpedanceFails) {
  for (const char* z : {"0", "0 + j0", "", "abc"}) {
    model = CircuitModel{};
    host = RecordingHost{};
    Read(CircuitFile("2", "1", {std::string("1, 2, ") + z + ", 5, 0"}));
    SCOPED_TRACE(z);
    ExpectReadFailure();
  }
}

TEST_F(Reader, NumberBeyondDoubleRangeFails) {
  Read(CircuitFile("2", "1", {"1, 2, 5, 1e400, 0"}));
  ExpectReadFailure();
  model = CircuitModel{};
  host = RecordingHost{};
  Read(CircuitFile("1e400", "0", {}));
  ExpectReadFailure();
}

TEST_F(Reader, ImpedanceWhoseSquaresOverflowFails) {
  Read(CircuitFile("2", "1", {"1, 2, 1e200 + j1e200, 0, 0"}));
  ExpectReadFailure();
}

TEST_F(Reader, NodeOutOfRangeFails) {
  for (const char* line : {"1, 4, 5, 0, 0", "0, 1, 5, 0, 0", "1, -1, 5, 0, 0", "3.5, 1, 5, 0, 0",
                           "1, 100000, 5, 0, 0", "0.4, 1, 5, 0, 0"}) {
    model = CircuitModel{};
    host = RecordingHost{};
    Read(CircuitFile("3", "1", {line}));
    SCOPED_TRACE(line);
    ExpectReadFailure();
  }
}

TEST_F(Reader, NodeCountNotWholeOrBelowOneFails) {
  for (const char* count : {"3.5", "0", "-2", "?", "0.5"}) {
    model = CircuitModel{};
    host = RecordingHost{};
    Read(CircuitFile(count, "0", {}));
    SCOPED_TRACE(count);
    ExpectReadFailure();
  }
}

TEST_F(Reader, FailureKeepsWhatWasStoredBefore) {
  Read(CircuitFile("2", "2", {"1, 2, 5 + j1, 0, 0", "1, 2, 0, 0, 0"}));
  ExpectReadFailure();
  EXPECT_EQ(model.NodeCount, 2);
  EXPECT_EQ(model.BranchCount, 2);
  EXPECT_EQ(model.CircuitKind, "AC");
  EXPECT_EQ(model.Zre[1], 5.0 / 26.0);
}

}  // namespace
}  // namespace volterna
