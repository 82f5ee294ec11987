// CalculateCircuit: the stages of one calculation (without the window's own
// steps), what it returns, and every failure path with its exact message.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/calculation_run.h"
#include "support/test_circuits.h"
#include "support/test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::ReadFailureMessage;
using testing::RecordingHost;
using testing::ShownMessage;

// Each test owns a recording host, an in-memory file store and the test inputs. Calculate stores
// the text as the circuit file and empties the recorded messages and events first, so each run is
// checked on its own.
class Run : public ::testing::Test {
 protected:
  Calculation Calculate(const std::string& text) {
    files.files[inputs.circuitPath] = text;
    host.messages.clear();
    host.events.clear();
    return CalculateCircuit(inputs, host, files);
  }
  // A read failure shows one warning with the read message, then clears the window and moves
  // focus, in that order, and leaves no closing message and no solved circuit.
  void ExpectOnlyTheReadMessage(const Calculation& calculation) {
    EXPECT_EQ(calculation.outcome, RunOutcome::ReadFailed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              (ShownMessage{ReadFailureMessage(inputs.circuitPath), MessageIcon::Warning}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"message", "clear", "focus"}));
    EXPECT_EQ(ClosingMessage(calculation), "");  // exactly one message
    EXPECT_FALSE(calculation.solved);
  }

  RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
  // Where a reported run with the test inputs writes its results file.
  const std::string resultsPath = "/home/nxenesi/qarqet/qarku.zgj";
};

// The input field's text has no bearing on the result: the example file is an AC circuit of eight
// branches, reported with no message box, and its results file is written.
TEST_F(Run, ExampleCircuitIsReported) {
  inputs.inputFieldText = "whatever the field holds";
  const Calculation calculation = Calculate(testing::ExampleCircuitFile());
  EXPECT_EQ(calculation.outcome, RunOutcome::Reported);
  EXPECT_TRUE(host.messages.empty());
  ASSERT_TRUE(calculation.solved);
  EXPECT_FALSE(calculation.readFailure);
  EXPECT_EQ(calculation.solved->circuit.kind, CircuitKind::AC);
  EXPECT_EQ(calculation.solved->branches.size(), 8u);
  EXPECT_EQ(calculation.resultsPath, resultsPath);
  EXPECT_EQ(files.files.count(resultsPath), 1u);
  EXPECT_EQ(host.clears, 1);  // the report clears the window once
  // The closing message names the results file; its "\r\r" is the blank line that ShowMessageBox
  // turns into two line feeds.
  EXPECT_EQ(ClosingMessage(calculation),
            "Rezultatet e llogaritjes i gjeni dhe në skedarin: /home/nxenesi/qarqet/qarku.zgj\r\r"
            "(Skedari hapet me Notepad)");
}

TEST_F(Run, ReturnsTheSolvedValues) {
  // 2 Ohm from node 1 to the reference, its 1 A source leaving node 1
  // through the branch: V1 = -1 A * 2 Ohm = -2; U = -2, I_Z = -1, I = 0.
  const Calculation calculation = Calculate(CircuitFile("2", "1", {"1, 2, 2, 0, 1"}));
  ASSERT_TRUE(calculation.solved);
  // y[1][1] = 1 / 2 Ohm = 0.5, and the 1 A source leaving node 1 puts -1 into j[1].
  EXPECT_EQ(calculation.solved->system.y[1][1], (Complex{0.5, 0}));
  EXPECT_EQ(calculation.solved->system.j[1], (Complex{-1, 0}));
  EXPECT_EQ(calculation.solved->potentials.v[1], (Complex{-2, 0}));
  // Node 2, the last node, stays at 0.
  EXPECT_EQ(calculation.solved->potentials.v[2], (Complex{0, 0}));
  EXPECT_EQ(calculation.solved->branches[0].u, (Complex{-2, 0}));
  // I_Z = U / Z = -2 / 2 = -1.
  EXPECT_EQ(calculation.solved->branches[0].iz, (Complex{-1, 0}));
  EXPECT_EQ(calculation.solved->branches[0].i, (Complex{0, 0}));
}

