#pragma once

#include <QString>
#include <array>

namespace volterna {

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

  // The description line that the step on show prints; empty for none.
  const QString& StepLine() const;
  // Whether the step on show types out the two lines that name the branch
  // fields, after its own line.
  bool TypesFieldNames() const;

  // The step on show, 0 to 22.
  int ExampleStep = 0;
  // The example's lines, each printed at the step of its index.
  std::array<QString, kLastStep + 3> ExampleLines;
};

}  // namespace volterna
