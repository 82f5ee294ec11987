/*
 * Mounts a 64 KiB tmpfs on a folder for the object's lifetime, only when the effective user id is
 * 0, and lets a test fill it to the last byte.
 */
#include "support/small_file_system.h"

#include <sys/mount.h>
#include <unistd.h>

#include <QFile>

namespace volterna::testing {

SmallFileSystem::SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
  mounted_ = geteuid() == 0 && mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") == 0;
}

SmallFileSystem::~SmallFileSystem() {
  if (mounted_) umount2(folder_.constData(), MNT_DETACH);
}

bool SmallFileSystem::Fill(const QString& path) const {
  QFile filler(path);
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  // Unbuffered writes fail at once when space runs out; halving the chunk from 4096 down to 1
  // fills the last few bytes.
  for (qint64 chunk = 4096; chunk > 0; chunk /= 2) {
    while (filler.write(QByteArray(chunk, 'x')) == chunk) {
    }
  }
  QFile probe(path + ".probe");
  if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const bool full = probe.write("x", 1) == -1;
  probe.remove();
  return full;
}

}  // namespace volterna::testing