// Runs with each kind of outcome before the same DC circuit must change neither its potentials,
// nor the window text, nor the results file.
TEST_F(Run, EarlierCalculationsLeaveNothingBehind) {
  const std::string circuit = CircuitFile("3", "2", {"1, 2, 2, 0, 1", "2, 3, 4, 0, 0"});
  const Calculation first = Calculate(circuit);
  const std::string firstWindow = host.window.text;
  const std::string firstResults = files.files.at(resultsPath);
  ASSERT_EQ(first.outcome, RunOutcome::Reported);

  // An AC circuit, a failed solve, one over capacity and a failed reading.
  for (const std::string& before :
       {testing::ExampleCircuitFile(), CircuitFile("2", "2", {"1, 2, j2, 0, 1", "1, 2, -j2, 0, 0"}),
        CircuitFile("21", "1", {"1, 21, 5, 0, 0"}), CircuitFile("2", "1", {"1, 2, 0, 0, 0"})}) {
    // Whatever this run leaves behind must not show in the next run.
    Calculate(before);
    const Calculation again = Calculate(circuit);
    ASSERT_EQ(again.outcome, RunOutcome::Reported);
    EXPECT_EQ(again.solved->circuit.kind, CircuitKind::DC);
    EXPECT_EQ(again.solved->potentials.v, first.solved->potentials.v);
    EXPECT_EQ(host.window.text, firstWindow);
    EXPECT_EQ(files.files.at(resultsPath), firstResults);
  }
}

// ---------------------------------------------------------------- failures

TEST_F(Run, FileThatCannotBeRead) {
  inputs.circuitPath = "File Name";
  const Calculation calculation = CalculateCircuit(inputs, host, files);
  ExpectOnlyTheReadMessage(calculation);
  EXPECT_EQ(host.messages[0].text, "GABIM në strukturen e të dhënave në skedarin File Name");
  ASSERT_TRUE(calculation.readFailure);
  EXPECT_EQ(calculation.readFailure->kind, ReadFailureKind::FileUnreadable);
  EXPECT_EQ(calculation.readFailure->line, 0);
}

