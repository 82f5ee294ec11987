// Assembling and solving the nodal equations.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "circuit/circuit_reader.h"
#include "solve/nodal_equations.h"
#include "solve/nodal_solver.h"
#include "solve/node_parts.h"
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

// ---------------------------------------------------------------- no unique solution

TEST(NodeParts, NameEachNodesPartByItsSmallestNode) {
  // 1, 2 and 3 in a loop; 4 and 5 joined.
  const NodeParts parts = PartsOf(Read(testing::UnconnectedLoopCircuitFile()));
  EXPECT_EQ(parts.nodeCount, 5);
  for (int node = 1; node <= 3; ++node) EXPECT_EQ(parts.part[static_cast<std::size_t>(node)], 1);
  EXPECT_EQ(parts.part[4], 4);
  EXPECT_EQ(parts.part[5], 4);
  EXPECT_FALSE(parts.JoinedToReference(1));
  EXPECT_TRUE(parts.JoinedToReference(4));
  EXPECT_EQ(parts.PartOf(2), (std::vector<int>{1, 2, 3}));
  // Only the group's last node is where an exact elimination finds 0.
  EXPECT_FALSE(parts.LastOfUnconnectedPart(1));
  EXPECT_FALSE(parts.LastOfUnconnectedPart(2));
  EXPECT_TRUE(parts.LastOfUnconnectedPart(3));
  EXPECT_FALSE(parts.LastOfUnconnectedPart(4));
}

TEST(NodeParts, ANodeWithoutBranchesOrWithOnlyALoopIsAPartOfItsOwn) {
  // Node 2 has no branch, node 3 only a loop; 1 and 4 are joined.
  const NodeParts parts = PartsOf(Builder(4).Branch(1, 4, {1, 0}).Branch(3, 3, {1, 0}).circuit);
  EXPECT_EQ(parts.PartOf(2), std::vector<int>{2});
  EXPECT_EQ(parts.PartOf(3), std::vector<int>{3});
  EXPECT_TRUE(parts.LastOfUnconnectedPart(2));
  EXPECT_TRUE(parts.LastOfUnconnectedPart(3));
  EXPECT_TRUE(parts.JoinedToReference(1));
}

TEST(AssembleNodalSystem, RowScaleSumsTheAdmittancesAtTheNode) {
  // Node 1: 0.5 - j0.25 to node 2 and j2 to node 3 (the reference); node 2:
  // the same 0.5 - j0.25 and a loop of -4 + j1, counted at both its ends.
  const NodalSystem system = Assemble(
      Builder(3).Branch(1, 2, {0.5, -0.25}).Branch(1, 3, {0, 2}).Branch(2, 2, {-4, 1}).circuit);
  EXPECT_EQ(system.rowScale[1], 0.5 + 2);
  EXPECT_EQ(system.rowScale[2], 0.5 + 4 + 4);
}

SolveFailure Failed(const std::string& circuitFile) {
  const auto solution = Solve(Assemble(Read(circuitFile)));
  EXPECT_TRUE(std::holds_alternative<SolveFailure>(solution));
  return std::holds_alternative<SolveFailure>(solution) ? std::get<SolveFailure>(solution)
                                                        : SolveFailure{};
}

TEST(Solve, StopsAtAPartWithoutAPathToTheReference) {
  // The group {1, 2, 3} has no branch to node 5: its rows sum to 0, exactly.
  // The solve stops at its last pivot, 3, which is left a rounding residue
  // of 1/7 + 1/11 (2.776E-17) rather than 0.
  const SolveFailure failure = Failed(testing::UnconnectedLoopCircuitFile());
  EXPECT_EQ(failure.kind, SolveFailure::Kind::Unconnected);
  EXPECT_EQ(failure.pivot, 3);
  EXPECT_EQ(failure.nodes, (std::vector<int>{1, 2, 3}));
  EXPECT_LT(std::fabs(failure.value.re), 1e-16);
  EXPECT_EQ(failure.value.im, 0);
}

TEST(Solve, StopsAtTheLastNodeOfTheFirstPartToEnd) {
  // Parts {1, 4} and {2, 3} without a branch to node 6, {5, 6} with it:
  // exactly, pivot 3 is the first to be 0 (pivot 1 is that of a group not
  // yet complete).
  const SolveFailure failure = Failed(
      CircuitFile("6", "4", {"1, 4, 2, 0, 1", "2, 3, 5, 10, 0", "3, 2, 5, 0, 0", "5, 6, 1, 0, 1"}));
  EXPECT_EQ(failure.kind, SolveFailure::Kind::Unconnected);
  EXPECT_EQ(failure.pivot, 3);
  EXPECT_EQ(failure.nodes, (std::vector<int>{2, 3}));
}

