/*
 * Implements the test doubles. A channel renders print calls into CR LF text while logging each
 * call, and a host records messages and the order of its calls. An in-memory file store hands out
 * results files whose text reaches the store only when committed. Flags on the store make creating
 * or committing fail on demand.
 */
#include "support/test_doubles.h"

#include <cstdlib>
#include <utility>

namespace volterna::testing {

void RecordingChannel::WriteText(std::string_view t) {
  text += t;
  calls.push_back({Call::Text, std::string(t), 0, 0});
}

void RecordingChannel::WriteBlanks(int count, int toColumn) {
  // Aborting stops the test at the first bad count, before the cast to size_t would turn it into a
  // huge number of blanks.
  if (count < 0) std::abort();
  text.append(static_cast<std::size_t>(count), ' ');
  calls.push_back({Call::Blanks, {}, count, toColumn});
}

void RecordingChannel::EndLine() {
  text += "\r\n";
  calls.push_back({Call::EndLine, {}, 0, 0});
}

std::vector<std::string> RecordingChannel::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // A last line without CR LF is still returned; text that ends in CR LF adds no empty line.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

CalculationInputs TestInputs() { return {kCircuitPath, "", "."}; }

void RecordingHost::ShowMessage(const std::string& text, MessageIcon icon) {
  messages.push_back({text, icon});
  events.push_back("message");
}

void RecordingHost::ClearPrintedText() {
  ++clears;
  // Only the window's output is cleared; messages and events keep their history.
  window.text.clear();
  window.calls.clear();
  events.push_back("clear");
}

void RecordingHost::FocusInputField() {
  ++focuses;
  events.push_back("focus");
}

namespace {

class MemoryResultsFile : public ResultsFile {
 public:
  MemoryResultsFile(MemoryFileStore& store, std::string path)
      : store_(store), path_(std::move(path)) {}
  void WriteText(std::string_view text) override { channel_.WriteText(text); }
  void WriteBlanks(int count, int toColumn) override { channel_.WriteBlanks(count, toColumn); }
  void EndLine() override { channel_.EndLine(); }
  // Text written before Commit stays in this file's own channel, so an uncommitted or failed
  // result leaves no entry in files.
  bool Commit() override {
    if (store_.failCommit) return false;
    store_.files[path_] = channel_.text;
    return true;
  }

 private:
  // The store must outlive every results file it creates.
  MemoryFileStore& store_;
  std::string path_;
  RecordingChannel channel_;
};

}  // namespace

std::optional<std::string> MemoryFileStore::ReadText(const std::string& path) {
  const auto found = files.find(path);
  if (found == files.end()) return std::nullopt;
  return found->second;
}

std::unique_ptr<ResultsFile> MemoryFileStore::CreateResults(const std::string& path) {
  // The path is recorded before the failCreate check, so refused paths are listed too.
  created.push_back(path);
  if (failCreate) return nullptr;
  return std::make_unique<MemoryResultsFile>(*this, path);
}

}  // namespace volterna::testing
