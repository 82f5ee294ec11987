#pragma once

#include <sys/stat.h>
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

namespace volterna::testing {

// What may stand at a name the program writes, other than a file or
// nothing: a symbolic link, which the program replaces by its new file,
// leaving what the link points to as it was; or an entry that is no file,
// which the program refuses to write over.
enum class EntryKind { LinkToFile, LinkToNothing, LinkToFifo, LinkToNullDevice, Fifo, Folder };

// Every kind, for the rows of a table of cases.
const QList<EntryKind>& EntryKinds();
// The kind in a few words, for a row's name.
QString NameOf(EntryKind kind);

// An entry of one kind placed at a name, and what became of it. Nothing is
// ever opened that could keep a test waiting (a FIFO) or reach a device.
class EntryAtName {
 public:
  // Places the entry at `path`; what a link points to is made in `aside`, a
  // folder the program is not asked to write in. The null device linked to
  // is a node of its own there where this process may make one (as root),
  // so that a program that wrongly replaced it would spoil no other.
  EntryAtName(EntryKind kind, const QString& path, const QString& aside);

  bool Placed() const { return placed_; }
  // Whether the program is to replace the entry (a link) or to refuse it.
  bool Replaceable() const;
  // The reason the program gives for refusing it; empty for a link.
  QString Refusal() const;
  // Whether the name now holds a regular file of its own.
  bool NowARegularFile() const;
  // Whether what the link points to, or the refused entry itself, is as it
  // was: the same kind, permissions and device, a file with the same bytes,
  // a folder still empty, a missing file still missing.
  bool Untouched() const;

 private:
  EntryKind kind_;
  QString path_;
  QString watched_;  // the link's target, or the entry itself
  struct stat before_ {};
  QByteArray bytes_;  // of a file linked to
  bool placed_ = false;
};

}  // namespace volterna::testing

Q_DECLARE_METATYPE(volterna::testing::EntryKind)
