#pragma once

#include <string>
#include <string_view>

namespace volterna {

// The input field's text as designed, which the window's field holds until
// it starts and its help and the page show: the instructions, the skeleton
// of a circuit file and a closing hint; UTF-8, each line ended by "\n".
std::string_view FieldDesignText();

// The text the field starts with: the design text's skeleton of a circuit
// file, from its first line ("numëri i nyjeve:") to the closing hint.
std::string FieldStartText();

}  // namespace volterna
