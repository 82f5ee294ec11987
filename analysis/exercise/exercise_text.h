#pragma once

#include <string>
#include <vector>

namespace volterna {

// A value of an exercise in tenths, so that it is written exactly, as a
// whole number or with one decimal: 125 is "12.5", 40 is "4".
using Tenths = int;

// A branch of an exercise as drawn, its values in tenths.
struct ExerciseBranch {
  int a = 0;
  int b = 0;
  Tenths r = 0;
  Tenths x = 0;
  Tenths er = 0;
  Tenths ei = 0;
  Tenths jr = 0;
  Tenths ji = 0;
};

// "12.5", "4", "-0.5".
std::string TenthsText(Tenths value);

// A complex field as a user types it: "15 + j3", "5 - j2.5", "20", "j4",
// "-j4", "0".
std::string ComplexText(Tenths re, Tenths im);

// The circuit file of `nodes` nodes and `branches`: the label lines as the
// window's empty circuit has them, the counts, and a line "A, B, R+jX,
// Er+jEi, Jr+jJi" for every branch, each line ended by CR LF as a saved file
// has it.
std::string ExerciseText(int nodes, const std::vector<ExerciseBranch>& branches);

}  // namespace volterna
