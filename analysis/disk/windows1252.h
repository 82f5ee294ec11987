#pragma once

#include <string>
#include <string_view>

namespace volterna {

// Circuit and results files are single-byte Windows-1252 text on disk; the
// program holds text as Unicode.

// The character that `byte` stands for. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters
// of the same number, so that every byte reads back as it was.
char32_t Windows1252Character(unsigned char byte);

// Whether the code page holds `character`. U+FEFF (a zero-width no-break
// space, or a byte order mark pasted with a text) counts as held: it is
// written as nothing, like the byte order mark it usually is.
bool HeldByWindows1252(char32_t character);

// Appends what the code page writes for `character` to `bytes`: its byte,
// nothing for U+FEFF, and "?" for a character the code page lacks.
void AppendWindows1252(std::string& bytes, char32_t character);

// Bytes in Windows-1252 as UTF-8 text.
std::string FromWindows1252(std::string_view bytes);

// UTF-8 text in Windows-1252, as AppendWindows1252 writes each character; a
// byte that starts no well-formed character is one character the code page
// lacks. The text is taken as it is: composing letters and plain minus signs
// are the saving side's business.
std::string ToWindows1252(std::string_view utf8);

}  // namespace volterna
