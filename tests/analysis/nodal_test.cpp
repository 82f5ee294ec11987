// Assembling and solving the nodal equations.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;

double Round5(double value) { return std::nearbyint(value * 1e5) / 1e5; }

Circuit Read(const std::string& text) {
  auto read = ReadCircuit(text);
  EXPECT_TRUE(std::holds_alternative<Circuit>(read));
  return std::holds_alternative<Circuit>(read) ? std::get<Circuit>(read) : Circuit{};
}

// A circuit whose branches are given directly (admittances already in place).
struct Builder {
  Circuit circuit;
  explicit Builder(int nodes) { circuit.nodeCount = nodes; }
  Builder& Branch(int a, int b, Complex y, Complex e = {}, Complex j = {}) {
    volterna::Branch branch;
    branch.a = {static_cast<double>(a), a};
    branch.b = {static_cast<double>(b), b};
    branch.admittance = y;
    branch.emf = e;
    branch.source = j;
    circuit.branches.push_back(branch);
    circuit.branchCount.lines = static_cast<int>(circuit.branches.size());
    return *this;
  }
};

NodalSystem Assemble(const Circuit& circuit) {
  auto assembled = AssembleNodalSystem(circuit);
  EXPECT_TRUE(std::holds_alternative<NodalSystem>(assembled));
  return std::holds_alternative<NodalSystem>(assembled) ? std::get<NodalSystem>(assembled)
                                                        : NodalSystem{};
}

bool AllZero(const NodalSystem& system) {
  for (const auto& row : system.y)
    for (const Complex& entry : row)
      if (entry != Complex{}) return false;
  for (const Complex& entry : system.j)
    if (entry != Complex{}) return false;
  return true;
}

// ---------------------------------------------------------------- assembly

TEST(AssembleNodalSystem, ExampleRowOneAndRightHandSideOfRowTwo) {
  const NodalSystem system = Assemble(Read(testing::ExampleCircuitFile()));
  EXPECT_EQ(system.nodeCount, 5);
  // Row 1: 0.25641 + j0.02564, -0.06410 + j0.01282, -0.19231 - j0.03846, 0.
  EXPECT_EQ(Round5(system.y[1][1].re), 0.25641);
  EXPECT_EQ(Round5(system.y[1][1].im), 0.02564);
  EXPECT_EQ(Round5(system.y[1][2].re), -0.06410);
  EXPECT_EQ(Round5(system.y[1][2].im), 0.01282);
  EXPECT_EQ(Round5(system.y[1][3].re), -0.19231);
  EXPECT_EQ(Round5(system.y[1][3].im), -0.03846);
  EXPECT_EQ(system.y[1][4], (Complex{0, 0}));
  // Right-hand side of row 1: -3 - j2, exactly (only branch 1's J).
  EXPECT_EQ(system.j[1], (Complex{-3, -2}));
  // Right-hand side of row 2: 2.33186 + j1.97788.
  EXPECT_EQ(Round5(system.j[2].re), 2.33186);
  EXPECT_EQ(Round5(system.j[2].im), 1.97788);
}

TEST(AssembleNodalSystem, ExampleRowOneFromTheAdmittancesByHand) {
  const NodalSystem system = Assemble(Read(testing::ExampleCircuitFile()));
  // Y1 = 1 / (15 + j3) = (15 - j3) / 234, Y2 = 1 / (5 - j) = (5 + j) / 26.
  EXPECT_NEAR(system.y[1][1].re, 15.0 / 234 + 5.0 / 26, 1e-14);
  EXPECT_NEAR(system.y[1][1].im, -3.0 / 234 + 1.0 / 26, 1e-14);
  EXPECT_NEAR(system.y[1][2].re, -15.0 / 234, 1e-14);
  EXPECT_NEAR(system.y[1][3].im, -1.0 / 26, 1e-14);
  // Row 2 RHS: +(Y1 E1 + J1) - (Y7 E7 + J7) - (Y4 E4 + J4)
  //          = 3 + j2 - (30 - j2)(20 + j2) / 904 = 3 + j2 - (604 + j20) / 904.
  EXPECT_NEAR(system.j[2].re, 3 - 604.0 / 904, 1e-14);
  EXPECT_NEAR(system.j[2].im, 2 - 20.0 / 904, 1e-14);
}

