#include "exercise/seeded_random.h"

namespace volterna {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15u;
  std::uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  // splitmix64 never gives four zeros in a row, the one state xoshiro cannot leave.
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t SeededRandom::Next() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int SeededRandom::Between(int low, int high) {
  const std::uint64_t count = static_cast<std::uint64_t>(high - low) + 1;
  // Draws at or above the last whole multiple of `count` are drawn again, so
  // that no value is favoured by the remainder.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return low + static_cast<int>(draw % count);
}

bool SeededRandom::OneIn(int n) { return Between(1, n) == 1; }

}  // namespace volterna
