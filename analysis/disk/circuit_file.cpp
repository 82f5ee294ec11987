/*
 * Decides whether a path may be calculated as a circuit file, asking the file system with stat
 * instead of opening the entry.
 */
#include "disk/circuit_file.h"

#include <sys/stat.h>

#include <string_view>

namespace volterna {
namespace {

bool Exists(const std::string& path) {
  struct stat entry {};
  return ::stat(path.c_str(), &entry) == 0;
}

bool EndsInTxt(const std::string& path) {
  // With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name. A
  // name such as "A.TXT" folds to ".txt" and passes.
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  if (name.size() < 4) return false;
  std::string ending(name.substr(name.size() - 4));
  for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ending == ".txt";
}

}  // namespace

bool IsRegularFile(const std::string& path) {
  struct stat entry {};
  return ::stat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode);
}

std::optional<std::string> CircuitFileRefusal(const std::string& path) {
  if (!Exists(path)) return "Skedari nuk ekziston: " + path;
  if (!IsRegularFile(path) || !EndsInTxt(path)) return "Nuk është skedar qarku (.txt): " + path;
  return std::nullopt;
}

}  // namespace volterna
