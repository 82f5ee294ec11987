#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "disk/replacing_file.h"

class QIODevice;

namespace volterna {

// Why a file was not written, in a sentence: the program's own refusal, or
// the system's reason as Qt words it.
QString WriteFailureText(const WriteFailure& failure);

// The one writer of every file (ReplacingFile) for Qt's writers, which
// write to a device.
class ReplacingFileDevice {
 public:
  explicit ReplacingFileDevice(const QString& path);

  // Creates the new file. Empty when it was created; otherwise why not.
  QString Open();
  // Where the content goes, between Open and Commit.
  QIODevice& Device() { return device_; }
  // Puts the new file in place once all of it has reached the file system
  // and, with `syncToDisk`, the disk itself. Empty when done; otherwise why
  // not, the old file left as it was.
  QString Commit(bool syncToDisk);

 private:
  ReplacingFile file_;
  QFile device_;
};

// Writes `bytes` as the whole file at `path`, forced to the disk, by
// ReplacingFile. Empty when written; otherwise why not.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace volterna
