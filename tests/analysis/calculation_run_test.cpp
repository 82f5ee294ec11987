// CalculateCircuit: the stages of one calculation (without the window's own steps)
// and every failure path with its exact message.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculation_run.h"
#include "nodal_equations.h"
#include "test_doubles.h"

namespace volterna {
namespace {

using testing::CircuitFile;
using testing::MemoryFileStore;
using testing::ReadFailureMessage;
using testing::RecordingHost;
using testing::ShownMessage;

class Run : public ::testing::Test {
 protected:
  RunOutcome Calculate(const std::string& text) {
    files.files[inputs.circuitPath] = text;
    host.messages.clear();
    host.events.clear();
    return CalculateCircuit(model, inputs, host, files);
  }
  void ExpectOnlyTheReadMessage() {
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              (ShownMessage{ReadFailureMessage(inputs.circuitPath), MessageIcon::Warning}));
    EXPECT_EQ(host.events, (std::vector<std::string>{"message", "clear", "focus"}));
    EXPECT_EQ(model.ReadStatus, "NotOK");
    EXPECT_EQ(ClosingMessage(RunOutcome::ReadFailed, model), "");  // exactly one message
  }

  CircuitModel model;
  RecordingHost host;
  CalculationInputs inputs = testing::TestInputs();
  MemoryFileStore files;
  const std::string resultsPath = "C:\\Qarqet\\qarku.zgj";
};

TEST_F(Run, ExampleCircuitIsReported) {
  inputs.inputFieldText = "whatever the field holds";
  EXPECT_EQ(Calculate(testing::ExampleCircuitFile()), RunOutcome::Reported);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(model.ReadStatus, "OK");
  EXPECT_EQ(model.SolveStatus, "OK");
  EXPECT_EQ(model.CircuitKind, "AC");
  EXPECT_EQ(model.ResultsPath, resultsPath);
  EXPECT_EQ(files.files.count(resultsPath), 1u);
  EXPECT_EQ(host.clears, 1);  // the report clears the window once
  EXPECT_EQ(ClosingMessage(RunOutcome::Reported, model),
            "Rezultatet e llogaritjes i gjeni dhe në skedarin: C:\\Qarqet\\qarku.zgj\r\r"
            "(Skedari hapet me Notepad)");
}

TEST_F(Run, FirstCalculationStartsFromAnEmptyModel) {
  EXPECT_EQ(Calculate(CircuitFile("2", "1", {"1, 2, 2, 0, 1"})), RunOutcome::Reported);
  EXPECT_EQ(model.a[1][2], -2);
}

TEST_F(Run, CircuitKindIsResetToDcBeforeEveryReading) {
  EXPECT_EQ(Calculate(testing::ExampleCircuitFile()), RunOutcome::Reported);
  EXPECT_EQ(model.CircuitKind, "AC");
  EXPECT_EQ(Calculate(CircuitFile("2", "1", {"1, 2, 2, 0, 1"})), RunOutcome::Reported);
  EXPECT_EQ(model.CircuitKind, "DC");
}

TEST_F(Run, SecondCalculationGivesTheSameMatrices) {
  ASSERT_EQ(Calculate(testing::ExampleCircuitFile()), RunOutcome::Reported);
  const NodalMatrix a = model.a, b = model.b;
  const std::string results = files.files.at(resultsPath);
  const auto ire = model.Ire;
  ASSERT_EQ(Calculate(testing::ExampleCircuitFile()), RunOutcome::Reported);
  EXPECT_EQ(model.a, a);
  EXPECT_EQ(model.b, b);
  EXPECT_EQ(model.Ire, ire);
  EXPECT_EQ(files.files.at(resultsPath), results);  // replaced by the same text
}

TEST_F(Run, MatricesAfterAnotherCircuitEqualAFreshCalculation) {
  ASSERT_EQ(Calculate(testing::ExampleCircuitFile()), RunOutcome::Reported);
  ASSERT_EQ(Calculate(CircuitFile("3", "2", {"1, 2, 2, 0, 1", "2, 3, j4, 0, 0"})),
            RunOutcome::Reported);
  CircuitModel fresh;
  RecordingHost freshHost;
  ASSERT_EQ(CalculateCircuit(fresh, inputs, freshHost, files), RunOutcome::Reported);
  EXPECT_EQ(model.a, fresh.a);
  EXPECT_EQ(model.b, fresh.b);
}

// ---------------------------------------------------------------- failures

TEST_F(Run, MissingFile) {
  inputs.circuitPath = "File Name";
  host.messages.clear();
  EXPECT_EQ(CalculateCircuit(model, inputs, host, files), RunOutcome::ReadFailed);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "GABIM në strukturen e të dhënave në skedarin File Name");
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(host.events, (std::vector<std::string>{"message", "clear", "focus"}));
}

