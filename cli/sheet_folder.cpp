/*
 * Names and finds an exercise sheet's files: SheetFilesIn filters the folder's entries by the
 * sheet's names, and RemoveSheetFiles removes such a list in order.
 */
#include "cli/sheet_folder.h"

#include <QFile>
#include <QRegularExpression>

namespace volterna {

QString SheetCircuitName(int number) {
  // Padded to two digits: 7 gives "ushtrimi-07.txt"; 100 gives three, which SheetFilesIn's pattern
  // does not match.
  return QStringLiteral("ushtrimi-%1.txt").arg(number, 2, 10, QLatin1Char('0'));
}

QStringList SheetFilesIn(const QDir& folder) {
  static const QRegularExpression exerciseFile(QStringLiteral("^ushtrimi-[0-9][0-9]\\.(txt|zgj)$"));
  // System lists what else may stand at a name: a dangling link, a FIFO.
  const QStringList entries = folder.entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  QStringList names;
  for (const QString& entry : entries) {
    if (exerciseFile.match(entry).hasMatch()) names.append(entry);
  }
  for (const char* document : {"ushtrimet.pdf", "zgjidhjet.pdf"}) {
    if (entries.contains(QLatin1String(document))) names.append(QLatin1String(document));
  }
  return names;
}

QString RemoveSheetFiles(const QDir& folder, const QStringList& names) {
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    // The first failure stops the loop; names before it are already removed.
    if (!file.remove()) {
      return QStringLiteral("Skedari nuk mund të fshihet: %1 (%2)")
          .arg(file.fileName(), file.errorString());
    }
  }
  return {};
}

}  // namespace volterna
