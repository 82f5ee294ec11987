// The number formatter and its styles, rounding, the print rules and the
// complex forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "circuit/circuit_reader.h"
#include "circuit/leading_number.h"
#include "format/complex_forms.h"
#include "format/number_format.h"
#include "format/print_rules.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::RecordingChannel;

// The formatter in the shapes the cases below compare: the number text of
// |value| with every digit, and the results tables' forms, item by item.
constexpr NumberStyle kTableNumber{Digits::TwoDecimals, Spacing::ItemBlanks};

// Formats only the magnitude through fabs, with every digit and no blanks, so NumberText(-0.25)
// and NumberText(0.25) both give ".25".
std::string NumberText(double value, std::string_view separator = ".") {
  return FormatNumber(std::fabs(value), {Digits::Fifteen, Spacing::NoBlanks}, separator);
}

// Spreads the rectangular pieces over three strings, in the two-decimal item style the results
// tables use; any slot the form leaves unfilled stays an empty string, which is how the DC row
// below reads.
std::array<std::string, 3> RectangularItems(Complex value, CircuitKind kind,
                                            std::string_view separator) {
  const FormPieces pieces = RectangularForm(value, kind, kTableNumber, separator);
  std::array<std::string, 3> items;
  std::copy(pieces.begin(), pieces.end(), items.begin());
  return items;
}

// Joins the same pieces into one string; each item keeps its own blanks, so {0.5, -1.5} with ","
// becomes " ,5  - j 1,5 ", with two blanks where two items meet.
std::string RectangularText(Complex value, CircuitKind kind, std::string_view separator) {
  return Joined(RectangularForm(value, kind, kTableNumber, separator));
}

// The polar form on both printers, each piece an item.
void FormatComplex(Complex value, CircuitKind kind, ColumnPrinter& window, ColumnPrinter& file) {
  // The window printer is written first, then the file printer; each piece takes the separator of
  // the printer it goes to, so the two outputs may differ in separator only.
  for (ColumnPrinter* printer : {&window, &file}) {
    for (const std::string& piece :
         PolarForm(value, kind, kTableNumber, printer->DecimalSeparator())) {
      printer->Text(piece);
    }
  }
}

// ---------------------------------------------------------------- NumberText

TEST(NumberText, PlainForms) {
  // Values below one lose their leading zero (0.5 gives ".5"), while zero itself is written "0".
  EXPECT_EQ(NumberText(5), "5");
  EXPECT_EQ(NumberText(15), "15");
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(0.5), ".5");
  EXPECT_EQ(NumberText(0.25), ".25");
  EXPECT_EQ(NumberText(-0.25), ".25");  // the magnitude only
  EXPECT_EQ(NumberText(12.92), "12.92");
  EXPECT_EQ(NumberText(3.25), "3.25");
  EXPECT_EQ(NumberText(1234.5), "1234.5");
  EXPECT_EQ(NumberText(100), "100");
  EXPECT_EQ(NumberText(0.001), ".001");
  EXPECT_EQ(NumberText(12345678.25), "12345678.25");
}

TEST(NumberText, FifteenSignificantDigitsRoundedHalfToEven) {
  // The fifteen significant digits all fall after the point here because the dropped leading zero
  // is not counted.
  EXPECT_EQ(NumberText(1.0 / 3.0), ".333333333333333");
  EXPECT_EQ(NumberText(2.0 / 3.0), ".666666666666667");
  EXPECT_EQ(NumberText(0.1 + 0.2), ".3");
  EXPECT_EQ(NumberText(999999999999999.0), "999999999999999");
  // Exact binary ties at the 16th digit go to the even 15th digit.
  EXPECT_EQ(NumberText(123456789012345.5), "123456789012346");
  // 123456789012344.5 is exactly representable, so this is a true tie and it goes down to the even
  // 4.
  EXPECT_EQ(NumberText(123456789012344.5), "123456789012344");
  // The stored double sits just below 2.675, yet fifteen digits round it back to 2.67500000000000,
  // and the trailing zeros are dropped.
  EXPECT_EQ(NumberText(2.675), "2.675");
}

