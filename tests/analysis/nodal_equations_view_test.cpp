// The equations view: the nodal system as assembled, the power balance of a
// solved circuit, and the view's lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "run/calculation_run.h"
#include "solve/power_balance.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingChannel;
using testing::RecordingHost;
using Complex = std::complex<double>;

class SolvedCircuitTest : public ::testing::Test {
 protected:
  void Calculate(const std::string& circuitFile) {
    files.files[inputs.circuitPath] = circuitFile;
    const Calculation calculation = CalculateCircuit(inputs, host, files);
    ASSERT_EQ(calculation.outcome, RunOutcome::Reported);
    solved = *calculation.solved;
  }
  void Calculate(const std::string& nodes, const std::vector<std::string>& branches) {
    Calculate(CircuitFile(nodes, std::to_string(branches.size()), branches));
  }
  // Column N is the right-hand side.
  Complex Assembled(std::size_t row, std::size_t column) const {
    const volterna::Complex entry = column == static_cast<std::size_t>(solved.system.nodeCount)
                                        ? solved.system.j[row]
                                        : solved.system.y[row][column];
    return {entry.re, entry.im};
  }
  PowerBalance Balance() const { return ComputePowerBalance(solved.circuit, solved.branches); }

  SolvedCircuit solved;
  CalculationInputs inputs = testing::TestInputs();
  RecordingHost host;
  MemoryFileStore files;
};

// ------------------------------------------------------- the kept system

TEST_F(SolvedCircuitTest, ExampleSystemAsAssembled) {
  Calculate(testing::ExampleCircuitFile());
  // Worked by hand: branch 1 (1-2) has Y = 1 / (15 + j3) = 0.06410 - j0.01282,
  // branch 2 (1-3) Y = 1 / (5 - j) = 0.19231 + j0.03846; the current source
  // 3 + j2 of branch 1 leaves node 1 and enters node 2; branch 7 (2-4) takes
  // Y E = (20 + j2) / (30 + j2) = 0.66814 + j0.02212 out of node 2.
  const Complex row1[] = {{0.25641, 0.02564}, {-0.06410, 0.01282}, {-0.19231, -0.03846}, {0, 0}};
  for (std::size_t column = 1; column <= 4; ++column) {
    EXPECT_NEAR(Assembled(1, column).real(), row1[column - 1].real(), 0.5e-5) << column;
    EXPECT_NEAR(Assembled(1, column).imag(), row1[column - 1].imag(), 0.5e-5) << column;
  }
  EXPECT_NEAR(Assembled(1, 5).real(), -3, 0.5e-5);
  EXPECT_NEAR(Assembled(1, 5).imag(), -2, 0.5e-5);
  EXPECT_NEAR(Assembled(2, 5).real(), 2.33186, 0.5e-5);
  EXPECT_NEAR(Assembled(2, 5).imag(), 1.97788, 0.5e-5);
}

// ------------------------------------------------------- power balance

struct BalanceCase {
  const char* name;
  std::vector<std::string> branches;  // between node 1 and the reference 2
  Complex power;                      // given and taken, by hand
};

void PrintTo(const BalanceCase& circuit, std::ostream* out) { *out << circuit.name; }

