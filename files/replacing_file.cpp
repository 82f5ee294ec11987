#include "files/replacing_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRandomGenerator>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

namespace volterna {
namespace {

// The entry at the name itself, a link not followed; nothing when there is
// none. Looked at without opening it: an opened FIFO would wait for a writer.
std::optional<struct stat> EntryAt(const QString& path) {
  struct stat entry {};
  if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) return std::nullopt;
  return entry;
}

// Why a file cannot take the place of `entry`; empty when it can.
QString Refusal(const struct stat& entry) {
  if (S_ISDIR(entry.st_mode)) return QStringLiteral("Në këtë emër është një dosje, jo një skedar");
  if (S_ISFIFO(entry.st_mode)) {
    return QStringLiteral("Në këtë emër është një kanal FIFO, jo një skedar");
  }
  if (S_ISSOCK(entry.st_mode)) return QStringLiteral("Në këtë emër është një soket, jo një skedar");
  if (S_ISCHR(entry.st_mode) || S_ISBLK(entry.st_mode)) {
    return QStringLiteral("Në këtë emër është një pajisje, jo një skedar");
  }
  return {};
}

// A new file in the folder of `path`, created exclusively with the
// permissions a new file gets. Its name is short whatever the target's: the
// target's own name may already be as long as the file system allows. Empty
// name on failure.
QString CreateSibling(const QString& path, QFile& file) {
  const QString folder = QFileInfo(path).path();
  for (int attempt = 0; attempt < 16; ++attempt) {
    const QString name =
        folder + QStringLiteral("/.%1.tmp")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    file.setFileName(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return name;
    if (QFile::exists(name)) continue;  // a rare clash of names: try another
    return {};
  }
  return {};
}

}  // namespace

ReplacingFile::ReplacingFile(QString path) : path_(std::move(path)) {}

ReplacingFile::~ReplacingFile() {
  if (temporary_.isEmpty()) return;
  file_.close();
  QFile::remove(temporary_);
}

QString ReplacingFile::Open() {
  const std::optional<struct stat> entry = EntryAt(path_);
  if (entry) {
    const QString refusal = Refusal(*entry);
    if (!refusal.isEmpty()) return refusal;
  }
  temporary_ = CreateSibling(path_, file_);
  if (temporary_.isEmpty()) return file_.errorString();
  // A replaced file keeps its permissions; a link's target lends none.
  if (entry && S_ISREG(entry->st_mode)) file_.setPermissions(QFile::permissions(path_));
  return {};
}

QString ReplacingFile::Commit(bool syncToDisk) {
  // The flush is checked here: a disk without room for the buffered bytes
  // must not have the old file replaced.
  if (!file_.flush() || file_.error() != QFileDevice::NoError) return file_.errorString();
  if (syncToDisk && ::fsync(file_.handle()) != 0) return qt_error_string(errno);
  file_.close();
  if (file_.error() != QFileDevice::NoError) return file_.errorString();
  // POSIX rename replaces the entry at the name in one step, a link itself
  // rather than its target; QFile::rename would refuse an existing name.
  if (std::rename(QFile::encodeName(temporary_).constData(),
                  QFile::encodeName(path_).constData()) != 0) {
    return qt_error_string(errno);
  }
  temporary_.clear();
  return {};
}

QString ReplaceFile(const QString& path, const QByteArray& bytes) {
  ReplacingFile file(path);
  const QString refused = file.Open();
  if (!refused.isEmpty()) return refused;
  if (file.Device().write(bytes) != bytes.size()) return file.Device().errorString();
  return file.Commit(true);
}

}  // namespace volterna
