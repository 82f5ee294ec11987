#pragma once

#include <cstdint>

namespace volterna {

// A stream of pseudo-random numbers fixed by its seed alone: xoshiro256**
// started from splitmix64, with its own mapping onto ranges. The standard
// library's distributions are not used: they differ from one library to the
// next, and an exercise sheet must come out the same on every machine.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed);

  std::uint64_t Next();
  // A whole number from `low` to `high`, both included, each equally likely.
  int Between(int low, int high);
  // True once in `n` draws, on average.
  bool OneIn(int n);

 private:
  std::uint64_t state_[4];
};

}  // namespace volterna