TEST(NumberText, ExponentFormFromOneE15Up) {
  // 1E+15 needs sixteen digits in plain form, which is one more than the style keeps.
  EXPECT_EQ(NumberText(1e15), "1E+15");
  EXPECT_EQ(NumberText(999999999999999.9), "1E+15");  // rounds up into exponent form
  EXPECT_EQ(NumberText(1.5e20), "1.5E+20");
  // In exponent form the mantissa keeps fifteen significant digits: 1.23456789012345678 rounds to
  // 1.23456789012346.
  EXPECT_EQ(NumberText(123456789012345678.0), "1.23456789012346E+17");
  EXPECT_EQ(NumberText(1e300), "1E+300");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::max()), "1.79769313486232E+308");
}

TEST(NumberText, ExponentFormWhenDigitsPassTheFifteenthDecimal) {
  EXPECT_EQ(NumberText(1e-15), ".000000000000001");
  // 1e-15 still fits within fifteen decimals; 1e-16 would need a sixteenth, so it switches to
  // exponent form.
  EXPECT_EQ(NumberText(1e-16), "1E-16");
  EXPECT_EQ(NumberText(1.5e-15), "1.5E-15");
  // 0.0333... would carry its digits past the fifteenth decimal, so it is written with a two-digit
  // exponent, "E-02".
  EXPECT_EQ(NumberText(0.1 / 3.0), "3.33333333333333E-02");
  EXPECT_EQ(NumberText(5e-324), "4.94065645841247E-324");
}

TEST(NumberText, DecimalSeparatorIsTheGivenOne) {
  EXPECT_EQ(NumberText(2.5, ","), "2,5");
  EXPECT_EQ(NumberText(0.25, ","), ",25");
  EXPECT_EQ(NumberText(1.5e20, ","), "1,5E+20");
  EXPECT_EQ(NumberText(7, ","), "7");
}

TEST(NumberText, NonFiniteIsNeverPrintedAsInfOrNan) {
  // With Digits::Fifteen infinity and NaN come out as "0"; the FourSignificant style in
  // FormatNumber.Styles writes "∞" instead.
  EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "0");
}

// ---------------------------------------------------------------- Rounding

TEST(RoundTo2Decimals, HalvesToEvenOnTheScaledValue) {
  // 12.5 times 100 is exactly 1250, so the value passes through unchanged.
  EXPECT_EQ(RoundTo2Decimals(12.5), 12.5);
  EXPECT_EQ(RoundTo2Decimals(12.9155), 12.92);  // 1291.55 -> 1292
  EXPECT_EQ(RoundTo2Decimals(0.125), 0.12);     // 12.5 -> 12
  EXPECT_EQ(RoundTo2Decimals(0.375), 0.38);     // 37.5 -> 38
  EXPECT_EQ(RoundTo2Decimals(-0.125), -0.12);
  EXPECT_EQ(RoundTo2Decimals(2.675), 2.68);  // 2.675 * 100 is exactly 267.5 in binary -> 268
  EXPECT_EQ(RoundTo2Decimals(2.665), 2.66);  // exactly 266.5 -> 266 (even)
  EXPECT_EQ(RoundTo2Decimals(1.005), 1);     // 100.49999999999999
  EXPECT_EQ(RoundTo2Decimals(53.130102354), 53.13);
}

TEST(RoundTo2Decimals, OverflowingProductLeavesTheValueUnrounded) {
  // 1e307 and -1.7e308 times 100 exceed the double range; the expectations require the input to
  // come back untouched.
  EXPECT_EQ(RoundTo2Decimals(1e307), 1e307);
  EXPECT_EQ(RoundTo2Decimals(-1.7e308), -1.7e308);
  // 1e306 times 100 is 1e308, which is still finite, so this value goes through the rounding path
  // and must still come back equal.
  EXPECT_EQ(RoundTo2Decimals(1e306), 1e306);
}

// ---------------------------------------------------------------- ColumnPrinter

TEST(ColumnPrinter, NumberItemsBringTheirBlanks) {
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  // A non-negative number is written with a blank in the sign position and a trailing blank; a
  // negative one has "-" in that position. The four items take 3 + 5 + 4 + 3 = 15 characters, so
  // the column ends at 16.
  printer.Number(5);
  printer.Number(-0.25);
  printer.Number(0.5);
  // -0.0 gets no minus sign and prints as " 0 ".
  printer.Number(-0.0);
  EXPECT_EQ(channel.text, " 5 -.25  .5  0 ");
  EXPECT_EQ(printer.Column(), 16);
}

