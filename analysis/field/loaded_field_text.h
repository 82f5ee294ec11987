#pragma once

#include <string>
#include <string_view>

namespace volterna {

// The input field's text for a circuit file's text (UTF-8), as loading it
// gives: each of the file's lines followed by `lineEnd`. There is always a
// first line, so an empty file gives one empty line.
std::string LoadedFieldText(std::string_view fileText, std::string_view lineEnd);

}  // namespace volterna
