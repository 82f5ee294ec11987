#include "windows1252_file_store.h"

#include <QSaveFile>
#include <QString>

#include "windows1252_codec.h"
#include "windows1252_files.h"

namespace volterna {
namespace {

// Gathers the report in UTF-8 and encodes it once, at Commit: one conversion
// for the whole file instead of one per printed item.
class Windows1252ResultsFile : public ResultsFile {
 public:
  explicit Windows1252ResultsFile(const QString& path) : file_(path) {}

  // The temporary file beside the target is created here, so that a folder
  // that cannot take the file is known before anything is reported.
  bool Open() { return file_.open(QIODevice::WriteOnly); }

  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int /*toColumn*/) override { text_.append(count, ' '); }
  void EndLine() override { text_.append("\r\n"); }

  bool Commit() override {
    if (!file_.isOpen()) return false;
    const QByteArray bytes = ToWindows1252(QString::fromUtf8(text_.data(), text_.size()));
    if (file_.write(bytes) != bytes.size()) {
      file_.cancelWriting();
      return false;
    }
    return file_.commit();
  }

 private:
  QSaveFile file_;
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
