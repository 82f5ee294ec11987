// The elimination step by step: what the solve tells its observer, and the
// steps as the equations view prints them.

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "format/print_rules.h"
#include "report/nodal_equations_view.h"
#include "report/printed_lines.h"
#include "run/calculation_run.h"
#include "solve/elimination_steps.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using C = std::complex<double>;

C At(const AugmentedMatrix& m, int r, int c) {
  const Complex cell = m[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return {cell.re, cell.im};
}

void ExpectClose(C actual, C expected, const std::string& where) {
  const double tolerance = 1e-12 * (1 + std::abs(expected));
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << where;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << where;
}

class EliminationStepsTest : public ::testing::Test {
 protected:
  Calculation Calculate(const std::string& circuitFile) {
    files.files[inputs.circuitPath] = circuitFile;
    return CalculateCircuit(inputs, host, files);
  }
  Calculation Calculate(const std::string& nodes, const std::vector<std::string>& branches) {
    return Calculate(testing::CircuitFile(nodes, std::to_string(branches.size()), branches));
  }

  CalculationInputs inputs = [] {
    CalculationInputs kept = testing::TestInputs();
    kept.keepSteps = true;
    return kept;
  }();
  testing::RecordingHost host;
  testing::MemoryFileStore files;
};

// The example's nodal equations set up by hand from its branches (node 5 the
// reference): Yk = 1 / Zk, every branch's admittance on the diagonal of its
// nodes and negated between them; the first step divides row 1 by Y(1,1)
// and takes Y(r,1) times the new row 1 from rows 2 and 3; row 4 has no
// branch to node 1 and stays. Rounded by hand: Y(1,2) / Y(1,1) =
// -0.2426 + j0.07426, J1 / Y(1,1) = -12.36 - j6.564.
TEST_F(EliminationStepsTest, ExampleFirstStepWorkedByHand) {
  const Calculation calculation = Calculate(testing::ExampleCircuitFile());
  ASSERT_TRUE(calculation.solved && calculation.solved->steps);
  const EliminationSteps& steps = *calculation.solved->steps;
  ASSERT_EQ(steps.steps.size(), 4u);
  EXPECT_FALSE(steps.stop);

  const C y1 = 1.0 / C(15, 3), y2 = 1.0 / C(5, -1), y3 = 1.0 / C(10, 2), y4 = 1.0 / C(10, 4),
          y5 = 1.0 / C(0, -4), y6 = 1.0 / C(30, 0), y7 = 1.0 / C(30, 2);
  const C y11 = y1 + y2;
  const C row1[] = {-y1 / y11, -y2 / y11, 0, C(-3, -2) / y11};
  const C j2 = C(3, 2) - y7 * C(20, 2);
  const C j3 = -(y3 * 20.0 + C(2, 1));
  const C row2[] = {y1 + y4 + y7 - y1 * y1 / y11, -y4 - y1 * y2 / y11, -y7, j2 + y1 * row1[3]};
  const C row3[] = {-y4 + y2 * row1[0], y2 + y3 + y4 + y5 + y6 + y2 * row1[1], -y6,
                    j3 + y2 * row1[3]};

  const EliminationStep& first = steps.steps[0];
  EXPECT_EQ(first.pivot, 1);
  ExpectClose({first.pivotValue.re, first.pivotValue.im}, y11, "pivot");
  ASSERT_EQ(first.operations.size(), 2u);
  EXPECT_EQ(first.operations[0].row, 2);
  EXPECT_EQ(first.operations[1].row, 3);
  ExpectClose({first.operations[0].factor.re, first.operations[0].factor.im}, -y1, "Y(2,1)");
  ExpectClose({first.operations[1].factor.re, first.operations[1].factor.im}, -y2, "Y(3,1)");
  EXPECT_EQ(first.untouchedRows, std::vector<int>{4});
  EXPECT_NEAR(At(first.matrix, 1, 2).real(), -0.2426, 0.5e-4);
  EXPECT_NEAR(At(first.matrix, 1, 2).imag(), 0.07426, 0.5e-5);
  EXPECT_NEAR(At(first.matrix, 1, 5).real(), -12.36, 0.5e-2);
  EXPECT_NEAR(At(first.matrix, 1, 5).imag(), -6.564, 0.5e-3);
  for (int c = 2; c <= 5; ++c) {
    const std::string column = std::to_string(c);
    ExpectClose(At(first.matrix, 1, c), row1[c - 2], std::string("row 1, column ").append(column));
    ExpectClose(At(first.matrix, 2, c), row2[c - 2], std::string("row 2, column ").append(column));
    ExpectClose(At(first.matrix, 3, c), row3[c - 2], std::string("row 3, column ").append(column));
  }
  EXPECT_EQ(At(first.matrix, 2, 1), C(0, 0));
  EXPECT_EQ(At(first.matrix, 3, 1), C(0, 0));
  const NodalSystem& system = calculation.solved->system;
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(At(first.matrix, 4, c), C(system.y[4][c].re, system.y[4][c].im)) << c;
  }
}

