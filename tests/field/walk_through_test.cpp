// The worked example's walk: the steps, the lines they print, the typing
// step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "example/example_walk_through.h"

namespace volterna {
namespace {

TEST(ExampleWalkThrough, WalksToTheLastStepPrintingTheExampleDescription) {
  ExampleWalkThrough walk;
  walk.LoadExampleLines();
  std::vector<std::string> printed;
  std::vector<int> typingSteps;
  // Next is called before each step is read, so step 0, the starting step, is never recorded.
  while (!walk.AtLastStep()) {
    walk.Next();
    // Steps 15 to 22 must each print exactly one of the eight branch lines that follow the titles.
    if (!walk.StepLine().empty()) printed.push_back(walk.StepLine());
    if (walk.TypesFieldNames()) {
      typingSteps.push_back(walk.ExampleStep);
      // The test appends the branch-list title and the field names where the typing step stands,
      // so they fall between the counts and the branch lines.
      printed.emplace_back(kBranchListTitle);
      printed.emplace_back(kBranchFieldNames);
    }
  }
  // The example circuit's description, as its figures show it.
  const std::vector<std::string> description = {"numëri i nyjeve:",
                                                "5",
                                                "numëri i degëve:",
                                                "8",
                                                "Informacioni për degët (referoju figurës):",
                                                "NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi",
                                                "1, 2, 15 + j3, 0, 3 + j2",
                                                "1, 3, 5 - j, 0, 0",
                                                "3, 5, 10 + j2, 20 , 2 + j",
                                                "2, 3, 10 + j4, 0, 0",
                                                "3, 5, -j4, 0, 0",
                                                "3, 4, 30, 0, 0",
                                                "2, 4, 30 + j2, 20 + j2, 0",
                                                "4, 5, 4 +j6, 0, 0"};
  EXPECT_EQ(printed, description);
  // Exactly one step types the field names.
  EXPECT_EQ(typingSteps, std::vector<int>{14});
  EXPECT_EQ(walk.ExampleStep, 22);

  // The last step stays; a restart goes back to the whole circuit.
  walk.Next();
  // Next at the last step leaves the step unchanged.
  EXPECT_EQ(walk.ExampleStep, 22);
  walk.Restart();
  // Restart goes back to step 0, which has no line of its own.
  EXPECT_EQ(walk.ExampleStep, 0);
  EXPECT_TRUE(walk.StepLine().empty());
}

}  // namespace
}  // namespace volterna
