/*
 * Converts Qt text to UTF-8 for the std::string overloads.
 */
#include "cli/terminal.h"

namespace volterna {

void Write(std::FILE* stream, const QString& text) { Write(stream, text.toStdString()); }

void Tell(const QString& message) { Tell(message.toStdString()); }

}  // namespace volterna
