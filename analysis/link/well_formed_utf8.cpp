#include "link/well_formed_utf8.h"

#include <cstddef>

namespace volterna {
namespace {

struct Range {
  unsigned char low;
  unsigned char high;
};

// How many continuation bytes follow `lead`, and the range its first one
// must fall in; nothing (-1) for a byte that leads no character.
int ContinuationsAfter(unsigned char lead, Range& first) {
  first = {0x80, 0xBF};
  if (lead < 0x80) return 0;
  if (lead < 0xC2) return -1;
  if (lead < 0xE0) return 1;
  if (lead < 0xF0) {
    if (lead == 0xE0) first = {0xA0, 0xBF};
    if (lead == 0xED) first = {0x80, 0x9F};
    return 2;
  }
  if (lead < 0xF5) {
    if (lead == 0xF0) first = {0x90, 0xBF};
    if (lead == 0xF4) first = {0x80, 0x8F};
    return 3;
  }
  return -1;
}

}  // namespace

bool IsWellFormedUtf8(std::string_view bytes) {
  std::size_t p = 0;
  while (p < bytes.size()) {
    Range range{};
    const int continuations = ContinuationsAfter(static_cast<unsigned char>(bytes[p]), range);
    if (continuations < 0) return false;
    const auto length = static_cast<std::size_t>(continuations) + 1;
    if (bytes.size() - p < length) return false;
    for (int i = 1; i <= continuations; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[p + static_cast<std::size_t>(i)]);
      if (byte < range.low || byte > range.high) return false;
      range = {0x80, 0xBF};
    }
    p += length;
  }
  return true;
}

}  // namespace volterna
