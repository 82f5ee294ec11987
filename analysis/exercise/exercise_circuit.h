#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "circuit/circuit.h"
#include "exercise/seeded_random.h"
#include "solve/solved_circuit.h"

namespace volterna {

// Whole numbers from `low` to `high`, both included.
struct CountRange {
  int low = 0;
  int high = 0;
};

// What circuits an exercise sheet asks for.
struct ExerciseSettings {
  CountRange nodes{3, 5};
  // Nothing: for a circuit of n nodes, from n to 2n branches (at most
  // kMaxBranches). A range given starts at n - 1 or above for the most
  // nodes asked for, so that every node can be joined.
  std::optional<CountRange> branches;
  CircuitKind kind = CircuitKind::DC;
};

// The bounds that every potential but the reference's keeps, in magnitude,
// so that its value reads well in two decimals.
inline constexpr double kSmallestPotential = 0.1;
inline constexpr double kLargestPotential = 1000;

// How many circuits are drawn for one exercise before the sheet is given up.
inline constexpr int kDrawsPerExercise = 1000;

// One exercise: its circuit file's text and that circuit solved.
struct Exercise {
  std::string text;
  SolvedCircuit solved;
};

// A circuit drawn from `random` as `settings` ask, with one solution within
// the bounds: every node joined to the reference node through a tree of
// branches, then further branches between other pairs of nodes; every
// branch with R > 0 (in AC also X != 0), EMFs and current sources in a few
// branches. Each draw is read back as a file is read and solved as a
// calculation solves it, and kept only when that succeeds and every
// potential but the reference's lies within the bounds. Nothing when
// kDrawsPerExercise draws gave none.
std::optional<Exercise> DrawExercise(SeededRandom& random, const ExerciseSettings& settings);

// `count` exercises drawn one after the other from one stream seeded with
// `seed`, so that the first ones of a longer sheet are those of a shorter
// one; fewer when the next could not be drawn.
std::vector<Exercise> DrawExercises(std::uint64_t seed, int count,
                                    const ExerciseSettings& settings);

}  // namespace volterna
