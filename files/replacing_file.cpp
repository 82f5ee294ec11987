#include "files/replacing_file.h"

#include <QtGlobal>
#include <optional>
#include <string_view>

namespace volterna {
namespace {

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString TextOf(const std::optional<WriteFailure>& failure) {
  return failure ? WriteFailureText(*failure) : QString();
}

}  // namespace

QString WriteFailureText(const WriteFailure& failure) {
  if (!failure.refusal.empty()) return QString::fromStdString(failure.refusal);
  return qt_error_string(failure.systemError);
}

ReplacingFileDevice::ReplacingFileDevice(const QString& path) : file_(NativePath(path)) {}

QString ReplacingFileDevice::Open() {
  if (const std::optional<WriteFailure> failure = file_.Open()) return WriteFailureText(*failure);
  // The device writes to the new file; the file's own writer closes it.
  if (!device_.open(file_.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    return device_.errorString();
  }
  return {};
}

QString ReplacingFileDevice::Commit(bool syncToDisk) {
  // The flush is checked here: a disk without room for the buffered bytes
  // must not have the old file replaced.
  if (!device_.flush() || device_.error() != QFileDevice::NoError) return device_.errorString();
  device_.close();
  return TextOf(file_.Commit(syncToDisk));
}

QString ReplaceFile(const QString& path, const QByteArray& bytes) {
  return TextOf(volterna::ReplaceFile(NativePath(path),
                                      std::string_view(bytes.constData(), bytes.size()), true));
}

}  // namespace volterna
