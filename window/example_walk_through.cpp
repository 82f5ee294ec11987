/*
 * Keeps the worked example's description lines, indexed by step, and moves the step on without
 * passing kLastStep. Indices that are never filled hold empty strings, so those steps print
 * nothing.
 */
#include "window/example_walk_through.h"

#include <cstddef>

namespace volterna {
namespace {

// The step that types the two column-name lines of the branch list.
constexpr int kTypingStep = 14;

}  // namespace

void ExampleWalkThrough::LoadExampleLines() {
  ExampleLines[1] = QStringLiteral("numëri i nyjeve:");
  ExampleLines[5] = QStringLiteral("5");
  ExampleLines[6] = QStringLiteral("numëri i degëve:");
  ExampleLines[13] = QStringLiteral("8");
  ExampleLines[15] = QStringLiteral("1, 2, 15 + j3, 0, 3 + j2");
  ExampleLines[16] = QStringLiteral("1, 3, 5 - j, 0, 0");
  ExampleLines[17] = QStringLiteral("3, 5, 10 + j2, 20 , 2 + j");
  ExampleLines[18] = QStringLiteral("2, 3, 10 + j4, 0, 0");
  ExampleLines[19] = QStringLiteral("3, 5, -j4, 0, 0");
  ExampleLines[20] = QStringLiteral("3, 4, 30, 0, 0");
  ExampleLines[21] = QStringLiteral("2, 4, 30 + j2, 20 + j2, 0");
  ExampleLines[22] = QStringLiteral("4, 5, 4 +j6, 0, 0");
}

void ExampleWalkThrough::Next() {
  if (!AtLastStep()) ++ExampleStep;
}

const QString& ExampleWalkThrough::StepLine() const {
  // The index stays in range while ExampleStep changes only through Restart and Next: 0 to 22
  // against 25 entries.
  return ExampleLines[static_cast<std::size_t>(ExampleStep)];
}

// Step 14 falls between the branch count on step 13 and the first branch line on step 15.
bool ExampleWalkThrough::TypesFieldNames() const { return ExampleStep == kTypingStep; }

}  // namespace volterna
