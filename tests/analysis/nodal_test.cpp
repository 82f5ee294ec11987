// Clearing, assembling and solving the nodal equations.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "circuit_reader.h"
#include "nodal_equations.h"
#include "nodal_solver.h"
#include "test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingHost;

double Round5(double value) { return std::nearbyint(value * 1e5) / 1e5; }

CircuitModel ReadModel(const std::string& text, RecordingHost& host) {
  CircuitModel model;
  MemoryFileStore files;
  files.files[testing::kCircuitPath] = text;
  model.CircuitKind = "DC";
  ReadCircuitFile(model, testing::kCircuitPath, host, files);
  EXPECT_EQ(model.ReadStatus, "OK");
  return model;
}

// A model whose branches are set directly (admittances already in place).
void AddBranch(CircuitModel& model, double a, double b, double g, double bb, double er = 0,
               double ei = 0, double jr = 0, double ji = 0) {
  const int k = static_cast<int>(model.BranchCount) + 1;
  model.BranchCount = k;
  model.NodeA[k] = a;
  model.NodeB[k] = b;
  model.Zre[k] = g;
  model.Zim[k] = bb;
  model.Ere[k] = er;
  model.Eim[k] = ei;
  model.Jre[k] = jr;
  model.Jim[k] = ji;
}

bool AllZero(const NodalMatrix& m) {
  for (const auto& row : m)
    for (double v : row)
      if (v != 0) return false;
  return true;
}

// ---------------------------------------------------------------- assembly

TEST(BuildNodalEquations, ExampleRowOneAndRightHandSideOfRowTwo) {
  RecordingHost host;
  CircuitModel model = ReadModel(testing::ExampleCircuitFile(), host);
  ASSERT_EQ(BuildNodalEquations(model, host), Capacity::Fits);
  EXPECT_TRUE(host.messages.empty());

  // Row 1: 0.25641 + j0.02564, -0.06410 + j0.01282, -0.19231 - j0.03846, 0.
  EXPECT_EQ(Round5(model.a[1][1]), 0.25641);
  EXPECT_EQ(Round5(model.b[1][1]), 0.02564);
  EXPECT_EQ(Round5(model.a[1][2]), -0.06410);
  EXPECT_EQ(Round5(model.b[1][2]), 0.01282);
  EXPECT_EQ(Round5(model.a[1][3]), -0.19231);
  EXPECT_EQ(Round5(model.b[1][3]), -0.03846);
  EXPECT_EQ(model.a[1][4], 0);
  EXPECT_EQ(model.b[1][4], 0);
  // Right-hand side of row 1: -3 - j2, exactly (only branch 1's J).
  EXPECT_EQ(model.a[1][5], -3);
  EXPECT_EQ(model.b[1][5], -2);
  // Right-hand side of row 2: 2.33186 + j1.97788.
  EXPECT_EQ(Round5(model.a[2][5]), 2.33186);
  EXPECT_EQ(Round5(model.b[2][5]), 1.97788);
  // Column N + 1 keeps the right-hand side; (N, N) is 0.
  EXPECT_EQ(model.a[1][6], model.a[1][5]);
  EXPECT_EQ(model.b[2][6], model.b[2][5]);
  EXPECT_EQ(model.a[5][5], 0);
  EXPECT_EQ(model.b[5][5], 0);
}

TEST(BuildNodalEquations, ExampleRowOneFromTheAdmittancesByHand) {
  RecordingHost host;
  CircuitModel model = ReadModel(testing::ExampleCircuitFile(), host);
  BuildNodalEquations(model, host);
  // Y1 = 1 / (15 + j3) = (15 - j3) / 234, Y2 = 1 / (5 - j) = (5 + j) / 26.
  EXPECT_NEAR(model.a[1][1], 15.0 / 234 + 5.0 / 26, 1e-14);
  EXPECT_NEAR(model.b[1][1], -3.0 / 234 + 1.0 / 26, 1e-14);
  EXPECT_NEAR(model.a[1][2], -15.0 / 234, 1e-14);
  EXPECT_NEAR(model.b[1][3], -1.0 / 26, 1e-14);
  // Row 2 RHS: +(Y1 E1 + J1) - (Y7 E7 + J7) - (Y4 E4 + J4)
  //          = 3 + j2 - (30 - j2)(20 + j2) / 904 = 3 + j2 - (604 + j20) / 904.
  EXPECT_NEAR(model.a[2][5], 3 - 604.0 / 904, 1e-14);
  EXPECT_NEAR(model.b[2][5], 2 - 20.0 / 904, 1e-14);
}