TEST(Solve, StopsAtAPivotThatIsOnlyRoundingResidue) {
  // The loop of nodes 1, 2 and 3 joined to node 5 through j6, j30 and -j5 in
  // parallel: an ideal resonant circuit, whose admittance j(-1/6 - 1/30 + 1/5)
  // is 0 exactly but 2.776E-17 in doubles. The loop still has no unique
  // potentials; its pivot 3, a residue of rows 1, 2 and 3, is far below
  // 4 · DBL_EPSILON times the scale of row 3, 1/7 + 1/11 + 1/6 + 1/30 + 1/5.
  std::vector<std::string> lines = testing::UnconnectedLoopBranchLines();
  for (const char* x : {"j6", "j30", "-j5"}) lines.push_back(std::string("3, 5, ") + x + ", 0, 0");
  const SolveFailure failure = Failed(CircuitFile("5", "7", lines));
  EXPECT_EQ(failure.kind, SolveFailure::Kind::Residue);
  EXPECT_EQ(failure.pivot, 3);
  EXPECT_EQ(failure.nodes, (std::vector<int>{1, 2, 3}));
  const double bound = 4 * DBL_EPSILON * (1.0 / 7 + 1.0 / 11 + 1.0 / 6 + 1.0 / 30 + 1.0 / 5);
  EXPECT_LE(std::max(std::fabs(failure.value.re), std::fabs(failure.value.im)), bound);
  EXPECT_GT(std::max(std::fabs(failure.value.re), std::fabs(failure.value.im)), 0);
}

TEST(Solve, AnExactZeroPivotStaysAZeroPivot) {
  // j5 and -j5 in parallel to the reference cancel exactly: node 1's row
  // is 0 although its branches join it to node 2.
  const SolveFailure failure = Failed(CircuitFile("2", "2", {"1, 2, j5, 0, 1", "1, 2, -j5, 0, 0"}));
  EXPECT_EQ(failure.kind, SolveFailure::Kind::ZeroPivot);
  EXPECT_EQ(failure.pivot, 1);
  EXPECT_EQ(failure.nodes, std::vector<int>{1});
}

// The potentials of a circuit solved independently: its branches'
// admittances in long double, Gaussian elimination with partial pivoting.
std::vector<std::complex<long double>> IndependentPotentials(const Circuit& circuit) {
  using C = std::complex<long double>;
  const int n = circuit.nodeCount - 1;
  std::vector<std::vector<C>> a(static_cast<std::size_t>(n),
                                std::vector<C>(static_cast<std::size_t>(n) + 1));
  // Column n + 1 is the right-hand side; node N has no row or column.
  const auto add = [&](int r, int c, C value) {
    if (r <= n && (c <= n || c == circuit.nodeCount + 1))
      a[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(std::min(c, n + 1) - 1)] += value;
  };
  for (const Branch& b : circuit.branches) {
    const C z(b.impedance.re, b.impedance.im);
    const C y = 1.0L / z;
    const C source = y * C(b.emf.re, b.emf.im) + C(b.source.re, b.source.im);
    add(b.a.node, b.a.node, y);
    add(b.b.node, b.b.node, y);
    add(b.a.node, b.b.node, -y);
    add(b.b.node, b.a.node, -y);
    add(b.a.node, circuit.nodeCount + 1, -source);
    add(b.b.node, circuit.nodeCount + 1, source);
  }
  for (int k = 0; k < n; ++k) {
    std::size_t best = static_cast<std::size_t>(k);
    for (std::size_t r = best + 1; r < a.size(); ++r)
      if (std::abs(a[r][static_cast<std::size_t>(k)]) >
          std::abs(a[best][static_cast<std::size_t>(k)]))
        best = r;
    std::swap(a[best], a[static_cast<std::size_t>(k)]);
    for (std::size_t r = 0; r < a.size(); ++r) {
      if (r == static_cast<std::size_t>(k)) continue;
      const C f = a[r][static_cast<std::size_t>(k)] /
                  a[static_cast<std::size_t>(k)][static_cast<std::size_t>(k)];
      for (std::size_t c = static_cast<std::size_t>(k); c <= static_cast<std::size_t>(n); ++c)
        a[r][c] -= f * a[static_cast<std::size_t>(k)][c];
    }
  }
  std::vector<C> v;
  for (std::size_t k = 0; k < a.size(); ++k)
    v.push_back(a[k][static_cast<std::size_t>(n)] / a[k][k]);
  return v;
}

