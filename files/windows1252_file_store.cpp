#include "windows1252_file_store.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QString>
#include <cstdio>
#include <utility>

#include "windows1252_codec.h"
#include "windows1252_files.h"

namespace volterna {
namespace {

// A new file in the folder of `target`, created exclusively with the
// permissions a new file gets (or the target's own, when it exists). Its
// name is short whatever the target's: the target's own name may already be
// as long as the file system allows. Empty name on failure.
QString CreateSibling(const QString& target, QFile& file) {
  const QString folder = QFileInfo(target).path();
  for (int attempt = 0; attempt < 16; ++attempt) {
    const QString name =
        folder + QStringLiteral("/.%1.tmp")
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    file.setFileName(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (QFile::exists(target)) file.setPermissions(QFile::permissions(target));
      return name;
    }
    if (QFile::exists(name)) continue;  // a rare clash of names: try another
    return {};
  }
  return {};
}

// Gathers the report in UTF-8 and encodes it once, at Commit: one conversion
// for the whole file instead of one per printed item. The old results stay
// until the new ones are completely written, then a rename replaces them in
// one step. Unlike a circuit save, nothing is forced to the disk: results are
// made again by every calculation, and a sync would cost more than the whole
// calculation.
class Windows1252ResultsFile : public ResultsFile {
 public:
  explicit Windows1252ResultsFile(QString path) : path_(std::move(path)) {}
  ~Windows1252ResultsFile() override {
    if (!temporary_.isEmpty()) QFile::remove(temporary_);
  }

  // The new file is created here, so that a folder that cannot take it is
  // known before anything is reported.
  bool Open() {
    temporary_ = CreateSibling(path_, file_);
    return !temporary_.isEmpty();
  }

  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int /*toColumn*/) override { text_.append(count, ' '); }
  void EndLine() override { text_.append("\r\n"); }

  bool Commit() override {
    if (!file_.isOpen()) return false;
    const QByteArray bytes = ToWindows1252(QString::fromUtf8(text_.data(), text_.size()));
    const bool written = file_.write(bytes) == bytes.size() && file_.flush();
    file_.close();
    if (!written || file_.error() != QFileDevice::NoError) return false;
    // POSIX rename replaces an existing file atomically; QFile::rename would
    // refuse an existing target.
    if (std::rename(QFile::encodeName(temporary_).constData(),
                    QFile::encodeName(path_).constData()) != 0) {
      return false;
    }
    temporary_.clear();
    return true;
  }

 private:
  QString path_;
  QString temporary_;
  QFile file_;
  std::string text_;
};

}  // namespace

std::optional<std::string> Windows1252FileStore::ReadText(const std::string& path) {
  const std::optional<QString> text = ReadWindows1252Text(QString::fromStdString(path));
  if (!text) return std::nullopt;
  return text->toStdString();
}

std::unique_ptr<ResultsFile> Windows1252FileStore::CreateResults(const std::string& path) {
  auto file = std::make_unique<Windows1252ResultsFile>(QString::fromStdString(path));
  if (!file->Open()) return nullptr;
  return file;
}

}  // namespace volterna
