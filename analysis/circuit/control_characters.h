// Control characters made visible: a text quoted from a circuit file or a
// file's name is shown with each control character as \xHH, so that it can
// neither move nor recolour a terminal, break a FILE:LINE:COLUMN line, nor
// end a screen reader's text at a NUL.
#pragma once

#include <string>
#include <string_view>

namespace volterna {

// The UTF-8 text with every character below U+0020 but the tab, U+007F and
// U+0080 to U+009F written as a backslash, "x" and two uppercase hex digits.
std::string WithControlCharactersShown(std::string_view utf8);

}  // namespace volterna
