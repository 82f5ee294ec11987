#pragma once

#include <QString>
#include <cstdio>

#include "terminal/terminal.h"

namespace volterna {

// The terminal (terminal/terminal.h) for Qt's text.

// Writes `text` to `stream` in UTF-8.
void Write(std::FILE* stream, const QString& text);

// A message on standard error, as Tell of the terminal tells it.
void Tell(const QString& message);

}  // namespace volterna
