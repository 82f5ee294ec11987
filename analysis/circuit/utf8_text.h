#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace volterna {

// Appends `character` to `utf8` in UTF-8.
void AppendUtf8(std::string& utf8, char32_t character);

// The character that starts at byte `p` of `utf8`, and how many bytes it
// takes. A byte that starts no well-formed character (a stray continuation
// byte, or a sequence the text's end cuts short) stands for U+FFFD on its
// own, so that every byte is passed.
std::pair<char32_t, std::size_t> NextUtf8Character(std::string_view utf8, std::size_t p);

}  // namespace volterna
