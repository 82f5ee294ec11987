#pragma once

#include <sys/resource.h>
#include <QByteArray>
#include <QString>

namespace volterna::testing {

// While the object lives, no file that this process or a program it starts
// writes may grow beyond `bytes`: a write past that point fails, as on a
// disk that has just filled up (with "File too large"), instead of ending
// the process. Needs no privilege.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signal_before_)(int) = nullptr;
};

// `folder` takes no new file while the object lives, for this process and
// the programs it starts: for root, whom permissions do not stop, it is
// mounted read-only onto itself; for anyone else its permissions forbid
// writing.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether a file could not be created there now.
  bool Holds() const;

 private:
  QString folder_;
  QByteArray path_;
  bool mounted_ = false;
};

}  // namespace volterna::testing