TEST(BuildNodalEquations, RightHandSideIsSummedLeftToRight) {
  // Branch 1 -> 2 with G = 0.1, B = 0.3, E = 7 + j0.7, J = 0.2 + j0.9:
  // Y E + J = (0.7 - 0.21 + 0.2) + j(0.07 + 2.1 + 0.9) = 0.69 + j3.07 leaves
  // node 1 and enters node 2.
  {
    CircuitModel model;
    model.NodeCount = 3;
    AddBranch(model, 1, 2, 0.1, 0.3, 7, 0.7, 0.2, 0.9);
    RecordingHost host;
    BuildNodalEquations(model, host);
    EXPECT_NEAR(model.a[1][4], -0.69, 1e-14);
    EXPECT_NEAR(model.b[1][4], -3.07, 1e-14);
    EXPECT_NEAR(model.a[2][4], 0.69, 1e-14);
    EXPECT_NEAR(model.b[2][4], 3.07, 1e-14);
    EXPECT_EQ(model.a[1][3], model.a[1][4]);
  }
  // G = B = 1, E = 1e16 + j1, J = -1 + j1: the spacing of doubles near 1e16
  // is 2, so each sum of +-1 onto +-1e16 is a tie that stays at +-1e16
  // (even). Summed left to right every row keeps +-1e16; grouping the two
  // small terms first would give +-(1e16 - 2) or +-(1e16 + 2).
  {
    CircuitModel model;
    model.NodeCount = 3;
    AddBranch(model, 1, 2, 1, 1, 1e16, 1, -1, 1);
    RecordingHost host;
    BuildNodalEquations(model, host);
    EXPECT_EQ(model.a[1][4], -1e16);  // ((0 - 1e16) + 1) - (-1)
    EXPECT_EQ(model.b[1][4], -1e16);  // ((0 - 1) - 1e16) - 1
    EXPECT_EQ(model.a[2][4], 1e16);   // ((0 + 1e16) - 1) + (-1)
    EXPECT_EQ(model.b[2][4], 1e16);   // ((0 + 1) + 1e16) + 1
  }
}

TEST(BuildNodalEquations, CapacityTest) {
  for (double nodes : {21.0, 20.5}) {
    CircuitModel model;
    model.NodeCount = nodes;
    model.BranchCount = 1;
    RecordingHost host;
    EXPECT_EQ(BuildNodalEquations(model, host), Capacity::Exceeded);
    EXPECT_EQ(model.SolveStatus, "NotOK");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, testing::kCapacityMessage);
    EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
  }
  for (double branches : {31.0, 30.5}) {
    CircuitModel model;
    model.NodeCount = 2;
    model.BranchCount = branches;
    model.a[1][1] = 7;
    RecordingHost host;
    EXPECT_EQ(BuildNodalEquations(model, host), Capacity::Exceeded);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(model.a[1][1], 7);  // nothing assembled
  }
}

TEST(BuildNodalEquations, TwentyNodesAndThirtyBranchesFit) {
  CircuitModel model;
  model.NodeCount = 20;
  for (int k = 1; k <= 30; ++k) AddBranch(model, k % 19 + 1, 20, 1, 0, 0, 0, 1, 0);
  model.SolveStatus = "kept";
  RecordingHost host;
  EXPECT_EQ(BuildNodalEquations(model, host), Capacity::Fits);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(model.SolveStatus, "kept");
  // The right-hand side passes through column 21 into column 20.
  EXPECT_EQ(model.a[1][21], -1);  // branch 19 starts at node 1
  EXPECT_EQ(model.a[1][20], model.a[1][21]);
  EXPECT_EQ(model.a[20][21], 30);
  EXPECT_EQ(model.a[20][20], 0);
}

TEST(BuildNodalEquations, EqualNodesCancel) {
  CircuitModel model;
  model.NodeCount = 3;
  AddBranch(model, 1, 1, 0.5, -0.25, 2, 4, 1, 1);
  RecordingHost host;
  BuildNodalEquations(model, host);
  EXPECT_TRUE(AllZero(model.a));
  EXPECT_TRUE(AllZero(model.b));
}

