#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace volterna {

// UTF-8 text percent-encoded as JavaScript's encodeURIComponent does: letters,
// digits and - _ . ! ~ * ' ( ) stay, every other byte becomes "%XX"
// (upper-case hexadecimal).
std::string PercentEncoded(std::string_view text);

// The bytes `text` stands for, each "%XX" read as the byte it names, or
// nothing when a "%" is not followed by two hexadecimal digits.
std::optional<std::string> PercentDecoded(std::string_view text);

}  // namespace volterna
