#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace volterna {

// Writes `text` to `stream` as it is (UTF-8 on a terminal).
void Write(std::FILE* stream, std::string_view text);

// Text for a terminal: every line break, CR LF or a lone CR, a line feed.
std::string TerminalLines(std::string_view text);

// A message on standard error, its line breaks as line feeds and one more
// at its end, after all that was written to standard output.
void Tell(std::string_view message);

// The program's exit status once standard output is complete: `status`, or
// 1 in place of 0 when any of standard output could not be written (a full
// disk, a closed pipe), which is told on standard error: output cut short is
// no success.
int StatusAfterStandardOutput(int status);

}  // namespace volterna
