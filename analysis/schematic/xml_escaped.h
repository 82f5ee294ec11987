#pragma once

#include <string>
#include <string_view>

namespace volterna {

// Text (UTF-8) as XML character data, or as an attribute's value when
// `inAttribute`: the markup characters < > & " as entities; tab, line feed
// and carriage return as character references in an attribute, as they are
// in character data; the characters XML 1.0 cannot carry (the other control
// characters, U+FFFE, U+FFFF) left out; and each byte that is not part of a
// well-formed UTF-8 sequence as U+FFFD.
std::string XmlEscaped(std::string_view text, bool inAttribute);

}  // namespace volterna