// After the last step the right-hand column is the solution itself, and it
// is the example's worked results (rounded to the results file's 2 decimals).
TEST_F(EliminationStepsTest, LastStepRightHandSideIsTheSolution) {
  const Calculation calculation = Calculate(testing::ExampleCircuitFile());
  ASSERT_TRUE(calculation.solved && calculation.solved->steps);
  const EliminationStep& last = calculation.solved->steps->steps.back();
  EXPECT_EQ(last.pivot, 4);
  const C expected[] = {{-21.92, 9.04}, {-4.57, 24.05}, {-12.18, 13.65}, {-3.71, 5.92}};
  for (int r = 1; r <= 4; ++r) {
    const Complex v = calculation.solved->potentials.v[static_cast<std::size_t>(r)];
    EXPECT_EQ(At(last.matrix, r, 5), C(v.re, v.im)) << r;
    EXPECT_NEAR(At(last.matrix, r, 5).real(), expected[r - 1].real(), 0.005) << r;
    EXPECT_NEAR(At(last.matrix, r, 5).imag(), expected[r - 1].imag(), 0.005) << r;
    for (int c = 1; c <= 4; ++c) {
      if (c != r) {
        EXPECT_EQ(At(last.matrix, r, c), C(0, 0)) << r << ", " << c;
      }
    }
  }
}

TEST_F(EliminationStepsTest, KeptOnlyWhenAsked) {
  inputs.keepSteps = false;
  const Calculation calculation = Calculate(testing::ExampleCircuitFile());
  ASSERT_TRUE(calculation.solved);
  EXPECT_FALSE(calculation.solved->steps);
}

struct StopCase {
  const char* name;
  std::string nodes;
  std::vector<std::string> branches;
  std::size_t completedSteps;
  SolveFailure::Kind kind;
  int node;
  const char* sentence;
  const char* why;
};

