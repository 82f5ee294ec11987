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
  // A circuit of n nodes has from n to 2n - 1 branches (at most
  // kMaxBranches): a loop at least, every node on two branches, and no more
  // than a teacher sets. A range given narrows that for each circuit
  // (BranchRangeFor); it must leave a count for every node count asked
  // for.
  std::optional<CountRange> branches;
  CircuitKind kind = CircuitKind::DC;
};

// The bounds that every potential but the reference's keeps, in magnitude,
// so that its value reads well in two decimals.
inline constexpr double kSmallestPotential = 0.1;
inline constexpr double kLargestPotential = 1000;

// Branches that join the same two nodes side by side, at most.
inline constexpr int kMostParallelBranches = 3;

// How many circuits are drawn for one exercise before the sheet is given up.
inline constexpr int kDrawsPerExercise = 1000;

// One exercise: its circuit file's text and that circuit solved.
struct Exercise {
  std::string text;
  SolvedCircuit solved;
};

// The branch counts of a circuit of `nodes` nodes: from n to 2n - 1 (at
// most kMaxBranches), within the range `settings` give; empty (low above
// high) where they do not meet.
CountRange BranchRangeFor(int nodes, const ExerciseSettings& settings);

// A circuit drawn from `random` as `settings` ask, with one solution within
// the bounds, as a teacher would set it: every node joined to the reference
// node through a tree of branches with few enough ends, a further branch at
// each end (two ends joined to each other where they can be), so that every
// node is on two branches at least, then further branches between pairs of
// nodes that hold fewer than kMostParallelBranches; every branch with R > 0
// (in AC also X != 0), EMFs and current sources in a few branches, one
// source at least. Each draw is read back as a file is read and solved as a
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
