#pragma once

#include <QString>
#include <optional>

namespace volterna {

// A student's home folder for the window's pictures, with the names a user
// would have: /home/studenti with the folders a desktop makes and a few
// circuit files, the circuits the pictures calculate going into its folder
// "Qarqet". The tool lays it out in a mount namespace of its own (and, run
// by a user other than root, a user namespace that maps that user to
// itself), where an empty file system in memory lies over /home: nothing
// outside the tool sees the folder, nothing under the real /home is
// touched, and it all goes when the tool ends. Linux only.
struct StudentHome {
  QString home;
  QString circuits;
};

// Enters the namespaces; before any thread starts. False, with the reason in
// errno, where the system does not allow them.
bool EnterOwnMounts();

// Lays the empty file system over /home, and the student's folder in it.
std::optional<StudentHome> LayOutStudentHome();

}  // namespace volterna
