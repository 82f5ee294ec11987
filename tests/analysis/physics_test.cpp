// Node potentials and branch currents against circuits whose answers are
// known in closed form: read, build, solve and report through the whole run.

#include <gtest/gtest.h>

#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "run/calculation_run.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::RecordingHost;
using Complex = std::complex<double>;

class Physics : public ::testing::Test {
 protected:
  void Calculate(const std::string& nodes, const std::vector<std::string>& branches) {
    Calculate(CircuitFile(nodes, std::to_string(branches.size()), branches));
  }
  void Calculate(const std::string& text) {
    files.files[inputs.circuitPath] = text;
    const Calculation calculation = CalculateCircuit(inputs, host, files);
    ASSERT_EQ(calculation.outcome, RunOutcome::Reported);
    ASSERT_TRUE(host.messages.empty());
    solved = *calculation.solved;
  }
  Complex V(int node) const {
    const volterna::Complex v = solved.potentials.v[static_cast<std::size_t>(node)];
    return {v.re, v.im};
  }
  Complex I(int branch) const {
    const volterna::Complex i = solved.branches[static_cast<std::size_t>(branch - 1)].i;
    return {i.re, i.im};
  }
  // The current leaving `node` through all branches.
  Complex Leaving(int node) const {
    Complex leaving = 0;
    for (std::size_t k = 0; k < solved.branches.size(); ++k) {
      const Branch& branch = solved.circuit.branches[k];
      const volterna::Complex i = solved.branches[k].i;
      if (branch.a.node == node) leaving += Complex(i.re, i.im);
      if (branch.b.node == node) leaving -= Complex(i.re, i.im);
    }
    return leaving;
  }

  SolvedCircuit solved;
  RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
};

constexpr double kTolerance = 1e-9;

#define EXPECT_COMPLEX_NEAR(actual, expected)                 \
  do {                                                        \
    const Complex a_ = (actual), e_ = (expected);             \
    EXPECT_NEAR(a_.real(), e_.real(), kTolerance) << #actual; \
    EXPECT_NEAR(a_.imag(), e_.imag(), kTolerance) << #actual; \
  } while (0)

TEST_F(Physics, VoltageDivider) {
  // 12 V behind 1 kOhm from ground (node 3) to node 1, then 2 k and 3 k in
  // series to ground: V1 = 12 * 5 / 6 = 10, V2 = 12 * 3 / 6 = 6, I = 2 mA.
  Calculate("3", {"3, 1, 1000, 12, 0", "1, 2, 2000, 0, 0", "2, 3, 3000, 0, 0"});
  EXPECT_EQ(solved.circuit.kind, CircuitKind::DC);
  EXPECT_COMPLEX_NEAR(V(1), Complex(10, 0));
  EXPECT_COMPLEX_NEAR(V(2), Complex(6, 0));
  EXPECT_COMPLEX_NEAR(V(3), Complex(0, 0));
  EXPECT_COMPLEX_NEAR(I(1), Complex(0.002, 0));  // from ground into node 1
  EXPECT_COMPLEX_NEAR(I(2), Complex(0.002, 0));
  EXPECT_COMPLEX_NEAR(I(3), Complex(0.002, 0));
}

TEST_F(Physics, BalancedWheatstoneBridge) {
  // Source 10 V behind 1 Ohm into node 1; arms 100/200 and 50/100 to the
  // ground node 4; detector 10 Ohm between 2 and 3. Balanced: no detector
  // current, V2 = V3 = 2/3 V1; the bridge is 300 || 150 = 100 Ohm.
  Calculate("4", {"4, 1, 1, 10, 0", "1, 2, 100, 0, 0", "2, 4, 200, 0, 0", "1, 3, 50, 0, 0",
                  "3, 4, 100, 0, 0", "2, 3, 10, 0, 0"});
  const double v1 = 10.0 * 100 / 101;
  EXPECT_COMPLEX_NEAR(V(1), Complex(v1, 0));
  EXPECT_COMPLEX_NEAR(V(2), Complex(v1 * 2 / 3, 0));
  EXPECT_COMPLEX_NEAR(V(3), Complex(v1 * 2 / 3, 0));
  EXPECT_COMPLEX_NEAR(I(6), Complex(0, 0));
  EXPECT_COMPLEX_NEAR(I(1), Complex(v1 / 100, 0));
}

TEST_F(Physics, UnbalancedBridgeAgainstKirchhoff) {
  // Same bridge with the 100 Ohm lower right arm at 300 Ohm; check Kirchhoff's
  // current law at every node from the branch currents.
  Calculate("4", {"4, 1, 1, 10, 0", "1, 2, 100, 0, 0", "2, 4, 200, 0, 0", "1, 3, 50, 0, 0",
                  "3, 4, 300, 0, 0", "2, 3, 10, 0, 0"});
  for (int node = 1; node <= 4; ++node) EXPECT_COMPLEX_NEAR(Leaving(node), Complex(0, 0));
  EXPECT_GT(V(3).real(), V(2).real());  // the heavier arm lifts node 3
}

