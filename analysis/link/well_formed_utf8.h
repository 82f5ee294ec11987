#pragma once

#include <string_view>

namespace volterna {

// Whether `bytes` are well-formed UTF-8 (Unicode's table 3-7): no stray or
// missing continuation byte, no overlong form, no surrogate, nothing above
// U+10FFFF.
bool IsWellFormedUtf8(std::string_view bytes);

}  // namespace volterna
