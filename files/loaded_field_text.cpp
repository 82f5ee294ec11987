#include "files/loaded_field_text.h"

#include <string_view>
#include <vector>

#include "circuit/text_lines.h"
#include "files/windows1252_files.h"

namespace volterna {

QString LoadedFieldText(const QString& path) {
  const QByteArray text = ReadWindows1252Text(path).value_or(QString()).toUtf8();
  std::vector<std::string_view> lines =
      SplitLines(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  if (lines.empty()) lines.emplace_back();
  QString field;
  for (const std::string_view line : lines) {
    field += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) +
             QStringLiteral("\r\n");
  }
  return field;
}

}  // namespace volterna
