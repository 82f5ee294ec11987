#include "files/windows1252_file_store.h"

#include <QIODevice>
#include <QString>

#include "files/replacing_file.h"
#include "files/windows1252_codec.h"
#include "files/windows1252_files.h"

namespace volterna {
namespace {

// Gathers the report in UTF-8 and encodes it once, at Commit: one conversion
// for the whole file instead of one per printed item. The old results stay
// until the new ones are completely written, then a rename replaces them in
// one step. Unlike a circuit save, nothing is forced to the disk: results are
// made again by every calculation, and a sync would cost more than the whole
// calculation.
class Windows1252ResultsFile : public ResultsFile {
 public:
  explicit Windows1252ResultsFile(const QString& path) : file_(path) {}

  // The new file is created here, so that a folder that cannot take it is
  // known before anything is reported.
  bool Open() { return file_.Open().isEmpty(); }

  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int /*toColumn*/) override { text_.append(count, ' '); }
  void EndLine() override { text_.append("\r\n"); }

  bool Commit() override {
    const QByteArray bytes = ToWindows1252(QString::fromUtf8(text_.data(), text_.size()));
    if (file_.Device().write(bytes) != bytes.size()) return false;
    return file_.Commit(false).isEmpty();
  }

 private:
  ReplacingFile file_;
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
