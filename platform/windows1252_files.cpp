/*
 * Reads and writes whole files as Windows-1252 text. Reading fails when the file cannot be opened
 * or read. Writing goes through QSaveFile, so the target is replaced only on commit.
 */
#include "windows1252_files.h"

#include <QFile>
#include <QSaveFile>

#include "windows1252_codec.h"

namespace volterna {

std::optional<QString> ReadWindows1252Text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return FromWindows1252(bytes);
}

bool WriteWindows1252Text(const QString& path, const QString& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = ToWindows1252(text);
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

}  // namespace volterna
