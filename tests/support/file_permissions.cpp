/*
 * Makes permission checks take effect for tests run as root. On Linux, root loses the capabilities
 * that override file read, write and search permissions, in both its effective and permitted sets.
 * A read-only temporary folder is then probed for refusing a new file, and EnforceFilePermissions
 * returns that outcome so callers can tell whether permission cases can be tested.
 */
#include "support/file_permissions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace volterna::testing {
namespace {

void DropPermissionOverrides() {
#if defined(__linux__)
  // Other users are left as they are; the probe alone then decides.
  if (geteuid() != 0) return;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) return;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
    // Permitted too: access(), which QFileInfo::isWritable() asks, judges
    // root by its permitted capabilities.
    data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    data[CAP_TO_INDEX(capability)].permitted &= ~CAP_TO_MASK(capability);
  }
  // The result is not checked here; the probe that follows shows whether the folder's permissions
  // now apply.
  syscall(SYS_capset, &header, data);
#endif
}

bool ReadOnlyFolderRefusesFiles() {
  QTemporaryDir folder;
  if (!folder.isValid()) return false;
  // Owner read and search only, with no write.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(QDir(folder.path()).filePath("probe"));
  const bool created = probe.open(QIODevice::WriteOnly);
  probe.close();
  // Write is restored so that the temporary folder and any probe file can be removed when it goes
  // out of scope.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return !created;
}

}  // namespace

bool EnforceFilePermissions() {
  DropPermissionOverrides();
  return ReadOnlyFolderRefusesFiles();
}

}  // namespace volterna::testing