TEST_F(Run, MalformedFileGivesOnlyTheReadMessage) {
  const struct {
    const char* name;
    std::string file;
    int line;
  } cases[] = {
      {"short file", CircuitFile("3", "3", {"1, 2, 5, 0, 0", "2, 3, 5, 0, 0"}), 9},
      {"fewer than four commas", CircuitFile("2", "1", {"1, 2, 5, 0"}), 7},
      {"a 31st branch", CircuitFile("2", "31", std::vector<std::string>(31, "1, 2, 5, 0, 0")), 37},
      {"zero impedance", CircuitFile("2", "1", {"1, 2, 0, 5, 0"}), 7},
      {"number beyond double precision", CircuitFile("2", "1", {"1, 2, 5, 1e400, 0"}), 7},
      {"node out of range", CircuitFile("3", "1", {"1, 25, 5, 0, 0"}), 7},
      {"fractional node count", CircuitFile("3.5", "1", {"1, 3, 5, 0, 0"}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Calculation calculation = Calculate(c.file);
    ExpectOnlyTheReadMessage(calculation);
    ASSERT_TRUE(calculation.readFailure);
    EXPECT_EQ(calculation.readFailure->line, c.line);
  }
}

// A read failure also clears what the window showed from the earlier successful run.
TEST_F(Run, ReadFailureClearsThePreviousResults) {
  ASSERT_EQ(Calculate(CircuitFile("2", "2", {"2, 1, 1, 0, 1", "1, 2, 1, 0, 0"})).outcome,
            RunOutcome::Reported);
  ASSERT_FALSE(host.window.text.empty());
  ExpectOnlyTheReadMessage(Calculate(CircuitFile("2", "1", {"1, 2, 0, 0, 0"})));
  EXPECT_EQ(host.window.text, "");
}

TEST_F(Run, ZeroPivot) {
  // An inductive and a capacitive admittance cancel exactly at node 1.
  ASSERT_EQ(Calculate(CircuitFile("2", "1", {"2, 1, 1, 0, 1"})).outcome, RunOutcome::Reported);
  const std::string before = host.window.text;
  // Erased so that the check below proves this run writes no results file.
  files.files.erase(resultsPath);
  const Calculation calculation =
      Calculate(CircuitFile("2", "2", {"1, 2, j2, 0, 1", "1, 2, -j2, 0, 0"}));
  EXPECT_EQ(calculation.outcome, RunOutcome::SolveFailed);
  EXPECT_FALSE(calculation.solved);
  EXPECT_TRUE(host.messages.empty());  // the window shows the solve-failure message
  EXPECT_EQ(ClosingMessage(calculation),
            "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)");
  EXPECT_EQ(host.window.text, before);  // nothing printed, nothing cleared
  EXPECT_EQ(files.files.count(resultsPath), 0u);
}

// A node count of 21 or 1e300 and a branch count of 30.5 each show the capacity message without an
// icon, then end as a solve failure with no results file.
TEST_F(Run, OverCapacityGivesTheCapacityMessageThenTheSolveFailure) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"21 nodes", CircuitFile("21", "1", {"1, 21, 5, 0, 0"})},
      // A huge node count is whole, and a node number beyond int's range
      // lies within it.
      {"1e300 nodes", CircuitFile("1e300", "1", {"1, 5e9, 5, 0, 0"})},
      // 30.5 reads 30 branch lines.
      {"30.5 branches", CircuitFile("2", "30.5", std::vector<std::string>(30, "1, 2, 5, 0, 0"))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Calculation calculation = Calculate(c.file);
    EXPECT_EQ(calculation.outcome, RunOutcome::SolveFailed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], (ShownMessage{testing::kCapacityMessage, MessageIcon::None}));
    EXPECT_EQ(ClosingMessage(calculation), testing::kSolveFailureMessage);
    EXPECT_EQ(files.files.count(resultsPath), 0u);
  }
}

TEST_F(Run, ResultsFileNotWritten) {
  // The store refuses to create any file.
  files.failCreate = true;
  const Calculation calculation = Calculate(CircuitFile("2", "1", {"2, 1, 1, 0, 1"}));
  EXPECT_EQ(calculation.outcome, RunOutcome::ResultsNotWritten);
  // The calculation is solved and printed even so; the failure shows only in the outcome and in
  // the closing message that names the path.
  EXPECT_TRUE(calculation.solved);
  EXPECT_EQ(calculation.resultsPath, resultsPath);
  EXPECT_FALSE(host.window.text.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ClosingMessage(calculation),
            "Skedari i rezultateve nuk mund të shkruhet: /home/nxenesi/qarqet/qarku.zgj");
}

// Branches 1 to 19 chain node k to node k + 1, and branches 20 to 30 join nodes 1 to 11 to node
// 20, so every node is linked. For k = 20 the line is "1, 20, 20 + j2, 0, 0".
TEST_F(Run, TwentyNodesAndThirtyBranches) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 30; ++k) {
    const int a = k <= 19 ? k : k - 19;
    const int b = k <= 19 ? k + 1 : 20;
    lines.push_back(std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(k) +
                    " + j" + std::to_string(k % 3) + ", " + std::to_string(k % 5) + ", " +
                    std::to_string(k % 2));
  }
  const Calculation calculation = Calculate(CircuitFile("20", "30", lines));
  EXPECT_EQ(calculation.outcome, RunOutcome::Reported);
  EXPECT_TRUE(host.messages.empty());
  ASSERT_TRUE(calculation.solved);
  // Node 20, the last node, stays at 0.
  EXPECT_EQ(calculation.solved->potentials.v[20], (Complex{0, 0}));
  // Both parts of every branch current must be finite numbers.
  for (const BranchResult& result : calculation.solved->branches) {
    EXPECT_TRUE(std::isfinite(result.i.re) && std::isfinite(result.i.im));
  }
}

}  // namespace
}  // namespace volterna
