/*
 * Starts in the program's folder when it is a writable directory, otherwise in home.
 */
#include "window/start_folder.h"

#include <QFileInfo>

namespace volterna {

QString StartFolder(const QString& programFolder, const QString& homeFolder) {
  const QFileInfo program(programFolder);
  return program.isDir() && program.isWritable() ? programFolder : homeFolder;
}

}  // namespace volterna
