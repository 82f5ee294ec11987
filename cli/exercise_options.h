#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

#include "exercise/exercise_circuit.h"

namespace volterna {

// `--exercises N`, with `--nodes A-B`, `--branches C-D`, `--dc` or `--ac`,
// `--seed S` and `--replace`: an exercise sheet of N circuits written into
// a folder.
QCommandLineOption ExercisesOption();
QCommandLineOption NodesOption();
QCommandLineOption BranchesOption();
QCommandLineOption DcOption();
QCommandLineOption AcOption();
QCommandLineOption SeedOption();
QCommandLineOption ReplaceOption();

// The exercise options as the command line gives them, not yet checked.
struct ExerciseArguments {
  QString count;
  std::optional<QString> nodes;
  std::optional<QString> branches;
  std::optional<QString> seed;
  bool dc = false;
  bool ac = false;
  bool replace = false;
};

// A sheet to write: how many exercises, of which circuits, from which seed
// (nothing: one of the machine's own).
struct ExerciseOrder {
  int count = 0;
  ExerciseSettings settings;
  std::optional<std::uint64_t> seed;
  // Said before the sheet is written when the range of branches given is
  // narrowed for some circuits by their node counts; empty when not.
  QString narrowed;
  // Whether an earlier sheet in the folder is removed first, rather than
  // refused.
  bool replace = false;
};

// The order that the arguments give, or what is wrong with them, in a
// sentence.
std::variant<ExerciseOrder, QString> ReadExerciseArguments(const ExerciseArguments& arguments);

}  // namespace volterna