TEST(BuildNodalEquations, ParallelBranchesAddTheirAdmittances) {
  CircuitModel model;
  model.NodeCount = 3;
  AddBranch(model, 1, 2, 0.5, 0.25);
  AddBranch(model, 2, 1, 0.25, -1);
  RecordingHost host;
  BuildNodalEquations(model, host);
  EXPECT_EQ(model.a[1][1], 0.75);
  EXPECT_EQ(model.b[1][1], -0.75);
  EXPECT_EQ(model.a[2][2], 0.75);
  EXPECT_EQ(model.a[1][2], -0.75);
  EXPECT_EQ(model.b[2][1], 0.75);
}

TEST(BuildNodalEquations, BranchToTheReferenceChangesOnlyItsDiagonalAndRhs) {
  CircuitModel model;
  model.NodeCount = 3;
  AddBranch(model, 2, 3, 0.5, 0, 0, 0, 1, 0);
  RecordingHost host;
  BuildNodalEquations(model, host);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      if (r == 2 && (c == 2 || c == 3)) continue;
      EXPECT_EQ(model.a[r][c], 0) << r << "," << c;
    }
  EXPECT_EQ(model.a[2][2], 0.5);
  EXPECT_EQ(model.a[2][3], -1);
}

// ---------------------------------------------------------------- clearing

TEST(ClearNodalSystem, ReturnsEveryEntryToZero) {
  CircuitModel model;
  for (auto& row : model.a) row.fill(3);
  for (auto& row : model.b) row.fill(-1);
  ClearNodalSystem(model);
  EXPECT_TRUE(AllZero(model.a));
  EXPECT_TRUE(AllZero(model.b));
}

TEST(ClearNodalSystem, AfterAnyPreviousCircuitEvenOverCapacity) {
  CircuitModel model;
  model.NodeCount = 1e300;
  model.BranchCount = -5;
  model.NodeA[1] = -7;
  model.a[0][0] = 1;
  ClearNodalSystem(model);
  EXPECT_TRUE(AllZero(model.a));
}

// ---------------------------------------------------------------- solver

TEST(SolveNodalEquations, OnlyTheReferenceNode) {
  CircuitModel model;
  model.NodeCount = 1;
  model.a[1][1] = 5;
  model.SolveStatus = "NotOK";
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "OK");
  EXPECT_EQ(model.a[1][1], 5);
}

TEST(SolveNodalEquations, OneEquationByTheConjugateFormula) {
  CircuitModel model;
  model.NodeCount = 2;
  model.a[1][1] = 3;
  model.b[1][1] = 4;
  model.a[1][2] = 7;
  model.b[1][2] = -2;
  model.a[2][2] = 0;
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "OK");
  const double d = 3.0 * 3.0 + 4.0 * 4.0;
  EXPECT_EQ(model.a[1][2], (7.0 * 3 + -2.0 * 4) / d);
  EXPECT_EQ(model.b[1][2], (-2.0 * 3 - 7.0 * 4) / d);
  EXPECT_EQ(model.a[1][1], 3);  // the pivot keeps its value
  EXPECT_EQ(model.b[1][1], 4);
}

TEST(SolveNodalEquations, ThreeEquationsAgainstAKnownSolution) {
  // (2 -1 0; -1 2 -1; 0 -1 2) V = (1, 0, 1) has V = (1, 1, 1).
  CircuitModel model;
  model.NodeCount = 4;
  const double m[3][4] = {{2, -1, 0, 1}, {-1, 2, -1, 0}, {0, -1, 2, 1}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) model.a[r + 1][c + 1] = m[r][c];
  model.a[4][4] = 0;
  model.a[4][1] = 9;  // row N is left alone
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "OK");
  for (int r = 1; r <= 3; ++r) {
    EXPECT_NEAR(model.a[r][4], 1, 1e-14);
    EXPECT_EQ(model.b[r][4], 0);  // DC stays real
    for (int c = 1; c <= 3; ++c)
      if (c != r) {
        EXPECT_EQ(model.a[r][c], 0);
      }
  }
  EXPECT_EQ(model.a[4][1], 9);
  EXPECT_EQ(model.a[4][4], 0);
}

TEST(SolveNodalEquations, ZeroPivotFailsWithoutRowExchange) {
  // Solvable with a row exchange, but the first pivot is 0.
  CircuitModel model;
  model.NodeCount = 3;
  model.a[1][2] = 1;
  model.a[1][3] = 1;
  model.a[2][1] = 1;
  model.a[2][3] = 1;
  model.SolveStatus = "OK";
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "NotOK");
}

