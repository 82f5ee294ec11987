#pragma once

#include <string>
#include <string_view>

namespace volterna {

// Bytes in Windows-1252 as UTF-8 text. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters
// of the same number.
std::string FromWindows1252(std::string_view bytes);

// UTF-8 text in Windows-1252; a character the code page lacks is written
// as "?". The text is taken as it is: composing letters and plain minus
// signs are the saving side's business.
std::string ToWindows1252(std::string_view utf8);

}  // namespace volterna
