#include "web_core/disk_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "web_core/windows1252.h"

namespace volterna {
namespace {

// Written beside its path under another name and renamed over it at
// Commit, so that the old results stay until the new ones are whole. The
// temporary file is made at once: a folder that cannot take it is known
// before anything is reported.
class DiskResultsFile : public ResultsFile {
 public:
  explicit DiskResultsFile(std::string path)
      : path_(std::move(path)), temporary_(path_ + ".volterna-tmp"),
        file_(temporary_, std::ios::binary | std::ios::trunc) {}
  ~DiskResultsFile() override {
    if (!committed_) std::remove(temporary_.c_str());
  }

  bool IsOpen() const { return file_.is_open(); }
  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int) override { text_.append(static_cast<std::size_t>(count), ' '); }
  void EndLine() override { text_.append("\r\n"); }

  bool Commit() override {
    const std::string bytes = ToWindows1252(text_);
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file_.close();
    if (!file_) return false;
    committed_ = std::rename(temporary_.c_str(), path_.c_str()) == 0;
    return committed_;
  }

 private:
  std::string path_;
  std::string temporary_;
  std::ofstream file_;
  std::string text_;
  bool committed_ = false;
};

}  // namespace

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> DiskFiles::ReadText(const std::string& path) {
  const std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return FromWindows1252(*bytes);
}

std::unique_ptr<ResultsFile> DiskFiles::CreateResults(const std::string& path) {
  auto file = std::make_unique<DiskResultsFile>(path);
  if (!file->IsOpen()) return nullptr;
  return file;
}

}  // namespace volterna
