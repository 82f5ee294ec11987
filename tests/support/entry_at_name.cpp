/*
 * Places, at a given path, each kind of non-file entry the tests try the program against, then
 * inspects it later without opening anything that could block. The constructor makes the watched
 * entry (a file with known bytes, a missing name, a FIFO, a null device node, or the entry itself
 * at the path), links the path to it for link kinds, and records its lstat. Untouched compares the
 * later state with that record, while NowARegularFile checks what now stands at the path.
 */
#include "support/entry_at_name.h"

#include <sys/sysmacros.h>
#include <sys/types.h>
#include <QDir>
#include <QFile>

#include "support/qt_files.h"

namespace volterna::testing {
namespace {

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The entry itself, a link not followed; false when there is none.
bool EntryStatus(const QString& path, struct stat& status) {
  // Any lstat failure, not only a missing entry, reads as false.
  return ::lstat(Native(path).constData(), &status) == 0;
}

// A node of the null device (major 1, minor 3 on Linux) in `aside`, or the
// system's own where this process may not make one: then it may not
// replace the system's either.
QString NullDevice(const QString& aside) {
  const QString own = QDir(aside).filePath(QStringLiteral("null"));
  // Mode 0666 and device 1,3 are given to the node, so either path yields a device number that
  // Untouched can compare against the recorded one.
  if (::mknod(Native(own).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return own;
  return QStringLiteral("/dev/null");
}

}  // namespace

const QList<EntryKind>& EntryKinds() {
  static const QList<EntryKind> kinds = {EntryKind::LinkToFile, EntryKind::LinkToNothing,
                                         EntryKind::LinkToFifo, EntryKind::LinkToNullDevice,
                                         EntryKind::Fifo,       EntryKind::Folder};
  return kinds;
}

QString NameOf(EntryKind kind) {
  switch (kind) {
    case EntryKind::LinkToFile:
      return QStringLiteral("link to a file");
    case EntryKind::LinkToNothing:
      return QStringLiteral("link to a missing file");
    case EntryKind::LinkToFifo:
      return QStringLiteral("link to a FIFO");
    case EntryKind::LinkToNullDevice:
      return QStringLiteral("link to the null device");
    case EntryKind::Fifo:
      return QStringLiteral("FIFO");
    case EntryKind::Folder:
      return QStringLiteral("folder");
  }
  // Reached only for a value outside the listed kinds.
  return {};
}

EntryAtName::EntryAtName(EntryKind kind, const QString& path, const QString& aside)
    : kind_(kind), path_(path) {
  switch (kind) {
    case EntryKind::LinkToFile:
      watched_ = QDir(aside).filePath(QStringLiteral("other.txt"));
      bytes_ = "another file's own bytes\r\n";
      placed_ = WriteBytes(watched_, bytes_);
      break;
    case EntryKind::LinkToNothing:
      watched_ = QDir(aside).filePath(QStringLiteral("missing.txt"));
      // Returns before the shared tail: that tail would link a second time and record the status
      // of a target that must not exist.
      placed_ = QFile::link(watched_, path);
      return;
    case EntryKind::LinkToFifo:
      watched_ = QDir(aside).filePath(QStringLiteral("fifo"));
      placed_ = ::mkfifo(Native(watched_).constData(), 0600) == 0;
      break;
    case EntryKind::LinkToNullDevice:
      watched_ = NullDevice(aside);
      // Set true unconditionally; the status recorded below decides whether the node is really
      // there.
      placed_ = true;
      break;
    case EntryKind::Fifo:
      watched_ = path;
      placed_ = ::mkfifo(Native(path).constData(), 0600) == 0;
      break;
    case EntryKind::Folder:
      watched_ = path;
      placed_ = QDir().mkdir(path);
      break;
  }
  // Link kinds get the path linked to the watched entry only if that entry was made. Fifo and
  // Folder entries stand at the path themselves.
  if (Replaceable()) placed_ = placed_ && QFile::link(watched_, path);
  // The recorded status is the watched entry's own, taken after linking, so a later replacement of
  // it shows as a new inode.
  placed_ = placed_ && EntryStatus(watched_, before_);
}

bool EntryAtName::Replaceable() const {
  return kind_ != EntryKind::Fifo && kind_ != EntryKind::Folder;
}

QString EntryAtName::Refusal() const {
  switch (kind_) {
    case EntryKind::Fifo:
      return QString::fromUtf8("Në këtë emër është një kanal FIFO, jo një skedar");
    case EntryKind::Folder:
      return QString::fromUtf8("Në këtë emër është një dosje, jo një skedar");
    default:
      return {};
  }
}

bool EntryAtName::NowARegularFile() const {
  struct stat now {};
  return EntryStatus(path_, now) && S_ISREG(now.st_mode);
}

bool EntryAtName::Untouched() const {
  struct stat now {};
  // A missing watched entry counts as untouched only for LinkToNothing, whose target must stay
  // missing. For that kind, an existing target means something was created there.
  if (!EntryStatus(watched_, now)) return kind_ == EntryKind::LinkToNothing;
  if (kind_ == EntryKind::LinkToNothing) return false;
  // Same type and permission bits, inode, filesystem and device number. A replaced entry shows a
  // new inode, and a chmod shows in st_mode.
  const bool same = now.st_mode == before_.st_mode && now.st_ino == before_.st_ino &&
                    now.st_dev == before_.st_dev && now.st_rdev == before_.st_rdev;
  if (!same) return false;
  // Files also keep their bytes and folders stay empty, hidden entries included. FIFOs and devices
  // are judged by status alone and never opened.
  if (S_ISREG(now.st_mode)) return ReadBytes(watched_) == bytes_;
  if (S_ISDIR(now.st_mode)) {
    return QDir(watched_)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .isEmpty();
  }
  return true;
}

}  // namespace volterna::testing
