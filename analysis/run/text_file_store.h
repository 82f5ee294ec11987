#pragma once

#include <memory>
#include <optional>
#include <string>

#include "format/print_channel.h"

namespace volterna {

// A results file being written. Nothing is visible at its path until
// Commit() succeeds, so a failed run never leaves half a file behind.
class ResultsFile : public PrintChannel {
 public:
  // False when the file could not be written completely.
  virtual bool Commit() = 0;
};

// The text files of the calculation, single-byte on disk, UTF-8 here.
class TextFileStore {
 public:
  virtual ~TextFileStore() = default;
  // The whole file decoded to UTF-8, or nothing when it cannot be read.
  virtual std::optional<std::string> ReadText(const std::string& path) = 0;
  // Nothing when the file cannot be created.
  virtual std::unique_ptr<ResultsFile> CreateResults(const std::string& path) = 0;
};

}  // namespace volterna
