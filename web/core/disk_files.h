#pragma once

#include <memory>
#include <optional>
#include <string>

#include "run/text_file_store.h"

namespace volterna {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadBytes(const std::string& path);

// Circuit and results files on the disk, in Windows-1252; results files
// written as every file is (disk/replacing_results_file.h).
class DiskFiles : public TextFileStore {
 public:
  std::optional<std::string> ReadText(const std::string& path) override;
  std::unique_ptr<ResultsFile> CreateResults(const std::string& path) override;
};

}  // namespace volterna
