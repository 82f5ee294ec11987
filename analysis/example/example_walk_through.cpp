#include "example/example_walk_through.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace volterna {
namespace {

// The step that types the two column-name lines of the branch list.
constexpr int kTypingStep = 14;

// The steps that print a line, and their lines.
struct StepLine {
  int step;
  std::string_view line;
};
constexpr StepLine kStepLines[] = {
    {1, "numëri i nyjeve:"},           {5, "5"},
    {6, "numëri i degëve:"},           {13, "8"},
    {15, "1, 2, 15 + j3, 0, 3 + j2"},  {16, "1, 3, 5 - j, 0, 0"},
    {17, "3, 5, 10 + j2, 20 , 2 + j"}, {18, "2, 3, 10 + j4, 0, 0"},
    {19, "3, 5, -j4, 0, 0"},           {20, "3, 4, 30, 0, 0"},
    {21, "2, 4, 30 + j2, 20 + j2, 0"}, {22, "4, 5, 4 +j6, 0, 0"},
};

}  // namespace

void ExampleWalkThrough::LoadExampleLines() {
  for (const auto& [step, line] : kStepLines) {
    ExampleLines[static_cast<std::size_t>(step)] = std::string(line);
  }
}

void ExampleWalkThrough::Next() {
  if (!AtLastStep()) ++ExampleStep;
}

const std::string& ExampleWalkThrough::StepLine() const {
  return ExampleLines[static_cast<std::size_t>(ExampleStep)];
}

bool ExampleWalkThrough::TypesFieldNames() const { return ExampleStep == kTypingStep; }

}  // namespace volterna