// Node 2's coil and capacitor of equal reactance cancel on its diagonal
// (j0.5 - j0.5 = 0) after step 1 has left it alone; node 1's do so before
// any step; a part without a path to node N and a pivot of rounding residue
// stop as a zero pivot does; a current of 1E+300 A through 1E+10 ohm gives a potential of
// 1E+310 V, beyond a double's range, in the first division.
TEST_F(EliminationStepsTest, StepsEndWhereTheSolveStops) {
  const StopCase cases[] = {
      {"zero pivot at node 2",
       "3",
       {"1, 3, 2, 0, 1", "2, 3, j2, 0, 1", "2, 3, -j2, 0, 0"},
       1,
       SolveFailure::Kind::ZeroPivot,
       2,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 2: gjatë eliminimit elementi i saj "
       "në diagonale bëhet 0.",
       "Pivoti a₁(2,2) = 0 qysh në sistem: admitancat e degëve të nyjes 2 anulojnë njëra-tjetrën, "
       "dhe pa ndërruar rreshtat metoda nuk vazhdon."},
      {"zero pivot at node 1",
       "2",
       {"1, 2, j2, 0, 1", "1, 2, -j2, 0, 0"},
       0,
       SolveFailure::Kind::ZeroPivot,
       1,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 1: gjatë eliminimit elementi i saj "
       "në diagonale bëhet 0.",
       "Pivoti Y(1,1) = 0 qysh në sistem: admitancat e degëve të nyjes 1 anulojnë njëra-tjetrën, "
       "dhe pa ndërruar rreshtat metoda nuk vazhdon."},
      // Y(1,1) = 1/j1 + 1/-j.5 = -j + j2 = j, as Y(2,2), and Y(1,2) =
      // -1/j1 = j: step 1 leaves a₁(2,2) = j - j · j / j = 0, row 2 having
      // taken row 1.
      {"zero pivot left by a step",
       "3",
       {"1, 2, j1, 0, 1", "1, 3, -j.5, 0, 0", "2, 3, -j.5, 0, 0"},
       1,
       SolveFailure::Kind::ZeroPivot,
       2,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 2: gjatë eliminimit elementi i saj "
       "në diagonale bëhet 0.",
       "Pivoti a₁(2,2) = 0: rreshti 2, i kombinuar me rreshtin 1 të sistemit, nuk ka më asgjë "
       "në kolonën 2, dhe pa ndërruar rreshtat metoda nuk vazhdon."},
      // The loop of nodes 1, 2 and 3 has no path to node 5; its
      // pivot 3, a rounding residue, is never divided by.
      {"part without a path to node N", "5", testing::UnconnectedLoopBranchLines(), 2,
       SolveFailure::Kind::Unconnected, 3,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 3: gjatë eliminimit elementi i saj "
       "në diagonale bëhet 0.",
       "Nyjet 1, 2 dhe 3 nuk lidhen me nyjen e tokëzuar 5: sistemi nuk ka zgjidhje të vetme. "
       "Ekuacionet e tyre mblidhen në 0: pivoti a₂(3,3) = 2.776E-17 është vetëm mbetje "
       "rrumbullakimi."},
      // Node 2 is joined to node 1 only through j6, j30 and -j5 in parallel,
      // whose admittances cancel to a residue of j2.776E-17 (its real part,
      // a residue's square, left open by "%").
      {"rounding residue at node 2",
       "3",
       {"1, 3, 10, 0, 1", "2, 1, j6, 0, 0", "2, 1, j30, 0, 0", "2, 1, -j5, 0, 0"},
       1,
       SolveFailure::Kind::Residue,
       2,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 2: gjatë eliminimit elementi i saj "
       "në diagonale bëhet 0.",
       "Pivoti a₁(2,2) = %j 2.776E-17 është vetëm mbetje rrumbullakimi: rreshti 2, i "
       "kombinuar me rreshtin 1 të sistemit, nuk ka më asgjë në kolonën 2, dhe sistemi nuk ka "
       "zgjidhje të vetme."},
      {"overflow at node 1",
       "2",
       {"1, 2, 1E10, 0, 1E300"},
       0,
       SolveFailure::Kind::Overflow,
       1,
       "Zgjidhja e sistemit të ekuacioneve dështon te nyja 1: gjatë eliminimit një numër del "
       "tepër i madh.",
       "Pivoti Y(1,1) = 1E-10: një vlerë e këtij hapi kalon kufirin e numrave (rreth 1.8E+308)."},
  };
  for (const StopCase& stop : cases) {
    SCOPED_TRACE(stop.name);
    const Calculation calculation = Calculate(stop.nodes, stop.branches);
    ASSERT_EQ(calculation.outcome, RunOutcome::SolveFailed);
    ASSERT_TRUE(calculation.stoppedSolve);
    const EliminationSteps& steps = calculation.stoppedSolve->steps;
    EXPECT_EQ(steps.steps.size(), stop.completedSteps);
    ASSERT_TRUE(steps.stop);
    EXPECT_EQ(steps.stop->kind, stop.kind);
    EXPECT_EQ(steps.stop->pivot, stop.node);

    testing::RecordingChannel channel;
    ColumnPrinter printer(channel, ".");
    PrintStoppedNodalSystem(*calculation.stoppedSolve, printer);
    const std::vector<std::string> lines = channel.Lines();
    ASSERT_GE(lines.size(), 3u);
    // The steps end with the stop's heading, its sentence and why.
    EXPECT_EQ(lines[lines.size() - 3],
              std::string(9, ' ').append("Hapi ") + std::to_string(stop.node) + ":");
    EXPECT_EQ(lines[lines.size() - 2], std::string(12, ' ').append(stop.sentence));
    const std::string why = std::string(12, ' ').append(stop.why);
    const std::size_t open = why.find('%');
    if (open == std::string::npos) {
      EXPECT_EQ(lines[lines.size() - 1], why);
    } else {
      EXPECT_EQ(lines[lines.size() - 1].substr(0, open), why.substr(0, open));
      EXPECT_TRUE(lines[lines.size() - 1].ends_with(why.substr(open + 1))) << lines.back();
    }
  }
}

