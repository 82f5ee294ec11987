#pragma once

#include <string>
#include <string_view>

namespace volterna {

// The fields of both windows count their text in UTF-16 units; the core
// reads UTF-8.

// UTF-16 text as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8Of(std::u16string_view text);

// Well-formed UTF-8 text as UTF-16.
std::u16string Utf16Of(std::string_view utf8);

}  // namespace volterna