TEST(ColumnPrinter, TabRule) {
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  // Starting from column 1, reaching column 10 takes 9 blanks. The second Tab(10) records no call,
  // which is why the channel sees exactly four calls: blanks, text, line end, blanks.
  printer.Tab(10);
  EXPECT_EQ(printer.Column(), 10);
  printer.Tab(10);  // at the column: nothing
  printer.Text("abcdef");
  // After "abcdef" the printer is at column 16, which is past 12, so it ends the line and writes
  // 11 blanks from column 1.
  printer.Tab(12);  // beyond: line end and 11 blanks
  EXPECT_EQ(channel.text, std::string(9, ' ') + "abcdef\r\n" + std::string(11, ' '));
  EXPECT_EQ(printer.Column(), 12);
  ASSERT_EQ(channel.calls.size(), 4u);
  EXPECT_EQ(channel.calls[0].kind, RecordingChannel::Call::Blanks);
  EXPECT_EQ(channel.calls[0].count, 9);
  EXPECT_EQ(channel.calls[0].toColumn, 10);
  EXPECT_EQ(channel.calls[2].kind, RecordingChannel::Call::EndLine);
  EXPECT_EQ(channel.calls[3].count, 11);
  EXPECT_EQ(channel.calls[3].toColumn, 12);
}

TEST(ColumnPrinter, TabToColumnOneBeyondWritesOnlyALineEnd) {
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  printer.Text("x");
  // Column 1 lies behind column 2, so the printer ends the line; column 1 is then reached with no
  // blanks at all.
  printer.Tab(1);
  EXPECT_EQ(channel.text, "x\r\n");
  EXPECT_EQ(printer.Column(), 1);
}

TEST(ColumnPrinter, ZoneMoveGoesToTheNextZoneStart) {
  // Zones start every 14 columns (1, 15, 29, 43, 57, 71, 85), and a printer already standing on a
  // zone start still moves on to the next one, as 15 → 29 and 71 → 85 show.
  const int from[] = {1, 2, 14, 15, 28, 29, 56, 57, 70, 71, 72, 84};
  const int to[] = {15, 15, 15, 29, 29, 43, 57, 71, 71, 85, 85, 85};
  for (int t = 0; t < 12; ++t) {
    RecordingChannel channel;
    ColumnPrinter printer(channel, ".");
    // Writing from - 1 characters places the printer at column from before the move; the last
    // recorded call must hold the blanks needed to get from there to the zone start.
    if (from[t] > 1) printer.Text(std::string(from[t] - 1, 'x'));
    printer.ZoneMove();
    EXPECT_EQ(printer.Column(), to[t]) << from[t];
    EXPECT_EQ(channel.calls.back().toColumn, to[t]);
    EXPECT_EQ(channel.calls.back().count, to[t] - from[t]);
  }
}

TEST(ColumnPrinter, ColumnsCountCharactersNotBytes) {
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  // "ëç" is four bytes in UTF-8 but two characters, so the column is 3, and Tab(5) adds two
  // blanks.
  printer.Text("ëç");
  EXPECT_EQ(printer.Column(), 3);
  printer.Tab(5);
  EXPECT_EQ(channel.text, "ëç  ");
}

TEST(ColumnPrinter, LineEndReturnsToColumnOne) {
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  printer.Text("abc");
  // A line end writes CR LF, the same ending the exercise texts use.
  printer.EndLine();
  EXPECT_EQ(printer.Column(), 1);
  EXPECT_EQ(channel.text, "abc\r\n");
}

// ---------------------------------------------------------------- FormatComplex

struct Polar {
  std::string window;
  std::string file;
};

// Both printers use "." here. Every expected character is ASCII, so the window column must equal
// the text length plus one.
Polar Format(double re, double im, CircuitKind kind = CircuitKind::AC) {
  RecordingChannel window;
  RecordingChannel file;
  ColumnPrinter windowPrinter(window, ".");
  ColumnPrinter filePrinter(file, ".");
  FormatComplex({re, im}, kind, windowPrinter, filePrinter);
  EXPECT_EQ(windowPrinter.Column(), 1 + static_cast<int>(window.text.size()));
  return {window.text, file.text};
}

// The sign is ' ' for a positive angle, '-' for a negative one, and 0 when no exponential part is
// expected. For example 3, 4 with ' ' gives " 5  Exp ( j 53.13 )".
std::string Expected(const char* magnitude, char sign, const char* angle) {
  std::string text = std::string(" ") + magnitude + " ";
  if (sign) text += std::string(" Exp (") + sign + "j " + angle + " )";
  return text;
}

