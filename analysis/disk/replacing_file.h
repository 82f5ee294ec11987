#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace volterna {

// Why a file was not written: the program's own sentence when the name holds
// an entry that no file may replace, otherwise the system's error number.
struct WriteFailure {
  std::string refusal;
  int systemError = 0;
};

// Every file the program writes: written whole to a new file in the same
// folder, then renamed over the name in one step, so that a file of that
// name keeps what it held until the new one is complete. The new file gets
// a name of its own, chosen at random and created only where no entry has
// it: a link planted beside the name is never written through. A symbolic
// link at the name is replaced by the new file, what it points to never
// opened nor changed. A folder, FIFO, socket or device at the name is
// refused before anything is written, and is never opened.
class ReplacingFile {
 public:
  explicit ReplacingFile(std::string path);
  // A new file not put in place is removed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the new file. Nothing when it was created.
  std::optional<WriteFailure> Open();
  // The new file's descriptor between Open and Commit, for a writer that
  // writes to it itself; -1 otherwise.
  int Descriptor() const { return descriptor_; }
  // Writes all of `bytes` at the new file's end.
  std::optional<WriteFailure> Write(std::string_view bytes);
  // Puts the new file in place once all of it has reached the file system
  // and, with `syncToDisk`, the disk itself. Nothing when done; otherwise
  // why not, the old file left as it was.
  std::optional<WriteFailure> Commit(bool syncToDisk);

 private:
  std::string path_;
  std::string temporary_;
  int descriptor_ = -1;
};

// Writes `bytes` as the whole file at `path` by ReplacingFile. Nothing when
// written.
std::optional<WriteFailure> ReplaceFile(const std::string& path, std::string_view bytes,
                                        bool syncToDisk);

}  // namespace volterna