TEST_F(Physics, ParallelRlcAtResonance) {
  // J = 2 A into node 1 in parallel with R = 10, X_L = 5 and X_C = -5: the
  // reactive admittances cancel, so V1 = J R = 20 at angle 0.
  Calculate("2", {"2, 1, 10, 0, 2", "1, 2, j5, 0, 0", "1, 2, -j5, 0, 0"});
  EXPECT_EQ(solved.circuit.kind, CircuitKind::AC);
  EXPECT_COMPLEX_NEAR(V(1), Complex(20, 0));
  EXPECT_COMPLEX_NEAR(I(2), Complex(0, -4));  // 20 / j5
  EXPECT_COMPLEX_NEAR(I(3), Complex(0, 4));   // 20 / -j5
}

TEST_F(Physics, SeriesRlcAtResonance) {
  // 100 V behind R = 10 into node 1, then L (j50) to node 2 and C (-j50) to
  // ground: the LC pair is a short, I = 10 A, V1 = 0, V2 = -j500.
  Calculate("3", {"3, 1, 10, 100, 0", "1, 2, j50, 0, 0", "2, 3, -j50, 0, 0"});
  EXPECT_COMPLEX_NEAR(V(1), Complex(0, 0));
  EXPECT_COMPLEX_NEAR(V(2), Complex(0, -500));
  EXPECT_COMPLEX_NEAR(I(1), Complex(10, 0));
  EXPECT_COMPLEX_NEAR(I(2), Complex(10, 0));
  EXPECT_COMPLEX_NEAR(I(3), Complex(10, 0));
}

TEST_F(Physics, CurrentSourceIntoResistor) {
  // A 3 A source from ground (node 2) towards node 1 in parallel with 4 Ohm,
  // loaded by another 4 Ohm: V1 = 3 * (4 || 4) = 6.
  Calculate("2", {"2, 1, 4, 0, 3", "1, 2, 4, 0, 0"});
  EXPECT_COMPLEX_NEAR(V(1), Complex(6, 0));
  EXPECT_COMPLEX_NEAR(I(1), Complex(1.5, 0));  // 3 - 6/4 towards node 1
  EXPECT_COMPLEX_NEAR(I(2), Complex(1.5, 0));
}

TEST_F(Physics, AcCurrentSourceIntoImpedance) {
  // J = 1 + j2 from ground into node 1 through Z = 3 + j4: V1 = J Z.
  Calculate("2", {"2, 1, 1e9, 0, 1 + j2", "1, 2, 3 + j4, 0, 0"});
  const Complex z(3, 4), big(1e9, 0);
  const Complex zParallel = 1.0 / (1.0 / z + 1.0 / big);
  EXPECT_NEAR(V(1).real(), (Complex(1, 2) * zParallel).real(), 1e-6);
  EXPECT_NEAR(V(1).imag(), (Complex(1, 2) * zParallel).imag(), 1e-6);
}

TEST_F(Physics, EmfAgainstTheReference) {
  // The EMF drives current from A to B: with E = 10 in branch 1 -> 2 (ground)
  // behind 5 Ohm and a 15 Ohm load, V1 = -10 * 15 / 20 = -7.5 and the branch
  // current (V1 + E) / 5 = 0.5 A leaves node 1 through the source branch.
  Calculate("2", {"1, 2, 5, 10, 0", "1, 2, 15, 0, 0"});
  EXPECT_COMPLEX_NEAR(V(1), Complex(-7.5, 0));
  EXPECT_COMPLEX_NEAR(I(1), Complex(0.5, 0));
  EXPECT_COMPLEX_NEAR(I(2), Complex(-0.5, 0));
}

TEST_F(Physics, OpenEmfBranchGivesTheEmfBetweenItsNodes) {
  // An unloaded EMF branch carries no current: V(A) - V(B) + E = 0; node 2
  // is a separate 1 A source from 2 towards ground into 7 Ohm: V2 = -7.
  Calculate("3", {"1, 3, 5, 10 + j2, 0", "2, 3, 7, 0, 1"});
  EXPECT_COMPLEX_NEAR(V(1) - V(3), Complex(-10, -2));
  EXPECT_COMPLEX_NEAR(V(2), Complex(-7, 0));
  EXPECT_COMPLEX_NEAR(I(1), Complex(0, 0));
}

TEST_F(Physics, ExampleCircuitSatisfiesKirchhoff) {
  Calculate(testing::ExampleCircuitFile());
  for (int node = 1; node <= 4; ++node) EXPECT_COMPLEX_NEAR(Leaving(node), Complex(0, 0));
}

}  // namespace
}  // namespace volterna