TEST(FormatComplex, WorkedTable) {
  struct Row {
    double re, im;
    const char* magnitude;
    char sign;
    const char* angle;
  };
  // Angles are rounded to two decimals. {5, 0} and {0, 0} have no exponential part. The tiny real
  // part of {0.0000005, -2} puts that value on the negative imaginary axis, giving -90.
  const Row rows[] = {
      {3, 4, "5", ' ', "53.13"},       {3, -4, "5", '-', "53.13"}, {-3, 4, "5", ' ', "126.87"},
      {-3, -4, "5", '-', "126.87"},    {0, 4, "4", ' ', "90"},     {0, -2.5, "2.5", '-', "90"},
      {1, 1, "1.41", ' ', "45"},       {5, 0, "5", 0, ""},         {0, 0, "0", 0, ""},
      {0.0000005, -2, "2", '-', "90"},
  };
  for (const Row& row : rows) {
    const Polar polar = Format(row.re, row.im);
    const std::string expected = Expected(row.magnitude, row.sign, row.angle);
    EXPECT_EQ(polar.window, expected) << row.re << " " << row.im;
    EXPECT_EQ(polar.file, expected) << row.re << " " << row.im;
  }
}

TEST(FormatComplex, CharactersOfThreePlusJFour) {
  EXPECT_EQ(Format(3, 4).file, " 5  Exp ( j 53.13 )");
}

TEST(FormatComplex, NegativeRealWithZeroImaginaryGets180) {
  // A negative real part with zero imaginary part gets +180 even when the imaginary part is -0.0.
  EXPECT_EQ(Format(-3, 0).file, " 3  Exp ( j 180 )");
  EXPECT_EQ(Format(-3, -0.0).file, " 3  Exp ( j 180 )");
}

TEST(FormatComplex, NoQuadrantCorrectionNearTheImaginaryAxis) {
  // Real parts this close to zero skip the quadrant correction that would otherwise add 180, so
  // the angle stays at ±90.
  EXPECT_EQ(Format(-0.0000005, 2).file, " 2  Exp ( j 90 )");
  EXPECT_EQ(Format(-0.0000005, -2).file, " 2  Exp (-j 90 )");
  EXPECT_EQ(Format(-0.000001, 2).file, " 2  Exp ( j 90 )");  // not below 1e-06: arctangent
}

TEST(FormatComplex, AngleConvertsWithPiRoundedTo3_14159) {
  // 45 degrees times pi / 3.14159 = 45.0000380; the full pi would give 45.
  EXPECT_NEAR(AngleDegrees(1, 1), 45.0000380, 1e-7);
  // 180 - 53.1301024 * pi / 3.14159 = 126.8698528 (full pi: 126.8698976).
  EXPECT_NEAR(AngleDegrees(-3, 4), 126.8698528, 1e-7);
}

TEST(FormatComplex, DcWritesNothing) {
  // In DC there is no polar form, and neither channel receives anything.
  const Polar polar = Format(3, 4, CircuitKind::DC);
  EXPECT_EQ(polar.window, "");
  EXPECT_EQ(polar.file, "");
}

TEST(FormatComplex, HugeMagnitudeIsComputedWithoutOverflow) {
  EXPECT_EQ(Magnitude(3, 4), 5);
  EXPECT_EQ(Magnitude(1e200, 0), 1e200);
  // 3e200 and 4e200 squared overflow; the magnitude is still 5e200.
  EXPECT_DOUBLE_EQ(Magnitude(3e200, 4e200), 5e200);
  const Polar polar = Format(3e200, 4e200);
  // 5e200 is past 1E+15, so the magnitude is written in exponent form while the angle keeps its
  // two decimals.
  EXPECT_EQ(polar.file, " 5E+200  Exp ( j 53.13 )");
}

TEST(FormatComplex, DecimalSeparatorReachesBothItems) {
  RecordingChannel window, file;
  ColumnPrinter w(window, ","), f(file, ",");
  // The "," reaches the magnitude item through each printer's DecimalSeparator.
  FormatComplex({1, 1}, CircuitKind::AC, w, f);
  EXPECT_EQ(file.text, " 1,41  Exp ( j 45 )");
  EXPECT_EQ(window.text, file.text);
}

// ---------------------------------------------------------------- RectangularItems

