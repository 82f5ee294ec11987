#pragma once

#include <string>

namespace volterna::testing {

// A file's bytes as they are on disk, or "<missing>" when it cannot be read.
std::string ReadBytes(const std::string& path);

}  // namespace volterna::testing
