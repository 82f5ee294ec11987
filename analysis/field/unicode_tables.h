#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace volterna {

// What saving the field asks of the platform's Unicode tables, which each
// window has already (Qt's on the desktop, the browser's on the page) and
// the core does not carry.
class UnicodeTables {
 public:
  virtual ~UnicodeTables() = default;
  // Where the grapheme clusters of `text` end (a letter with its combining
  // marks, a surrogate pair), in UTF-16 units, ascending; the last is the
  // text's size.
  virtual std::vector<int> ClusterEnds(std::u16string_view text) const = 0;
  // `text` composed (Unicode NFC): a letter typed with a combining mark
  // becomes the one character the code page holds.
  virtual std::u16string Composed(std::u16string_view text) const = 0;
};

}  // namespace volterna
