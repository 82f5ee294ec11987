#pragma once

#include <string>
#include <string_view>

namespace volterna {

// A UTF-8 text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

// A number as JSON writes it: the shortest text that reads back the same
// double; null for one that is not finite.
std::string JsonNumber(double value);

}  // namespace volterna
