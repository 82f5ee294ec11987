/*
 * Reads a whole file in binary mode, so CR LF pairs and every other byte come back unchanged.
 */
#include "support/read_bytes.h"

#include <fstream>
#include <iterator>

namespace volterna::testing {

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace volterna::testing