TEST_F(Run, MalformedFileGivesOnlyTheReadMessage) {
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"short file", CircuitFile("3", "3", {"1, 2, 5, 0, 0", "2, 3, 5, 0, 0"})},
      {"fewer than four commas", CircuitFile("2", "1", {"1, 2, 5, 0"})},
      {"a 31st branch", CircuitFile("2", "31", std::vector<std::string>(31, "1, 2, 5, 0, 0"))},
      {"zero impedance", CircuitFile("2", "1", {"1, 2, 0, 5, 0"})},
      {"number beyond double precision", CircuitFile("2", "1", {"1, 2, 5, 1e400, 0"})},
      {"node out of range", CircuitFile("3", "1", {"1, 25, 5, 0, 0"})},
      {"fractional node count", CircuitFile("3.5", "1", {"1, 3, 5, 0, 0"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Calculate(c.file), RunOutcome::ReadFailed);
    ExpectOnlyTheReadMessage();
  }
}

TEST_F(Run, ReadFailureClearsThePreviousResultsAndKeepsTheBranchCurrents) {
  ASSERT_EQ(Calculate(CircuitFile("2", "2", {"2, 1, 1, 0, 1", "1, 2, 1, 0, 0"})),
            RunOutcome::Reported);
  ASSERT_EQ(model.Ire[1], 0.5);
  ASSERT_FALSE(host.window.text.empty());
  EXPECT_EQ(Calculate(CircuitFile("2", "1", {"1, 2, 0, 0, 0"})), RunOutcome::ReadFailed);
  EXPECT_EQ(host.window.text, "");
  EXPECT_EQ(model.Ire[1], 0.5);
  EXPECT_EQ(model.ResultsPath, resultsPath);
}

TEST_F(Run, ZeroPivot) {
  // An inductive and a capacitive admittance cancel exactly at node 1.
  ASSERT_EQ(Calculate(CircuitFile("2", "1", {"2, 1, 1, 0, 1"})), RunOutcome::Reported);
  const std::string before = host.window.text;
  files.files.erase(resultsPath);
  EXPECT_EQ(Calculate(CircuitFile("2", "2", {"1, 2, j2, 0, 1", "1, 2, -j2, 0, 0"})),
            RunOutcome::SolveFailed);
  EXPECT_EQ(model.SolveStatus, "NotOK");
  EXPECT_TRUE(host.messages.empty());  // the window shows the solve-failure message
  EXPECT_EQ(ClosingMessage(RunOutcome::SolveFailed, model),
            "Zgjidhja e sistemit të ekuacioneve dështoi (rishikoni të dhënat e qarkut)");
  EXPECT_EQ(host.window.text, before);  // nothing printed, nothing cleared
  EXPECT_EQ(files.files.count(resultsPath), 0u);
}

TEST_F(Run, CapacityExceededByTwentyOneNodes) {
  EXPECT_EQ(Calculate(CircuitFile("21", "1", {"1, 21, 5, 0, 0"})), RunOutcome::SolveFailed);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], (ShownMessage{"Versioni është i kufizuar deri 20 nyje dhe 30 degë",
                                            MessageIcon::None}));
  EXPECT_EQ(model.SolveStatus, "NotOK");
  EXPECT_EQ(files.files.count(resultsPath), 0u);
  EXPECT_EQ(model.a[1][1], 0);  // nothing assembled
  // The second of the two messages.
  EXPECT_EQ(ClosingMessage(RunOutcome::SolveFailed, model), testing::kSolveFailureMessage);
}

TEST_F(Run, CapacityExceededByAFractionalBranchCount) {
  EXPECT_EQ(Calculate(CircuitFile("2", "30.5", std::vector<std::string>(30, "1, 2, 5, 0, 0"))),
            RunOutcome::SolveFailed);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, testing::kCapacityMessage);
}

TEST_F(Run, SolveStatusIsRewrittenByTheNextCalculation) {
  ASSERT_EQ(Calculate(CircuitFile("21", "0", {})), RunOutcome::SolveFailed);
  EXPECT_EQ(Calculate(CircuitFile("2", "1", {"2, 1, 1, 0, 1"})), RunOutcome::Reported);
  EXPECT_EQ(model.SolveStatus, "OK");
}

TEST_F(Run, ResultsFileNotWritten) {
  files.failCreate = true;
  EXPECT_EQ(Calculate(CircuitFile("2", "1", {"2, 1, 1, 0, 1"})), RunOutcome::ResultsNotWritten);
  EXPECT_EQ(model.ResultsPath, resultsPath);
  EXPECT_FALSE(host.window.text.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ClosingMessage(RunOutcome::ResultsNotWritten, model),
            "Skedari i rezultateve nuk mund të shkruhet: C:\\Qarqet\\qarku.zgj");
}

TEST_F(Run, TwentyNodesAndThirtyBranches) {
  std::vector<std::string> lines;
  for (int k = 1; k <= 30; ++k) {
    const int a = k <= 19 ? k : k - 19;
    const int b = k <= 19 ? k + 1 : 20;
    lines.push_back(std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(k) +
                    " + j" + std::to_string(k % 3) + ", " + std::to_string(k % 5) + ", " +
                    std::to_string(k % 2));
  }
  EXPECT_EQ(Calculate(CircuitFile("20", "30", lines)), RunOutcome::Reported);
  EXPECT_TRUE(host.messages.empty());
  // The right-hand side gathered in column 21, then copied into column 20.
  EXPECT_EQ(model.a[20][20], 0);
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(std::isfinite(model.Ire[k]));
}

}  // namespace
}  // namespace volterna
