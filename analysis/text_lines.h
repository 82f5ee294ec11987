#pragma once

#include <string_view>
#include <vector>

namespace volterna {

// The lines of a text. CR LF, a lone CR and a lone LF each end a line; a
// last line without a line end still counts, an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Characters (UTF-8 code points) in a text.
int CharacterCount(std::string_view text);

}  // namespace volterna