class PowerBalanceByHand : public SolvedCircuitTest,
                           public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(PowerBalanceByHand, BothSidesEqualThePowerWorkedByHand) {
  Calculate("2", GetParam().branches);
  const PowerBalance balance = Balance();
  EXPECT_NEAR(balance.sources.real(), GetParam().power.real(), 1e-12);
  EXPECT_NEAR(balance.sources.imag(), GetParam().power.imag(), 1e-12);
  EXPECT_NEAR(balance.impedances.real(), GetParam().power.real(), 1e-12);
  EXPECT_NEAR(balance.impedances.imag(), GetParam().power.imag(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, PowerBalanceByHand,
    ::testing::Values(
        // V1 = -2: currents -1 in 2 Ohm and -2 in 1 Ohm take 2 + 4; the
        // source of 3 A pushed against U = -2 gives 6.
        BalanceCase{"CurrentSource", {"1, 2, 2, 0, 3", "1, 2, 1, 0, 0"}, {6, 0}},
        // V1 = -3: 0.5 A through the EMF's 2 Ohm, -1.5 A through the other
        // 2 Ohm take 0.5 + 4.5; the EMF gives 4 * 0.5, the source 3 * 1.
        BalanceCase{"EmfAndCurrentSource", {"1, 2, 2, 4, 1", "1, 2, 2, 0, 0"}, {5, 0}},
        // A loop of 3 + j4 and 5 with an EMF of 10: I = 10 / (8 + j4)
        // = 1 - j0.5, |I|^2 = 1.25, so (8 + j4) * 1.25 = 10 + j5.
        BalanceCase{"EmfInAnAcLoop", {"1, 2, 3 + j4, 10, 0", "1, 2, 5, 0, 0"}, {10, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// A source of 4e144 V in a loop with two branches of 1e-10 Ohm (node 2 the
// reference): Kirchhoff at node 1, Y (V1 + E) + Y V1 = 0, gives V1 = -E / 2
// = -2e144 V, so 1e10 * 2e144 = 2e154 A flows round the loop. The source
// gives E * I = 4e144 * 2e154 = 8e298 W; each resistance takes 1e-10 *
// (2e154)^2 = 4e298 W, together 8e298 W, although the current squared
// (4e308) lies beyond a double. The power grows with the square of the
// source: 4e154 V gives 8e318 W, beyond a double on both sides.
std::vector<std::string> LoopOf(const std::string& emf) {
  return {"1, 2, 1e-10, " + emf + ", 0", "1, 2, 1e-10, 0, 0"};
}

TEST_F(SolvedCircuitTest, PowerBeyondADoubleInItsProductsStillBalances) {
  Calculate("2", LoopOf("4e144"));
  const PowerBalance balance = Balance();
  EXPECT_NEAR(balance.sources.real(), 8e298, 8e298 * 1e-12);
  EXPECT_NEAR(balance.impedances.real(), 8e298, 8e298 * 1e-12);
  EXPECT_EQ(balance.sources.imag(), 0);
  EXPECT_EQ(balance.impedances.imag(), 0);
  EXPECT_LE(std::abs(balance.difference), 8e298 * 1e-12);
}

TEST_F(SolvedCircuitTest, PowerBeyondADoubleIsAnInfinityOfItsSign) {
  Calculate("2", LoopOf("4e154"));
  const PowerBalance balance = Balance();
  EXPECT_EQ(balance.sources.real(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(balance.impedances.real(), std::numeric_limits<double>::infinity());
  // Taken before the sides were narrowed, the difference still fits.
  EXPECT_TRUE(std::isfinite(balance.difference.real()));
  EXPECT_LE(std::abs(balance.difference), 8e318L * 1e-12L);
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string ComplexText(double re, double im, bool ac) {
  if (!ac) return Number(re);
  return Number(re) + (im < 0 ? " - j" : " + j") + Number(std::fabs(im));
}

// A connected circuit: a random tree over the nodes, then random further
// branches; every impedance has a resistance, so the system is regular.
std::string RandomCircuit(std::mt19937& random, int nodes, bool ac) {
  std::uniform_int_distribution<int> extraBranches(0, 30 - (nodes - 1));
  std::uniform_real_distribution<double> resistance(1, 100);
  std::uniform_real_distribution<double> reactance(-50, 50);
  std::uniform_real_distribution<double> source(-20, 20);
  std::bernoulli_distribution present(0.4);
  const auto value = [&] { return present(random) ? source(random) : 0.0; };
  const auto branch = [&](int a, int b) {
    return std::to_string(a) + ", " + std::to_string(b) + ", " +
           ComplexText(resistance(random), ac ? reactance(random) : 0, ac) + ", " +
           ComplexText(value(), value(), ac) + ", " + ComplexText(value(), value(), ac);
  };
  std::vector<std::string> lines;
  for (int node = 2; node <= nodes; ++node) {
    lines.push_back(branch(std::uniform_int_distribution<int>(1, node - 1)(random), node));
  }
  std::uniform_int_distribution<int> anyNode(1, nodes);
  for (int extra = extraBranches(random); extra > 0; --extra) {
    lines.push_back(branch(anyNode(random), anyNode(random)));
  }
  return CircuitFile(std::to_string(nodes), std::to_string(lines.size()), lines);
}

TEST_F(SolvedCircuitTest, RandomCircuitsBalanceTheirPowers) {
  std::mt19937 random(20261213);
  for (const bool ac : {false, true}) {
    for (int nodes = 2; nodes <= 20; ++nodes) {
      for (int sample = 0; sample < 5; ++sample) {
        const std::string circuit = RandomCircuit(random, nodes, ac);
        Calculate(circuit);
        ASSERT_EQ(solved.circuit.kind, ac ? CircuitKind::AC : CircuitKind::DC);
        const PowerBalance balance = Balance();
        // Every impedance has a resistance: the power taken is never 0
        // unless no current flows at all.
        const double scale = std::abs(balance.impedances);
        EXPECT_LE(std::abs(balance.sources - balance.impedances), 1e-9 * scale) << circuit;
        if (!ac) {
          EXPECT_EQ(balance.sources.imag(), 0) << circuit;
        }
      }
    }
  }
}

std::string DataFile(const std::string& name) {
  std::ifstream file(std::string(VOLTERNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// What follows "label" on the line that begins with it, after the indent.
std::string AfterLabel(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    if (line.rfind(std::string(9, ' ') + label, 0) == 0) return line.substr(9 + label.size());
  }
  ADD_FAILURE() << "no line " << label;
  return {};
}

std::string Packed(const std::string& text) {
  std::string packed;
  for (const char c : text) {
    if (c != ' ') packed += c;
  }
  return packed;
}

// ------------------------------------------------------- the view's lines

TEST_F(SolvedCircuitTest, DcViewLinesUpTheSystemTheSolutionAndTheBalance) {
  // Y11 = 1/2 + 1/1 = 1.5; the source of 3 A leaves node 1: J1 = -3; V1 = -2.
  Calculate("2", {"1, 2, 2, 0, 3", "1, 2, 1, 0, 0"});
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);

  // Laid out by hand: everything from column 10, the written system's
  // lines from 13, its entries from 16; the matrix's row label "R1" at 10,
  // its cells from 14; V1's column as wide as " 1.5 " and 3 blanks, 8, so
  // "|" stands in column 22 and the right-hand side in column 24; the
  // solution's value at 20; the branch
  // currents from 13, I1 = (-2 - 0)/2 + 3 = 2 and I2 = (-2 - 0)/1 = -2; the
  // balance's formulas at 32 and values at 64.
  const std::string indent(9, ' ');
  const std::string legend(12, ' ');
  const std::string entry(15, ' ');
  const std::vector<std::string> expected = {
      indent + "Sistemi i ekuacioneve nyjore:  Y · V = J   (nyja 2 është e tokëzuar, V(2) = 0)",
      "",
      indent + "Si shkruhet sistemi:",
      legend +
          "Zk, Ek dhe Jk: impedanca, burimi i tensionit dhe burimi i rrymës i degës k (nga A "
          "drejt B).",
      legend +
          "Y(i,i) = shuma e 1/Zk të degëve të nyjes i;  Y(i,j) = minus shuma e 1/Zk të degëve "
          "ndërmjet i dhe j;",
      legend +
          "J(i) = Ek/Zk + Jk të degëve që hyjnë në nyjen i (B = i), minus ato të degëve që "
          "dalin prej saj (A = i).",
      "",
      legend + "Nyja 1:",
      entry + "Y(1,1) = 1/Z1 + 1/Z2 = 1/2 + 1/1 = 1.5",
      entry + "J(1) = −J1 = −3 = -3",
      "",
      indent + "Sistemi si matricë [Y | J]:",
      std::string(13, ' ') + "V1" + std::string(6, ' ') + "| J",
      indent + "R1  " + " 1.5 " + std::string(3, ' ') + "| -3 ",
      "",
      indent + "Zgjidhja:",
      indent + "V1 =" + std::string(6, ' ') + "-2 ",
      "",
      indent + "Rrymat e degëve:   Ik = (V(A) − V(B) + Ek)/Zk + Jk",
      legend + "I1 = (V1 − V2)/Z1 + J1 = (-2 − 0)/2 + 3 = 2",
      legend + "I2 = (V1 − V2)/Z2 = (-2 − 0)/1 = -2",
      "",
      indent + "Bilanci i fuqive:",
      indent + "Burimet japin:" + std::string(8, ' ') + "Σ (E·conj(I_Z) - U·conj(J))" +
          std::string(5, ' ') + " 6 ",
      indent + "Impedancat marrin:" + std::string(4, ' ') + "Σ Z·|I_Z|²" + std::string(22, ' ') +
          " 6 ",
      indent + "Diferenca:" + std::string(44, ' ') + " 0 ",
  };
  EXPECT_EQ(channel.Lines(), expected);
}

// Node 1 alone on a branch of .001 Ohm with a current source of .01234 +
// j.05678 A: Kirchhoff at node 1, Y V1 + J = 0, gives V1 = -Z J = -1.234E-05
// - j5.678E-05 V, |V1| = 5.811E-05 at -102.26 degrees; node 2 likewise on
// 1 Ohm with -1 A: V2 = 1. V1's rectangular form, 26 characters from
// column 20, passes the tables' polar column 40: both potentials' polar
// forms move to column 48, two blanks after it, on the window (no limit)
// and on paper (110 columns) alike.
TEST_F(SolvedCircuitTest, WideSolutionKeepsItsTwoFormsApartOnOneLine) {
  Calculate("3", {"1, 3, .001, 0, .01234 + j.05678", "2, 3, 1, 0, -1"});
  const std::string indent(9, ' ');
  const std::vector<std::string> expected = {
      indent + "Zgjidhja:",
      indent + "V1 =" + std::string(6, ' ') + "-1.234E-05  - j 5.678E-05 " + std::string(2, ' ') +
          " 5.811E-05  Exp (-j 102.26 )",
      indent + "V2 =" + std::string(6, ' ') + " 1  - j 0 " + std::string(18, ' ') + " 1 ",
      "",
  };
  for (const int widest : {0, 110}) {
    RecordingChannel channel;
    ColumnPrinter printer(channel, ".");
    PrintNodalSystem(solved, printer, widest);
    const std::vector<std::string> lines = channel.Lines();
    const auto solution = std::find(lines.begin(), lines.end(), indent + "Zgjidhja:");
    ASSERT_GE(lines.end() - solution, 4) << widest;
    EXPECT_EQ(std::vector<std::string>(solution, solution + 4), expected) << widest;
  }
}

// What a line holds from print column `column` on (columns count characters,
// not bytes: the formulas hold "Σ" and "²").
std::string FromColumn(const std::string& line, int column) {
  std::size_t byte = 0;
  for (int skipped = 0; byte < line.size() && skipped < column - 1; ++skipped) {
    ++byte;
    while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) ++byte;
  }
  return line.substr(byte);
}

// The lines of the view from the power balance's heading on.
std::vector<std::string> BalanceLines(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("Bilanci i fuqive:") != std::string::npos) {
      return {lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end()};
    }
  }
  return {};
}

TEST_F(SolvedCircuitTest, KiloOhmSystemKeepsFourSignificantDigits) {
  // 2.2 kOhm with a source of 5 mA, and 4.7 kOhm. By hand: Y11 = 1/2200 +
  // 1/4700 = 6.6731E-04 S, J1 = -.005 A, V1 = -.005 / Y11 = -7.4928 V; the
  // source gives -U J = .037464 W, the resistances take V1^2 / 2200 +
  // V1^2 / 4700 = .025519 + .011945 = .037464 W. Two decimals would show
  // Y11 and every power as 0.
  Calculate("2", {"1, 2, 2200, 0, .005", "1, 2, 4700, 0, 0"});
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);

  const std::vector<std::string> lines = channel.Lines();
  const std::string indent(9, ' ');
  const auto matrix = std::find(lines.begin(), lines.end(), indent + "Sistemi si matricë [Y | J]:");
  ASSERT_GE(lines.end() - matrix, 3);
  // Plain down to an exponent of -4, as printf's %g writes: " .0006673 "
  // and 3 blanks make V1's column 13 wide, after the row's label.
  EXPECT_EQ(matrix[2], indent + "R1  " + " .0006673 " + std::string(3, ' ') + "| -.005 ");
  EXPECT_EQ(AfterLabel(lines, "V1 ="), std::string(6, ' ') + "-7.493 ");
  const std::vector<std::string> balance = BalanceLines(lines);
  ASSERT_EQ(balance.size(), 4u);
  EXPECT_EQ(FromColumn(balance[1], 64), " .03746 ");
  EXPECT_EQ(FromColumn(balance[2], 64), " .03746 ");
}

TEST_F(SolvedCircuitTest, PowersBeyondADoubleShowAsInfinityAndTheRestAsThemselves) {
  for (const auto& [emf, power] : {std::pair{"4e144", " 8E+298 "}, std::pair{"4e154", " ∞ "}}) {
    Calculate("2", LoopOf(emf));
    RecordingChannel channel;
    ColumnPrinter printer(channel, ".");
    PrintNodalSystem(solved, printer);
    const std::vector<std::string> balance = BalanceLines(channel.Lines());
    ASSERT_EQ(balance.size(), 4u) << emf;
    EXPECT_EQ(FromColumn(balance[1], 64), power) << emf;
    EXPECT_EQ(FromColumn(balance[2], 64), power) << emf;
    EXPECT_EQ(balance[3].find("∞"), std::string::npos) << balance[3];
    EXPECT_EQ(balance[3].find("nan"), std::string::npos) << balance[3];
  }
}

// The line that holds `text`, or the number of lines.
std::size_t LineWith(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return i;
  }
  return lines.size();
}

// The matrix's lines of the view: from the line of unknowns to the empty
// line before "Zgjidhja:", without their blanks.
std::vector<std::string> MatrixLines(const std::vector<std::string>& lines) {
  std::vector<std::string> matrix;
  for (std::size_t i = LineWith(lines, "[Y | J]:") + 1;
       i < lines.size() && lines[i].find("Zgjidhja:") == std::string::npos; ++i) {
    std::string packed;
    for (const char c : lines[i]) {
      if (c != ' ') packed += c;
    }
    matrix.push_back(packed);
  }
  return matrix;
}

TEST_F(SolvedCircuitTest, OnPaperTheMatrixGoesInBlocksThatFit) {
  // A ring of 6 nodes in AC: 5 unknowns, every entry wider than "V1".
  Calculate("6", {"1, 2, 3 + j1, 1, 0", "2, 3, 4 + j2, 0, 0", "3, 4, 5 - j1, 0, 0",
                  "4, 5, 6 + j3, 0, 0", "5, 6, 7 + j1, 0, .5", "6, 1, 2 - j2, 0, 0"});
  RecordingChannel whole;
  ColumnPrinter wholePrinter(whole, ".");
  PrintNodalSystem(solved, wholePrinter);
  const std::vector<std::string> wholeLines = whole.Lines();
  const int widest = 60;
  RecordingChannel paper;
  ColumnPrinter paperPrinter(paper, ".");
  PrintNodalSystem(solved, paperPrinter, widest);
  const std::vector<std::string> paperLines = paper.Lines();

  // The whole matrix: its headings, rows R1 to R5 and an empty line. On
  // paper, blocks of it under the caption (repeated as continued), each
  // its headings, the 5 rows with their labels and an empty line, no line
  // wider than allowed; read side by side, labels aside, they are the
  // whole matrix, the right-hand side in the last.
  const std::vector<std::string> wholeMatrix = MatrixLines(wholeLines);
  ASSERT_EQ(wholeMatrix.size(), 7u);
  std::vector<std::string> joined(7);
  int blocks = 0;
  const std::size_t first = LineWith(paperLines, "[Y | J]:");
  for (std::size_t i = first; i < LineWith(paperLines, "Zgjidhja:"); i += 8, ++blocks) {
    ASSERT_NE(paperLines[i].find("Sistemi si matricë [Y | J]:"), std::string::npos) << i;
    for (std::size_t row = 0; row < 7; ++row) {
      std::string packed = Packed(paperLines[i + 1 + row]);
      std::string label = "R";
      label += std::to_string(row);
      if (row >= 1 && row <= 5) {
        ASSERT_EQ(packed.rfind(label, 0), 0u) << paperLines[i + 1 + row];
        if (blocks > 0) packed.erase(0, label.size());
      }
      joined[row] += packed;
    }
    for (std::size_t line = i; line < i + 8; ++line) {
      EXPECT_LE(static_cast<int>(paperLines[line].size()), widest) << paperLines[line];
    }
  }
  EXPECT_GE(blocks, 2);
  EXPECT_EQ(joined, wholeMatrix);
  // The solution is the window's.
  const auto solution = [](const std::vector<std::string>& lines) {
    return std::vector<std::string>(
        lines.begin() + static_cast<std::ptrdiff_t>(LineWith(lines, "Zgjidhja:")),
        lines.begin() + static_cast<std::ptrdiff_t>(LineWith(lines, "Rrymat e degëve:")));
  };
  EXPECT_EQ(solution(paperLines), solution(wholeLines));
}

// The full-capacity circuit's V19 is exactly 0 (its equations solved in
// exact rational arithmetic give 0 + j0), but the elimination leaves some
// 1E-16 of rounding in it. Its admittances lie between 1/25 and 1/5 S and
// its sources are 1 V, so no entry, factor or potential of its solution
// comes anywhere near 1E-10 but for such rounding: none is written.
TEST_F(SolvedCircuitTest, RoundingNoiseIsWrittenZero) {
  inputs.keepSteps = true;
  Calculate(DataFile("full-capacity.txt"));
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);
  const std::vector<std::string> lines = channel.Lines();
  EXPECT_EQ(Packed(AfterLabel(lines, "V19 =")), "0-j00");
  const std::regex noise("E-(1[0-9]|[2-9][0-9])");
  for (const std::string& line : lines) EXPECT_FALSE(std::regex_search(line, noise)) << line;
  // The balance's two sides agree to the last digit shown: no difference
  // is left but rounding.
  EXPECT_EQ(Packed(BalanceLines(lines).at(3)), "Diferenca:0-j0");
}

// V1 = -Z J = 5E-07 - j4E-07 V on 1 Ohm: |V1| = 1E-07 sqrt(41) = 6.403E-07
// at atan(-4 / 5) = -38.66 degrees. (The tables take a real part below
// 1E-06 as lying on the imaginary axis, -90 degrees.)
TEST_F(SolvedCircuitTest, PolarFormIsThatOfTheRectangularFormBesideIt) {
  Calculate("2", {"1, 2, 1 + j0, 0, -.0000005 + j.0000004"});
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);
  EXPECT_EQ(Packed(AfterLabel(channel.Lines(), "V1 =")), "5E-07-j4E-076.403E-07Exp(-j38.66)");
}

// ------------------------------------------------------- written by hand

// A value as the view writes it inside a sentence: four significant
// digits, no 0 before the decimal point, " + j " or " - j " before the
// imaginary part's magnitude.
std::string Four(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", x);
  std::string written = text;
  if (written.rfind("0.", 0) == 0) written.erase(0, 1);
  if (written.rfind("-0.", 0) == 0) written.erase(1, 1);
  return written;
}

std::string Four(Complex value) {
  return Four(value.real()) + (value.imag() > 0 ? " + j " : " - j ") +
         Four(std::fabs(value.imag()));
}

// The lines of the view from the one holding `from` up to the one holding
// `to` (not included), without the blanks before them.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
  std::vector<std::string> section;
  for (std::size_t i = LineWith(lines, from); i < LineWith(lines, to); ++i) {
    const std::size_t text = lines[i].find_first_not_of(' ');
    if (text != std::string::npos) section.push_back(lines[i].substr(text));
  }
  return section;
}

// The example's equations written from its branches by hand (node 5 the
// reference): Y(i,i) sums 1/Zk over the branches at node i, Y(i,j) takes
// 1/Zk of each branch between i and j away, J(i) adds Ek/Zk + Jk of each
// branch that enters node i (B = i) and takes away those of each that leaves
// it (A = i). Branch 1 (1 -> 2) has J1 = 3 + j2, branch 3 (3 -> 5) E3 = 20
// and J3 = 2 + j1, branch 7 (2 -> 4) E7 = 20 + j2; the values are worked
// here from the branches' impedances.
TEST_F(SolvedCircuitTest, ExampleSystemWrittenFromItsBranches) {
  Calculate(testing::ExampleCircuitFile());
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);

  const Complex z1(15, 3), z2(5, -1), z3(10, 2), z4(10, 4), z5(0, -4), z6(30, 0), z7(30, 2),
      z8(4, 6);
  const Complex e3(20, 0), e7(20, 2), j1(3, 2), j3(2, 1);
  const std::pair<const char*, Complex> entries[] = {
      {"Nyja 1:", {}},
      {"Y(1,1) = 1/Z1 + 1/Z2 = 1/(15 + j3) + 1/(5 - j1)", 1.0 / z1 + 1.0 / z2},
      {"Y(1,2) = −1/Z1 = −1/(15 + j3)", -1.0 / z1},
      {"Y(1,3) = −1/Z2 = −1/(5 - j1)", -1.0 / z2},
      {"J(1) = −J1 = −(3 + j2)", -j1},
      {"Nyja 2:", {}},
      {"Y(2,2) = 1/Z1 + 1/Z4 + 1/Z7 = 1/(15 + j3) + 1/(10 + j4) + 1/(30 + j2)",
       1.0 / z1 + 1.0 / z4 + 1.0 / z7},
      {"Y(2,1) = −1/Z1 = −1/(15 + j3)", -1.0 / z1},
      {"Y(2,3) = −1/Z4 = −1/(10 + j4)", -1.0 / z4},
      {"Y(2,4) = −1/Z7 = −1/(30 + j2)", -1.0 / z7},
      {"J(2) = J1 − E7/Z7 = (3 + j2) − (20 + j2)/(30 + j2)", j1 - e7 / z7},
      {"Nyja 3:", {}},
      {"Y(3,3) = 1/Z2 + 1/Z3 + 1/Z4 + 1/Z5 + 1/Z6 = 1/(5 - j1) + 1/(10 + j2) + 1/(10 + j4) + "
       "1/(-j4) + 1/30",
       1.0 / z2 + 1.0 / z3 + 1.0 / z4 + 1.0 / z5 + 1.0 / z6},
      {"Y(3,1) = −1/Z2 = −1/(5 - j1)", -1.0 / z2},
      {"Y(3,2) = −1/Z4 = −1/(10 + j4)", -1.0 / z4},
      {"Y(3,4) = −1/Z6 = −1/30", -1.0 / z6},
      {"J(3) = −E3/Z3 − J3 = −20/(10 + j2) − (2 + j1)", -e3 / z3 - j3},
      {"Nyja 4:", {}},
      {"Y(4,4) = 1/Z6 + 1/Z7 + 1/Z8 = 1/30 + 1/(30 + j2) + 1/(4 + j6)",
       1.0 / z6 + 1.0 / z7 + 1.0 / z8},
      {"Y(4,2) = −1/Z7 = −1/(30 + j2)", -1.0 / z7},
      {"Y(4,3) = −1/Z6 = −1/30", -1.0 / z6},
      {"J(4) = E7/Z7 = (20 + j2)/(30 + j2)", e7 / z7},
  };
  std::vector<std::string> expected;
  for (const auto& [formula, value] : entries) {
    const std::string text = formula;
    expected.push_back(text.back() == ':' ? text : text + " = " + Four(value));
  }
  const std::vector<std::string> written =
      Section(channel.Lines(), "Nyja 1:", "Sistemi si matricë");
  EXPECT_EQ(written, expected);
}

// Branch 1 from node 1 to itself adds its admittance to Y(1,1) twice and
// takes it away twice, and its EMF's current leaves node 1 and enters it
// again: only branch 2 (1 -> 2, 2 Ohm) is left, Y(1,1) = 1/2, J(1) = 0 (in
// AC, for branch 1 has a reactance).
TEST_F(SolvedCircuitTest, BranchFromANodeToItselfNamedAsCancelling) {
  Calculate("2", {"1, 1, 7 - j2, 1, 0", "1, 2, 2, 0, 0"});
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);
  EXPECT_EQ(Section(channel.Lines(), "Nyja 1:", "Sistemi si matricë"),
            (std::vector<std::string>{"Nyja 1:", "Y(1,1) = 1/Z2 = 1/2 = .5 - j 0", "J(1) = 0",
                                      "Dega 1 lidh nyjen 1 me vetveten: pjesët e saj anulohen."}));
}

