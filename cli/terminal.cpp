#include "cli/terminal.h"

namespace volterna {

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

QString TerminalLines(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void Tell(const QString& message) {
  // What was written to standard output comes first in a shared terminal.
  std::fflush(stdout);
  Write(stderr, TerminalLines(message) + QLatin1Char('\n'));
  std::fflush(stderr);
}

}  // namespace volterna
