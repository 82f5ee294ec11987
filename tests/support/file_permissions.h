#pragma once

namespace volterna::testing {

// Makes this process subject to file permissions even when it runs as root
// (as in a container), by giving up the capabilities that override them.
// Returns whether a read-only folder now refuses new files.
bool EnforceFilePermissions();

}  // namespace volterna::testing
