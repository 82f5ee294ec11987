#pragma once

#include <QString>

namespace volterna {

// The folder the drive, folder and file lists show at start: the program's
// folder when the program may write there (a save must land where the file
// list looks), otherwise the user's home folder, as for an installed program.
QString StartFolder(const QString& programFolder, const QString& homeFolder);

}  // namespace volterna