TEST(SolveNodalEquations, PivotMadeZeroByEliminationFails) {
  // (1 1; 1 1): after the first step the second pivot is exactly 0.
  CircuitModel model;
  model.NodeCount = 3;
  model.a[1][1] = 1;
  model.a[1][2] = 1;
  model.a[2][1] = 1;
  model.a[2][2] = 1;
  model.a[1][3] = 1;
  model.a[2][3] = 2;
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "NotOK");
}

TEST(SolveNodalEquations, OverflowFailsAndTheFailingCellIsNotWritten) {
  CircuitModel model;
  model.NodeCount = 2;
  model.a[1][1] = 1e-300;
  model.a[1][2] = 1e300;
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "NotOK");
  EXPECT_EQ(model.a[1][2], 1e300);
}

TEST(SolveNodalEquations, TinyPivotWhoseSquareUnderflowsFails) {
  CircuitModel model;
  model.NodeCount = 2;
  model.a[1][1] = 1e-200;
  model.a[1][2] = 1e-200;
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "NotOK");
}

TEST(SolveNodalEquations, SmallPivotIsUsedUnchanged) {
  CircuitModel model;
  model.NodeCount = 2;
  model.a[1][1] = 1e-100;
  model.a[1][2] = 1;
  SolveNodalEquations(model);
  EXPECT_EQ(model.SolveStatus, "OK");
  EXPECT_EQ(model.a[1][2], (1 * 1e-100) / (1e-100 * 1e-100));
}

TEST(SolveNodalEquations, RowWithZeroInThePivotColumnIsUnchanged) {
  CircuitModel model;
  model.NodeCount = 3;
  model.a[1][1] = 2;
  model.a[1][3] = 4;
  model.a[2][2] = 4;
  model.a[2][3] = 2;
  SolveNodalEquations(model);
  EXPECT_EQ(model.a[1][3], 2);
  EXPECT_EQ(model.a[2][3], 0.5);
}

// ---------------------------------------------------------------- sequences

TEST(NodalSystem, SecondCalculationGivesTheSameMatrices) {
  RecordingHost host;
  MemoryFileStore files;
  files.files[testing::kCircuitPath] = testing::ExampleCircuitFile();
  CircuitModel model;

  auto calculate = [&] {
    ClearNodalSystem(model);
    model.CircuitKind = "DC";
    ReadCircuitFile(model, testing::kCircuitPath, host, files);
    BuildNodalEquations(model, host);
    const NodalMatrix a = model.a, b = model.b;
    SolveNodalEquations(model);
    EXPECT_EQ(model.SolveStatus, "OK");
    return std::make_pair(std::make_pair(a, b), std::make_pair(model.a, model.b));
  };
  const auto first = calculate();
  const auto second = calculate();
  EXPECT_EQ(first, second);
}

TEST(NodalSystem, FailedSolveLeavesNothingForTheNextCalculation) {
  RecordingHost host;
  MemoryFileStore files;
  const std::string good =
      CircuitFile("4", "3", {"1, 4, 2, 0, 1", "2, 4, 4, 0, 0", "3, 4, 1, 0, 0"});
  CircuitModel fresh;
  files.files[testing::kCircuitPath] = good;
  fresh.CircuitKind = "DC";
  ClearNodalSystem(fresh);
  ReadCircuitFile(fresh, testing::kCircuitPath, host, files);
  BuildNodalEquations(fresh, host);

  // A solve that fills in (2, 3), which no branch touches, and then stops on
  // a zero pivot in row 2: (2 -1 -1; -1 0.5 0; -1 0 2).
  CircuitModel model;
  files.files[testing::kCircuitPath] =
      CircuitFile("4", "4", {"1, 2, 1, 0, 1", "1, 3, 1, 0, 0", "2, 4, -2, 0, 0", "3, 4, 1, 0, 0"});
  ClearNodalSystem(model);
  model.CircuitKind = "DC";
  ReadCircuitFile(model, testing::kCircuitPath, host, files);
  BuildNodalEquations(model, host);
  SolveNodalEquations(model);
  ASSERT_EQ(model.SolveStatus, "NotOK");
  ASSERT_EQ(model.a[2][3], -0.5);

  files.files[testing::kCircuitPath] = good;
  ClearNodalSystem(model);
  model.CircuitKind = "DC";
  ReadCircuitFile(model, testing::kCircuitPath, host, files);
  BuildNodalEquations(model, host);
  EXPECT_EQ(model.a, fresh.a);
  EXPECT_EQ(model.b, fresh.b);
}

}  // namespace
}  // namespace volterna
