#pragma once

#include <optional>
#include <string>

namespace volterna {

// Whether `path` names a regular file, a link followed. The file system is
// asked without opening it.
bool IsRegularFile(const std::string& path);

// Why the file at `path` is not calculated from the command line, or nothing
// when it may be. Only a regular file whose name ends in ".txt" (in any
// letter case) is: its results file is named by replacing those four
// characters, and a folder, a FIFO or a device cannot be read as a circuit
// (a FIFO would keep the program waiting). The sentence names `path`.
std::optional<std::string> CircuitFileRefusal(const std::string& path);

}  // namespace volterna
