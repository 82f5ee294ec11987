/*
 * Fills a combo box with "/" first, then each mounted volume worth listing. A volume is skipped
 * when it is invalid, not ready, already listed, a pseudo file system, under a system folder, or
 * not a folder; each entry keeps its root path as item data. SetDrive shows the entry with the
 * longest root that holds a path. Refresh reads the volumes again and keeps the shown one.
 * chosen_root_ follows the shown root, so Changed is emitted only when the user activates a
 * different one.
 */
#include "widgets/drive_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace volterna {
namespace {

// Kernel and memory file systems: nowhere a user keeps circuit files.
bool IsPseudoFileSystem(const QByteArray& type) {
  // Matched exactly against the mount's file system type name; any type not in the set counts as
  // real storage.
  static const QSet<QByteArray> kPseudo = {
      "autofs",      "binfmt_misc",    "bpf",    "cgroup",     "cgroup2",
      "configfs",    "debugfs",        "devpts", "devtmpfs",   "efivarfs",
      "fusectl",     "hugetlbfs",      "mqueue", "nsfs",       "overlay",
      "proc",        "pstore",         "ramfs",  "rpc_pipefs", "securityfs",
      "squashfs",    "sysfs",          "tmpfs",  "tracefs",    "fuse.snapfuse",
      "fuse.portal", "fuse.gvfsd-fuse"};
  return kPseudo.contains(type);
}

bool IsUnderSystemFolder(const QString& root) {
  for (const char* system : {"/proc", "/sys", "/dev"}) {
    const QString folder = QString::fromLatin1(system);
    // The prefix includes "/", so "/dev/shm" counts as under "/dev" but "/devices" does not.
    if (root == folder || root.startsWith(folder + QLatin1Char('/'))) return true;
  }
  return false;
}

QString EntryText(const QStorageInfo& volume) {
  const QString name = volume.name();
  // A volume with label L mounted at /mnt shows as "/mnt [L]"; one without a label shows only its
  // path.
  if (name.isEmpty()) return volume.rootPath();
  return volume.rootPath() + QStringLiteral(" [") + name + QLatin1Char(']');
}

}  // namespace

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
  Refresh();
  connect(this, &QComboBox::activated, this, &DriveListBox::OnActivated);
}

QString DriveListBox::Drive() const { return currentData().toString(); }

void DriveListBox::SetDrive(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  int best = -1;
  qsizetype best_length = -1;
  for (int i = 0; i < count(); ++i) {
    const QString root = itemData(i).toString();
    const bool holds =
        absolute == root ||
        absolute.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
    // The longest holding root wins: for "/home/u/x" with "/" and "/home" listed, "/home" is
    // shown.
    if (holds && root.size() > best_length) {
      best = i;
      best_length = root.size();
    }
  }
  // No entry holds the path, so the selection stays as it was.
  if (best < 0) return;
  setCurrentIndex(best);
  // Kept in step, so a later activation of this same entry emits nothing.
  chosen_root_ = Drive();
}

void DriveListBox::Refresh() {
  // The shown root is taken before clearing so it can be selected again.
  const QString shown = Drive();
  clear();
  // "/" comes first even where it is no mount point of its own (in a
  // chroot, say), and then the storage knows nothing about it.
  const QStorageInfo root = QStorageInfo::root();
  const QString rootPath = QDir::rootPath();
  // The root's data is QDir::rootPath(), and the findData check below then skips a volume mounted
  // there, so "/" is listed once.
  addItem(root.isValid() ? EntryText(root) : rootPath, rootPath);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString path = volume.rootPath();
    if (!volume.isValid() || !volume.isReady() || findData(path) >= 0 ||
        IsPseudoFileSystem(volume.fileSystemType()) || IsUnderSystemFolder(path) ||
        !QFileInfo(path).isDir()) {
      continue;
    }
    addItem(EntryText(volume), path);
  }
  const int kept = findData(shown);
  // When the shown volume is gone, the root entry is shown.
  setCurrentIndex(kept >= 0 ? kept : 0);
  chosen_root_ = Drive();
}

void DriveListBox::OnActivated(int index) {
  const QString picked = itemData(index).toString();
  // Activating the entry already chosen emits nothing.
  if (picked == chosen_root_) return;
  chosen_root_ = picked;
  emit Changed();
}

}  // namespace volterna
