/*
 * Guards that make writes fail for a test and undo that on destruction. FileSizeLimit lowers the
 * soft RLIMIT_FSIZE and ignores SIGXFSZ. ReadOnlyFolder mounts a folder read-only onto itself for
 * root, or removes its write permission otherwise.
 */
#include "support/write_limits.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

namespace volterna::testing {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &before_);
  // Past the limit the kernel sends SIGXFSZ, which would end the process;
  // ignored, the write fails instead. Both are inherited by a started
  // program.
  signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = before_;
  // Only the soft limit changes; the hard limit stays as before.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signal_before_);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder)
    : folder_(folder), path_(QFile::encodeName(folder)) {
  if (geteuid() == 0) {
    mounted_ = mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0;
    if (mounted_) {
      // A bind mount takes MS_RDONLY only through this second, remount call.
      mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    }
  } else {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) {
    umount2(path_.constData(), MNT_DETACH);
  } else {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

bool ReadOnlyFolder::Holds() const {
  QFile probe(QDir(folder_).filePath(QStringLiteral(".probe")));
  // A probe that opens is deleted at once, so checking leaves nothing behind.
  if (!probe.open(QIODevice::WriteOnly)) return true;
  probe.remove();
  return false;
}

}  // namespace volterna::testing