TEST(RectangularItems, AsTheResultsTablesWriteThem) {
  struct Row {
    Complex value;
    CircuitKind kind;
    std::array<std::string, 3> items;
  };
  const Row rows[] = {
      {{12.5, -3.25}, CircuitKind::AC, {" 12.5 ", " - j", " 3.25 "}},
      // Exact halves of a hundredth go to the even neighbour: -12.5 -> -12,
      // 237.5 -> 238.
      {{-0.125, 2.375}, CircuitKind::AC, {"-.12 ", " + j", " 2.38 "}},
      // A positive imaginary part that rounds to 0 keeps its "+"; 0 itself
      // is written " - j".
      {{5, 0.001}, CircuitKind::AC, {" 5 ", " + j", " 0 "}},
      {{0, 0}, CircuitKind::AC, {" 0 ", " - j", " 0 "}},
      {{-6, 7}, CircuitKind::DC, {"-6 ", "", ""}},
  };
  // The value's real part is printed when a row fails, to tell the rows apart.
  for (const Row& row : rows) {
    EXPECT_EQ(RectangularItems(row.value, row.kind, "."), row.items) << row.value.re;
  }
  // With "," the leading zero is still dropped, giving ",5".
  EXPECT_EQ(RectangularText({0.5, -1.5}, CircuitKind::AC, ","), " ,5  - j 1,5 ");
}

// ---------------------------------------------------------------- FormatNumber

// Each style on cases worked by hand: the digits kept, the rounding (exact
// binary halves go to the even neighbour), the sign (-0, and a value that
// rounds to -0, get none), the switch to exponent form, the separator.
TEST(FormatNumber, Styles) {
  constexpr NumberStyle fifteenItem{Digits::Fifteen, Spacing::ItemBlanks};
  constexpr NumberStyle fifteenBare{Digits::Fifteen, Spacing::NoBlanks};
  constexpr NumberStyle twoItem{Digits::TwoDecimals, Spacing::ItemBlanks};
  constexpr NumberStyle twoBare{Digits::TwoDecimals, Spacing::NoBlanks};
  constexpr NumberStyle fourItem{Digits::FourSignificant, Spacing::ItemBlanks};
  constexpr NumberStyle fourBare{Digits::FourSignificant, Spacing::NoBlanks};
  // Infinity is checked here only in the FourSignificant style, which writes "∞" and keeps the
  // minus of -infinity.
  const double infinity = std::numeric_limits<double>::infinity();
  struct Row {
    double value;
    NumberStyle style;
    const char* separator;
    const char* expected;
  };
  const Row rows[] = {
      {5, fifteenItem, ".", " 5 "},
      {-0.25, fifteenItem, ".", "-.25 "},
      {-0.0, fifteenItem, ".", " 0 "},
      {-0.0, fifteenBare, ".", "0"},
      {-2.5, fifteenBare, ",", "-2,5"},
      {-123456789012345.5, fifteenBare, ".", "-123456789012346"},  // tie, 16th digit
      {1e15, fifteenItem, ".", " 1E+15 "},
      {-1e-16, fifteenBare, ".", "-1E-16"},
      // 12.5, 37.5, 62.5 and 112.5 hundredths: halves to the even neighbour.
      {0.125, twoItem, ".", " .12 "},
      {0.375, twoItem, ".", " .38 "},
      {-0.625, twoItem, ".", "-.62 "},
      {1.125, twoBare, ",", "1,12"},
      // -0.4 hundredths round to -0: no sign.
      {-0.004, twoItem, ".", " 0 "},
      {-0.004, twoBare, ".", "0"},
      {1234567.891, twoItem, ".", " 1234567.89 "},
      {3.25, twoItem, ",", " 3,25 "},
      {1e20, twoItem, ".", " 1E+20 "},
      {-1e-20, twoBare, ".", "0"},
      // Four digits: plain from 1E-04 up to below 1E+04.
      {0.00045454545, fourItem, ".", " .0004545 "},
      {0.000045454545, fourItem, ".", " 4.545E-05 "},
      {-0.000045454545, fourBare, ",", "-4,545E-05"},
      {1234.5, fourItem, ".", " 1234 "},      // tie: to the even 1234
      {12345, fourItem, ".", " 1.234E+04 "},  // tie in exponent form
      {9999.5, fourItem, ".", " 1E+04 "},     // rounds up into the next power
      {0.015625, fourBare, ",", ",01562"},    // 1/64, a tie at the 5th digit
      {0.5, fourItem, ".", " .5 "},
      {8e298, fourItem, ".", " 8E+298 "},
      {-0.0, fourItem, ".", " 0 "},
      {-infinity, fourItem, ".", "-∞ "},
      {infinity, fourBare, ".", "∞"},
  };
  for (const Row& row : rows) {
    // The style's enums are cast to int so that a failure message can print them.
    EXPECT_EQ(FormatNumber(row.value, row.style, row.separator), row.expected)
        << row.value << " " << static_cast<int>(row.style.digits) << " "
        << static_cast<int>(row.style.spacing) << " " << row.separator;
  }
}

