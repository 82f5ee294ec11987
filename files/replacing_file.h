#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class QIODevice;

namespace volterna {

// Every file the program writes: written whole to a new file in the same
// folder, then renamed over the name in one step, so that a file of that
// name keeps what it held until the new one is complete. A symbolic link
// at the name is replaced by the new file, what it points to never opened
// nor changed. A folder, FIFO, socket or device at the name is refused
// before anything is written, and is never opened.
class ReplacingFile {
 public:
  explicit ReplacingFile(QString path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the new file. Empty when it was created; otherwise why not.
  QString Open();
  // Where the content goes, between Open and Commit.
  QIODevice& Device() { return file_; }
  // Puts the new file in place once all of it has reached the file system
  // and, with `syncToDisk`, the disk itself. Empty when done; otherwise why
  // not, the old file left as it was.
  QString Commit(bool syncToDisk);

 private:
  QString path_;
  QString temporary_;
  QFile file_;
};

// Writes `bytes` as the whole file at `path`, forced to the disk, by
// ReplacingFile. Empty when written; otherwise why not.
QString ReplaceFile(const QString& path, const QByteArray& bytes);

}  // namespace volterna
