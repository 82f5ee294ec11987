/*
 * Holds the folder of a file open as an O_PATH descriptor for the object's lifetime and names
 * files in it through /proc/self/fd, past later mounts.
 */
#include "tools/held_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace volterna {

HeldFolder::HeldFolder(const QString& file)
    : descriptor_(::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                         O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

HeldFolder::~HeldFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

QString HeldFolder::PathTo(const QString& name) const {
  return QStringLiteral("/proc/self/fd/%1/%2").arg(descriptor_).arg(name);
}

}  // namespace volterna