// ---------------------------------------------------------------- Forms

// The forms without item blanks, as the drawing's labels and the phasor
// tips show them, and with four significant digits as the equations view.
TEST(ComplexForms, JoinedTexts) {
  // Labels drop the item blanks, while the equations view keeps them and uses four significant
  // digits.
  constexpr NumberStyle label{Digits::TwoDecimals, Spacing::NoBlanks};
  constexpr NumberStyle view{Digits::FourSignificant, Spacing::ItemBlanks};
  const CircuitKind ac = CircuitKind::AC;
  const CircuitKind dc = CircuitKind::DC;
  struct Row {
    std::string text;
    const char* expected;
  };
  const Row rows[] = {
      {Joined(RectangularForm({-3.014, 2.156}, ac, label, ".")), "-3.01 + j 2.16"},
      {Joined(RectangularForm({-0.001, -0.001}, ac, label, ".")), "0 - j 0"},
      {Joined(RectangularForm({-6, 7}, dc, label, ",")), "-6"},
      {Joined(RectangularForm({0.5, -1.5}, ac, label, ",")), ",5 - j 1,5"},
      {Joined(PolarForm({3, 4}, ac, label, ".")), "5 Exp ( j 53.13 )"},
      {Joined(PolarForm({3, -4}, ac, label, ",")), "5 Exp (-j 53,13 )"},
      {Joined(PolarForm({5, 0}, ac, label, ".")), "5"},
      {Joined(PolarForm({3, 4}, dc, label, ".")), ""},
      {Joined(RectangularForm({0.00012344, -98766}, ac, view, ".")), " .0001234  - j 9.877E+04 "},
      {Joined(PolarForm({0.0003, 0.0004}, ac, view, ".")), " .0005  Exp ( j 53.13 )"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.text, row.expected);
}

// A value as the input would hold it, every digit kept.
TEST(ComplexForms, TypedForm) {
  // "j" is glued to its number, a zero real part is left out when the imaginary part is not zero,
  // and a zero imaginary part leaves out the whole "j" term.
  EXPECT_EQ(TypedForm({10, 2}), "10 + j2");
  EXPECT_EQ(TypedForm({-1.5, -0.25}), "-1.5 - j.25");
  EXPECT_EQ(TypedForm({0, -4}), "-j4");
  EXPECT_EQ(TypedForm({0, 3}), "j3");
  EXPECT_EQ(TypedForm({5, 0}), "5");
  EXPECT_EQ(TypedForm({-0.0, 0}), "0");
  // Each part is written in the fifteen-digit number text, including its exponent form.
  EXPECT_EQ(TypedForm({0.1 / 3, 1e-16}), "3.33333333333333E-02 + j1E-16");
}

}  // namespace
}  // namespace volterna

namespace volterna {
namespace {

// The separator is the one the window passes; the C locale, which
// the toolkit sets from the user's environment, changes neither reading nor
// writing.
TEST(NumberText, IndependentOfTheCLocale) {
  // The locale name is copied into a string because a later setlocale call may overwrite the text
  // the returned pointer refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  const char* found = nullptr;
  // The names are tried in order and the first one the system accepts is used; when every name is
  // refused, the locale is left as it was.
  for (const char* name : {"sq_AL.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
    if (std::setlocale(LC_ALL, name)) {
      found = name;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // Both calls are made while the comma locale is active, and the locale is restored before the
  // checks so that a failing expectation cannot leave it set for later tests.
  const std::string text = NumberText(2.5);
  const double read = LeadingNumber("1.5");
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "2.5");
  EXPECT_EQ(read, 1.5);
}

}  // namespace
}  // namespace volterna
