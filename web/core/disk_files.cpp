/*
 * Reads a file's bytes whole and decodes them from Windows-1252 as text, and creates results files
 * through CreateReplacingResultsFile with ToWindows1252 as their encoder.
 */
#include "web_core/disk_files.h"

#include <fstream>
#include <iterator>

#include "disk/replacing_results_file.h"
#include "disk/windows1252.h"

namespace volterna {

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Only bad() is tested here: a read error gives nothing rather than a partial file.
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> DiskFiles::ReadText(const std::string& path) {
  const std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return FromWindows1252(*bytes);
}

std::unique_ptr<ResultsFile> DiskFiles::CreateResults(const std::string& path) {
  return CreateReplacingResultsFile(path, ToWindows1252);
}

}  // namespace volterna
