#pragma once

#include <QString>
#include <cstdio>

namespace volterna {

// Writes `text` to `stream` in UTF-8.
void Write(std::FILE* stream, const QString& text);

// Text for a terminal: every line break, CR LF or a lone CR, a line feed.
QString TerminalLines(QString text);

// A message on standard error, its line breaks as line feeds and one more
// at its end, after all that was written to standard output.
void Tell(const QString& message);

}  // namespace volterna
