/*
 * Gathers a results file's text in memory. At Commit it encodes the text once and hands it to a
 * ReplacingFile, which puts it in place of the old file.
 */
#include "disk/replacing_results_file.h"

#include "disk/replacing_file.h"

namespace volterna {
namespace {

class ReplacingResultsFile : public ResultsFile {
 public:
  ReplacingResultsFile(const std::string& path, ResultsEncoding encode)
      : file_(path), encode_(encode) {}

  bool Open() { return !file_.Open(); }

  void WriteText(std::string_view text) override { text_.append(text); }
  void WriteBlanks(int count, int /*toColumn*/) override {
    text_.append(static_cast<std::size_t>(count), ' ');
  }
  void EndLine() override { text_.append("\r\n"); }

  // True only when both the write and the rename succeed. A failed write skips Commit, and the
  // ReplacingFile's destructor then removes the new file.
  bool Commit() override { return !file_.Write(encode_(text_)) && !file_.Commit(false); }

 private:
  ReplacingFile file_;
  ResultsEncoding encode_;
  std::string text_;
};

}  // namespace

std::unique_ptr<ResultsFile> CreateReplacingResultsFile(const std::string& path,
                                                        ResultsEncoding encode) {
  auto file = std::make_unique<ReplacingResultsFile>(path, encode);
  if (!file->Open()) return nullptr;
  return file;
}

}  // namespace volterna