// Every pivot the solve uses, as it used it.
class PivotRecorder final : public SolveObserver {
 public:
  void PivotUsed(int pivot, const AugmentedMatrix& m) override {
    pivots.push_back(m[static_cast<std::size_t>(pivot)][static_cast<std::size_t>(pivot)]);
  }
  void Stopped(const SolveFailure&) override {}
  std::vector<Complex> pivots;
};

// A circuit with a unique solution, however badly scaled, still solves, to
// within 1e-6 of an independent solution (its admittances spanning nine
// decades, the doubles' rounding alone allows no better); and its pivots stay
// far above the rounding residue of their rows, at least 1e3 times
// (N - 1) · DBL_EPSILON times the row's scale.
void ExpectSolvedFarFromTheResidue(const std::string& circuitFile) {
  const Circuit circuit = Read(circuitFile);
  const NodalSystem system = Assemble(circuit);
  PivotRecorder recorder;
  const auto solution = Solve(system, &recorder);
  ASSERT_TRUE(std::holds_alternative<Potentials>(solution));
  const Potentials& potentials = std::get<Potentials>(solution);
  const auto expected = IndependentPotentials(circuit);
  ASSERT_EQ(static_cast<int>(expected.size()), circuit.nodeCount - 1);
  long double largest = 0;
  for (const auto& v : expected) largest = std::max(largest, std::abs(v));
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const Complex v = potentials.v[k + 1];
    EXPECT_LE(std::abs(std::complex<long double>(v.re, v.im) - expected[k]), 1e-6L * largest)
        << "V" << k + 1;
  }
  ASSERT_EQ(static_cast<int>(recorder.pivots.size()), circuit.nodeCount - 1);
  for (std::size_t k = 0; k < recorder.pivots.size(); ++k) {
    const Complex p = recorder.pivots[k];
    const double residue = (circuit.nodeCount - 1) * DBL_EPSILON * system.rowScale[k + 1];
    EXPECT_GE(std::max(std::fabs(p.re), std::fabs(p.im)), 1e3 * residue) << "pivot " << k + 1;
  }
}

TEST(Solve, BadlyScaledCircuitsWithAUniqueSolutionStillSolve) {
  // A ladder of 1 milliohm and 1 megaohm, alternately along it and to the
  // reference, with sources at both ends.
  std::vector<std::string> ladder;
  for (int k = 1; k <= 9; ++k) {
    const char* along = k % 2 ? "1e-3" : "1e6";
    const char* down = k % 2 ? "1e6" : "1e-3";
    ladder.push_back(std::to_string(k) + ", " + std::to_string(k + 1) + ", " + along + ", 0, 0");
    ladder.push_back(std::to_string(k) + ", 10, " + down + ", 0, 0");
  }
  ladder.front() = "1, 2, 1e-3, 10, 0";
  ladder.back() = "9, 10, 1e-3, 0, 2";
  {
    SCOPED_TRACE("DC ladder");
    ExpectSolvedFarFromTheResidue(CircuitFile("10", "18", ladder));
  }
  // Nodes 1 and 2 joined by 1 milliohm, each held to the reference by
  // 1 megaohm alone: pivot 2 is 2e-6 S, 2e-9 of its row's scale, still far
  // above the rounding residue of 4.4e-13 S.
  {
    SCOPED_TRACE("weakly held pair");
    ExpectSolvedFarFromTheResidue(
        CircuitFile("3", "3", {"1, 2, 1e-3, 0, 0", "1, 3, 1e6, 10, 0", "2, 3, 1e6, 0, 1"}));
  }
  // The example with each branch's impedance scaled by 1e-3 or by 1e6.
  std::vector<std::string> example = {"1, 2, 15e-3 + j3e-3, 0, 3 + j2",
                                      "1, 3, 5e6 - j1e6, 0, 0",
                                      "3, 5, 10e-3 + j2e-3, 20 , 2 + j",
                                      "2, 3, 10e6 + j4e6, 0, 0",
                                      "3, 5, -j4e-3, 0, 0",
                                      "3, 4, 30e6, 0, 0",
                                      "2, 4, 30e-3 + j2e-3, 20 + j2, 0",
                                      "4, 5, 4e6 +j6e6, 0, 0"};
  SCOPED_TRACE("AC example scaled");
  ExpectSolvedFarFromTheResidue(CircuitFile("5", "8", example));
}

// The test data's circuits with currents of 1E18, 1E30 and 1E300 A.
TEST(Solve, HugeCurrentsStillSolve) {
  for (const char* name :
       {"huge-currents-1e18.txt", "huge-currents-1e30.txt", "huge-currents-1e300.txt"}) {
    SCOPED_TRACE(name);
    std::ifstream file(std::string(VOLTERNA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    ASSERT_TRUE(file);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    ExpectSolvedFarFromTheResidue(text);
  }
}

}  // namespace
}  // namespace volterna
