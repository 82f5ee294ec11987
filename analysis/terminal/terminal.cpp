#include "terminal/terminal.h"

namespace volterna {

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

std::string TerminalLines(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      lines += text[i];
      continue;
    }
    lines += '\n';
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return lines;
}

void Tell(std::string_view message) {
  // What was written to standard output comes first in a shared terminal.
  std::fflush(stdout);
  Write(stderr, TerminalLines(message) + '\n');
  std::fflush(stderr);
}

int StatusAfterStandardOutput(int status) {
  // A failed write leaves the stream's error mark however often it was
  // flushed since.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  Tell("Dalja standarde nuk mund të shkruhet.");
  return status == 0 ? 1 : status;
}

}  // namespace volterna