TEST(AssembleNodalSystem, RightHandSideIsSummedLeftToRight) {
  // Branch 1 -> 2 with G = 0.1, B = 0.3, E = 7 + j0.7, J = 0.2 + j0.9:
  // Y E + J = (0.7 - 0.21 + 0.2) + j(0.07 + 2.1 + 0.9) = 0.69 + j3.07 leaves
  // node 1 and enters node 2.
  {
    const NodalSystem system =
        Assemble(Builder(3).Branch(1, 2, {0.1, 0.3}, {7, 0.7}, {0.2, 0.9}).circuit);
    EXPECT_NEAR(system.j[1].re, -0.69, 1e-14);
    EXPECT_NEAR(system.j[1].im, -3.07, 1e-14);
    EXPECT_NEAR(system.j[2].re, 0.69, 1e-14);
    EXPECT_NEAR(system.j[2].im, 3.07, 1e-14);
  }
  // G = B = 1, E = 1e16 + j1, J = -1 + j1: the spacing of doubles near 1e16
  // is 2, so each sum of +-1 onto +-1e16 is a tie that stays at +-1e16
  // (even). Summed left to right every row keeps +-1e16; grouping the two
  // small terms first would give +-(1e16 - 2) or +-(1e16 + 2).
  {
    const NodalSystem system =
        Assemble(Builder(3).Branch(1, 2, {1, 1}, {1e16, 1}, {-1, 1}).circuit);
    EXPECT_EQ(system.j[1],
              (Complex{-1e16, -1e16}));             // ((0 - 1e16) + 1) - (-1), ((0 - 1) - 1e16) - 1
    EXPECT_EQ(system.j[2], (Complex{1e16, 1e16}));  // ((0 + 1e16) - 1) + (-1), ((0 + 1) + 1e16) + 1
  }
}

struct CapacityCase {
  const char* name;
  int nodes;
  BranchCount branches;
  bool fits;
};

void PrintTo(const CapacityCase& c, std::ostream* out) { *out << c.name; }

class Capacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacity, AtMostTwentyNodesAndThirtyBranches) {
  Circuit circuit;
  circuit.nodeCount = GetParam().nodes;
  circuit.branchCount = GetParam().branches;
  EXPECT_EQ(std::holds_alternative<NodalSystem>(AssembleNodalSystem(circuit)), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(AssembleNodalSystem, Capacity,
                         ::testing::Values(CapacityCase{"Full", 20, {30, false}, true},
                                           CapacityCase{"TwentyOneNodes", 21, {1, false}, false},
                                           CapacityCase{
                                               "HugeNodeCount", kSaturatedCount, {0, false}, false},
                                           CapacityCase{"ThirtyOneBranches", 2, {31, false}, false},
                                           CapacityCase{"ThirtyAndAHalf", 2, {30, true}, false},
                                           CapacityCase{"TwentyNineAndAHalf", 2, {29, true}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssembleNodalSystem, TwentyNodesAndThirtyBranchesFit) {
  Builder builder(20);
  for (int k = 1; k <= 30; ++k) builder.Branch(k % 19 + 1, 20, {1, 0}, {}, {1, 0});
  const NodalSystem system = Assemble(builder.circuit);
  // Node k % 19 + 1 to the reference: node 1 is branch 19's alone (one
  // siemens to ground, one ampere leaving it), node 2 branches 1 and 20.
  EXPECT_EQ(system.y[1][1], (Complex{1, 0}));
  EXPECT_EQ(system.j[1], (Complex{-1, 0}));
  EXPECT_EQ(system.y[2][2], (Complex{2, 0}));
  EXPECT_EQ(system.j[2], (Complex{-2, 0}));
}

TEST(AssembleNodalSystem, EqualNodesCancel) {
  EXPECT_TRUE(AllZero(Assemble(Builder(3).Branch(1, 1, {0.5, -0.25}, {2, 4}, {1, 1}).circuit)));
}

TEST(AssembleNodalSystem, ParallelBranchesAddTheirAdmittances) {
  const NodalSystem system =
      Assemble(Builder(3).Branch(1, 2, {0.5, 0.25}).Branch(2, 1, {0.25, -1}).circuit);
  EXPECT_EQ(system.y[1][1], (Complex{0.75, -0.75}));
  EXPECT_EQ(system.y[2][2], (Complex{0.75, -0.75}));
  EXPECT_EQ(system.y[1][2], (Complex{-0.75, 0.75}));
  EXPECT_EQ(system.y[2][1], (Complex{-0.75, 0.75}));
}

TEST(AssembleNodalSystem, BranchToTheReferenceChangesOnlyItsDiagonalAndRhs) {
  const NodalSystem system = Assemble(Builder(3).Branch(2, 3, {0.5, 0}, {}, {1, 0}).circuit);
  EXPECT_EQ(system.y[1][1], (Complex{}));
  EXPECT_EQ(system.y[1][2], (Complex{}));
  EXPECT_EQ(system.y[2][1], (Complex{}));
  EXPECT_EQ(system.y[2][2], (Complex{0.5, 0}));
  EXPECT_EQ(system.j[1], (Complex{}));
  EXPECT_EQ(system.j[2], (Complex{-1, 0}));
}

// ---------------------------------------------------------------- solver

// A system of N - 1 equations: rows of coefficients, the right-hand side last.
NodalSystem System(const std::vector<std::vector<Complex>>& rows) {
  NodalSystem system;
  system.nodeCount = static_cast<int>(rows.size()) + 1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c + 1 < rows[r].size(); ++c) system.y[r + 1][c + 1] = rows[r][c];
    system.j[r + 1] = rows[r].back();
  }
  return system;
}

Potentials Solved(const NodalSystem& system) {
  auto solution = Solve(system);
  EXPECT_TRUE(std::holds_alternative<Potentials>(solution));
  return std::holds_alternative<Potentials>(solution) ? std::get<Potentials>(solution)
                                                      : Potentials{};
}

TEST(Solve, OnlyTheReferenceNode) {
  const Potentials potentials = Solved(System({}));
  EXPECT_EQ(potentials.nodeCount, 1);
  EXPECT_EQ(potentials.v[1], (Complex{0, 0}));
}

TEST(Solve, OneEquationWorkedByHand) {
  // (3 + j4) V1 = 7 - j2: V1 = (7 - j2)(3 - j4) / 25 = (13 - j34) / 25
  // = 0.52 - j1.36; the reference node's potential is 0.
  const Potentials potentials = Solved(System({{{3, 4}, {7, -2}}}));
  EXPECT_EQ(potentials.v[1], (Complex{0.52, -1.36}));
  EXPECT_EQ(potentials.v[2], (Complex{0, 0}));
}

TEST(Solve, ThreeEquationsAgainstAKnownSolution) {
  // (2 -1 0; -1 2 -1; 0 -1 2) V = (1, 0, 1) has V = (1, 1, 1).
  const Potentials potentials = Solved(System({{{2, 0}, {-1, 0}, {0, 0}, {1, 0}},
                                               {{-1, 0}, {2, 0}, {-1, 0}, {0, 0}},
                                               {{0, 0}, {-1, 0}, {2, 0}, {1, 0}}}));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_NEAR(potentials.v[static_cast<std::size_t>(r)].re, 1, 1e-14);
    EXPECT_EQ(potentials.v[static_cast<std::size_t>(r)].im, 0);  // DC stays real
  }
}

TEST(Solve, SmallPivotIsUsedUnchanged) {
  // 1e-100 V1 = 1: V1 = 1e100.
  EXPECT_DOUBLE_EQ(Solved(System({{{1e-100, 0}, {1, 0}}})).v[1].re, 1e100);
}

TEST(Solve, RowWithZeroInThePivotColumnIsUnchanged) {
  // (2 0; 0 4) V = (4, 2): row 2 is left alone by the first step.
  const Potentials potentials =
      Solved(System({{{2, 0}, {0, 0}, {4, 0}}, {{0, 0}, {4, 0}, {2, 0}}}));
  EXPECT_EQ(potentials.v[1], (Complex{2, 0}));
  EXPECT_EQ(potentials.v[2], (Complex{0.5, 0}));
}

struct SolveFailureCase {
  const char* name;
  std::vector<std::vector<Complex>> rows;
  SolveFailure::Kind kind;
  int pivot;
};

void PrintTo(const SolveFailureCase& c, std::ostream* out) { *out << c.name; }

class SolveFailures : public ::testing::TestWithParam<SolveFailureCase> {};

TEST_P(SolveFailures, StopAtTheirPivot) {
  const auto solution = Solve(System(GetParam().rows));
  ASSERT_TRUE(std::holds_alternative<SolveFailure>(solution));
  EXPECT_EQ(std::get<SolveFailure>(solution).kind, GetParam().kind);
  EXPECT_EQ(std::get<SolveFailure>(solution).pivot, GetParam().pivot);
}

using FailureKind = SolveFailure::Kind;

INSTANTIATE_TEST_SUITE_P(
    Solve, SolveFailures,
    ::testing::Values(
        // Solvable with a row exchange, but the first pivot is 0.
        SolveFailureCase{"ZeroPivotWithoutRowExchange",
                         {{{0, 0}, {1, 0}, {1, 0}}, {{1, 0}, {0, 0}, {1, 0}}},
                         FailureKind::ZeroPivot,
                         1},
        // (1 1; 1 1): the first step leaves the second pivot exactly 0.
        SolveFailureCase{"PivotMadeZeroByElimination",
                         {{{1, 0}, {1, 0}, {1, 0}}, {{1, 0}, {1, 0}, {2, 0}}},
                         FailureKind::ZeroPivot,
                         2},
        // 1e-200 squared underflows to 0.
        SolveFailureCase{
            "PivotSquareUnderflows", {{{1e-200, 0}, {1e-200, 0}}}, FailureKind::ZeroPivot, 1},
        // (1e300 * 1e-150) / (1e-150)² = 1e450 lies beyond double range.
        SolveFailureCase{
            "QuotientOverflows", {{{1e-150, 0}, {1e300, 0}}}, FailureKind::Overflow, 1},
        // 1e200 squared overflows.
        SolveFailureCase{"PivotSquareOverflows", {{{1e200, 0}, {1, 0}}}, FailureKind::Overflow, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace volterna
