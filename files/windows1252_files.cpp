#include "windows1252_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "windows1252_codec.h"

namespace volterna {
namespace {

// A link whose target is missing would be written through, creating a file
// wherever the link points.
bool IsDanglingLink(const QString& path) {
  const QFileInfo entry(path);
  return entry.isSymLink() && !entry.exists();
}

}  // namespace

std::optional<QString> ReadWindows1252Text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return FromWindows1252(bytes);
}

bool WriteWindows1252Text(const QString& path, const QString& text) {
  if (IsDanglingLink(path)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = ToWindows1252(text);
  // The flush is checked here: commit() would replace the old file even
  // when the buffered bytes found no room on the disk.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace volterna
