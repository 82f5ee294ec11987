#pragma once

#include <QCommandLineOption>
#include <QString>
#include <optional>
#include <variant>

#include "exercise/sheet_order.h"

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

// A sheet to write: the sheet the options ask for, and whether an earlier
// sheet in the folder is removed first, rather than refused.
struct ExerciseOrder {
  SheetOrder sheet;
  bool replace = false;
};

// The order that the arguments give, or what is wrong with them, in a
// sentence.
std::variant<ExerciseOrder, QString> ReadExerciseArguments(const ExerciseArguments& arguments);

}  // namespace volterna