// Branch 7 (2 -> 4, Z7 = 30 + j2, E7 = 20 + j2): its current from the
// potentials as the solution shows them, and that current is the tables'
// (the example's results file: V2 = -4.57 + j24.05, V4 = -3.71 + j5.92,
// I7 = .68 + j.63). The potentials and the current are read back from the
// line and the formula worked again here.
TEST_F(SolvedCircuitTest, BranchCurrentFromThePotentialsIsTheTables) {
  Calculate(testing::ExampleCircuitFile());
  RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(solved, printer);
  const std::vector<std::string> currents =
      Section(channel.Lines(), "Rrymat e degëve:", "Bilanci i fuqive:");
  ASSERT_EQ(currents.size(), 9u);
  EXPECT_EQ(currents[0], "Rrymat e degëve:   Ik = (V(A) − V(B) + Ek)/Zk + Jk");
  const std::string number = "(-?[0-9]*\\.?[0-9]+)";
  const std::regex branch7("I7 = \\(V2 − V4 \\+ E7\\)/Z7 = \\(\\(" + number + " \\+ j " + number +
                           "\\) − \\(" + number + " \\+ j " + number +
                           "\\) \\+ \\(20 \\+ j2\\)\\)/\\(30 \\+ j2\\) = " + number + " \\+ j " +
                           number);
  std::smatch read;
  ASSERT_TRUE(std::regex_match(currents[7], read, branch7)) << currents[7];
  const auto at = [&](std::size_t k) { return std::stod(read[k].str()); };
  const Complex v2(at(1), at(2)), v4(at(3), at(4)), i7(at(5), at(6));
  const auto expectTables = [](Complex shown, Complex tables) {
    EXPECT_NEAR(shown.real(), tables.real(), 0.005);
    EXPECT_NEAR(shown.imag(), tables.imag(), 0.005);
  };
  expectTables(v2, {-4.57, 24.05});
  expectTables(v4, {-3.71, 5.92});
  expectTables(i7, {.68, .63});
  const Complex worked = (v2 - v4 + Complex(20, 2)) / Complex(30, 2);
  EXPECT_NEAR(std::abs(worked - i7), 0, 1e-3 * std::abs(i7));
}

}  // namespace
}  // namespace volterna
