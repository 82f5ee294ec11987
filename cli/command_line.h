#pragma once

#include <optional>

namespace volterna {

// What the program's arguments ask for before any window exists.
struct CommandLine {
  // Set when the program is to end at once with this status: after its
  // help or version was printed, after an argument it does not know, or
  // after the circuit files of --calculate were calculated or those of
  // --draw drawn or those of --check checked.
  std::optional<int> exitStatus;
};

// Reads the arguments and does what they ask without a window. Help and
// version go to standard output, a wrong argument to standard error with a
// hint at --help (status 2); --calculate calculates its files, --draw draws
// them (both may be given) and --check checks them; standard output that
// could not all be written is told, and a status of 0 becomes 1. Needs no
// display: only these paths create an application object, a core one.
// Qt's own window options (-platform, -style, ...) are let through for the
// window's application object.
CommandLine ReadCommandLine(int argc, char* argv[]);

}  // namespace volterna