// The steps as printed, in the example: row operations in formulas and in
// words with the values of the step, the pivot and the changed entries marked
// in the matrix after the step, every other entry marked as kept.
TEST_F(EliminationStepsTest, ExampleStepsPrinted) {
  const Calculation calculation = Calculate(testing::ExampleCircuitFile());
  ASSERT_TRUE(calculation.solved);
  PrintedLines lines;
  ColumnPrinter printer(lines, ".");
  PrintNodalSystem(*calculation.solved, printer);

  std::vector<PrintedLine> all;
  for (const PrintedGroup& group : lines.Groups())
    all.insert(all.end(), group.lines.begin(), group.lines.end());
  std::vector<std::string> text;
  for (const PrintedLine& line : all) text.push_back(PlainText(line));
  const auto find = [&](const std::string& wanted) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == wanted) return i;
    }
    ADD_FAILURE() << "no line: " << wanted;
    return text.size();
  };
  const std::size_t heading = find(std::string(9, ' ').append("Hapat e zgjidhjes:"));
  const std::size_t step1 = find(std::string(9, ' ').append("Hapi 1:"));
  ASSERT_LT(heading, step1);
  ASSERT_LT(step1 + 4, text.size());
  // Y(1,1) = 1/(15 + j3) + 1/(5 - j) = 0.25641 + j0.025641; Y(2,1) = -1/(15 + j3)
  // = -0.064103 + j0.012821; Y(3,1) = -1/(5 - j) = -0.19231 - j0.038462.
  // Formulas from print column 13, their words from column 43.
  const std::string indent(12, ' ');
  const std::string operations[] = {
      "R1 ← R1 / Y(1,1)              rreshti 1 pjesëtohet me pivotin Y(1,1) = .2564 + j .02564",
      "R2 ← R2 − Y(2,1) · R1         rreshtit 2 i zbritet rreshti 1 i shumëzuar me Y(2,1) = "
      "-.0641 + j .01282",
      "R3 ← R3 − Y(3,1) · R1         rreshtit 3 i zbritet rreshti 1 i shumëzuar me Y(3,1) = "
      "-.1923 - j .03846",
      "R4 mbetet                     rreshti 4 nuk ndryshon, sepse Y(4,1) = 0",
  };
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(text[step1 + 1 + i], indent + operations[i]);

  // The matrix after step 1: its caption, its headings, then rows R1 to
  // R4; a row's entries are its marked items, columns 1 to 4 and J.
  const std::size_t matrix = find(std::string(9, ' ').append("Hapi 1 — a₁ = [Y | J] pas hapit 1"));
  const auto marks = [&](std::size_t row) {
    std::vector<Mark> found;
    for (const PrintedItem& item : all[matrix + 1 + row]) {
      if (item.mark != Mark::None) found.push_back(item.mark);
    }
    return found;
  };
  using enum Mark;
  EXPECT_EQ(marks(1), (std::vector<Mark>{Pivot, Changed, Changed, Changed, Changed}));
  EXPECT_EQ(marks(2), (std::vector<Mark>{Changed, Changed, Changed, Changed, Changed}));
  EXPECT_EQ(marks(3), (std::vector<Mark>{Changed, Changed, Changed, Changed, Changed}));
  EXPECT_EQ(marks(4), (std::vector<Mark>{Kept, Kept, Kept, Kept, Kept}));
  // Divided by itself, the pivot shows 1; the cleared column 0.
  EXPECT_EQ(all[matrix + 2][1].text, "R1");
  EXPECT_EQ(all[matrix + 2][3].text, " 1 ");
  EXPECT_EQ(all[matrix + 3][3].text, " 0 ");

  // From step 2 on, the entries are those of the matrix after the step
  // before, a₁ (Y(1,2) / Y(1,1) = -.2426 + j.07426 above), never Y's.
  const std::size_t step2 = find(std::string(9, ' ').append("Hapi 2:"));
  ASSERT_LT(step2 + 2, text.size());
  EXPECT_EQ(text[step2 + 2], indent + "R1 ← R1 − a₁(1,2) · R2" + std::string(8, ' ') +
                                 "rreshtit 1 i zbritet rreshti 2 i shumëzuar me a₁(1,2) = "
                                 "-.2426 + j .07426");
  for (std::size_t i = step2; i < text.size(); ++i) {
    EXPECT_EQ(text[i].find("Y("), std::string::npos) << text[i];
  }
  // The method named once, before the steps; the closing line after them.
  EXPECT_EQ(text[heading + 1].find(indent + "Metoda Gauss–Jordan: "), 0u);
  EXPECT_EQ(text.back(),
            indent +
                "Pas hapit 4 pjesa Y e a₄ është matrica njësi: kolona e djathtë J e a₄ "
                "është zgjidhja V, potencialet V1 … V4 më sipër.");
}

