/*
 * Reads and writes whole text files in Windows-1252: it decodes on reading, and on writing it
 * encodes, then replaces the file.
 */
#include "files/windows1252_files.h"

#include <QFile>

#include "files/replacing_file.h"
#include "files/windows1252_codec.h"

namespace volterna {

std::optional<QString> ReadWindows1252Text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  // A read error after opening counts as unreadable, so partial bytes never become text.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return FromWindows1252(bytes);
}

bool WriteWindows1252Text(const QString& path, const QString& text) {
  // ReplaceFile returns an empty reason only when the file was written.
  return ReplaceFile(path, ToWindows1252(text)).isEmpty();
}

}  // namespace volterna
