#pragma once

#include <memory>
#include <optional>
#include <string>

#include "run/text_file_store.h"

namespace volterna {

// The calculation's text files on disk, in Windows-1252: circuit files are
// decoded to UTF-8, results files encoded from it with CR LF line ends and
// replaced atomically when committed.
class Windows1252FileStore : public TextFileStore {
 public:
  std::optional<std::string> ReadText(const std::string& path) override;
  std::unique_ptr<ResultsFile> CreateResults(const std::string& path) override;
};

}  // namespace volterna
