#pragma once

#include <QByteArray>
#include <QString>

namespace volterna::testing {

// A real file system of 64 KiB mounted on `folder` while the object lives,
// when the process may mount one (as root, which the continuous integration
// is); otherwise nothing is mounted.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(const QString& folder);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Mounted() const { return mounted_; }

  // Writes a file of that name until no byte more fits; whether the disk is
  // then full.
  bool Fill(const QString& path) const;

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace volterna::testing