// Node 1 joined to node 2 and to the reference 5, nodes 2, 3 and 4 each to
// the reference: column 1 holds entries only in rows 1 and 2, so step 1
// leaves rows 3 and 4 alone, named in one line.
TEST_F(EliminationStepsTest, RowsAStepLeavesAloneInOneLine) {
  const Calculation calculation = Calculate(
      "5", {"1, 2, 1, 0, 0", "1, 5, 1, 0, 1", "2, 5, 1, 0, 0", "3, 5, 1, 0, 1", "4, 5, 1, 0, 1"});
  ASSERT_TRUE(calculation.solved);
  testing::RecordingChannel channel;
  ColumnPrinter printer(channel, ".");
  PrintNodalSystem(*calculation.solved, printer);
  const std::vector<std::string> lines = channel.Lines();
  const std::string indent(12, ' ');
  const auto step1 = std::find(lines.begin(), lines.end(), std::string(9, ' ').append("Hapi 1:"));
  ASSERT_GE(lines.end() - step1, 4);
  EXPECT_EQ(step1[1].find(indent + "R1 ← R1 / Y(1,1)"), 0u);
  EXPECT_EQ(step1[2].find(indent + "R2 ← R2 − Y(2,1) · R1"), 0u);
  EXPECT_EQ(step1[3],
            indent + "R3, R4 mbeten: nuk ndryshojnë, sepse elementi i tyre në kolonën 1 është 0.");
}

}  // namespace
}  // namespace volterna
