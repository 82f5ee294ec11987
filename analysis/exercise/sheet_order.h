#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "exercise/exercise_circuit.h"

namespace volterna {

// What a sheet of exercises is asked for with, as typed: the command line's
// `--exercises N`, `--nodes A-B`, `--branches C-D`, `--seed S`, `--dc`,
// `--ac`, or the page's sheet form. The sentences below name the command
// line's options, the same on the page.

// The texts given, not yet checked; nothing where one was not given.
struct SheetRequest {
  std::string count;
  std::optional<std::string> nodes;
  std::optional<std::string> branches;
  std::optional<std::string> seed;
  bool dc = false;
  bool ac = false;
};

// A sheet to draw: how many exercises, of which circuits, from which seed
// (nothing: one of the machine's own).
struct SheetOrder {
  int count = 0;
  ExerciseSettings settings;
  std::optional<std::uint64_t> seed;
  // Said before the sheet is drawn when the range of branches given is
  // narrowed for some circuits by their node counts; empty when not.
  std::string narrowed;
};

inline constexpr int kMostExercises = 99;
inline constexpr int kFewestExerciseNodes = 2;

// The order the request gives, or what is wrong with it, in a sentence.
std::variant<SheetOrder, std::string> ReadSheetRequest(const SheetRequest& request);

// The line under each exercise's title on the sheet, "Fleta e ushtrimeve
// me --seed S", and under the answers and the solutions, "Zgjidhjet e
// ushtrimeve me --seed S": the seed that makes the sheet again.
std::string SheetSubtitle(std::uint64_t seed);
std::string SolutionsSubtitle(std::uint64_t seed);

// Said when exercise `number` (from 1) found no circuit within the bounds
// after kDrawsPerExercise draws.
std::string NoCircuitFoundSentence(int number);

}  // namespace volterna
