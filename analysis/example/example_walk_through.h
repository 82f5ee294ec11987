#pragma once

#include <array>
#include <string>
#include <string_view>

namespace volterna {

// The two lines that the typing step types out after its own line: the
// branch list's title and the names of the branch fields.
inline constexpr std::string_view kBranchListTitle = "Informacioni për degët (referoju figurës):";
inline constexpr std::string_view kBranchFieldNames = "NyjaA , NyjaB, r + jX, Er + jEi, Jr + jJi";

// Where the worked example's walk-through stands: the step on show, each
// with a frame of its own, and the lines of the example circuit's
// description that the steps print.
class ExampleWalkThrough {
 public:
  static constexpr int kLastStep = 22;

  // Fills ExampleLines; filling them again changes nothing.
  void LoadExampleLines();

  // Back to the whole circuit, step 0.
  void Restart() { ExampleStep = 0; }
  bool AtLastStep() const { return ExampleStep >= kLastStep; }
  // One step on (never past the last).
  void Next();

  // The description line that the step on show prints (UTF-8); empty for
  // none.
  const std::string& StepLine() const;
  // Whether the step on show types out kBranchListTitle and
  // kBranchFieldNames, after its own line.
  bool TypesFieldNames() const;

  // The step on show, 0 to 22.
  int ExampleStep = 0;
  // The example's lines, each printed at the step of its index.
  std::array<std::string, kLastStep + 3> ExampleLines;
};

}  // namespace volterna
