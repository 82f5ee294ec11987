/*
 * Checks circuit files without calculating them. Each file is read with the same store a
 * calculation uses, and the checker's findings are printed one per line, prefixed with the file,
 * line and column. A file that cannot be read gets a single error line on standard error instead.
 * Each file's outcome is folded into the exit status.
 */
#include "cli/check_command.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "check/circuit_check.h"
#include "circuit/control_characters.h"
#include "cli/terminal.h"
#include "files/windows1252_file_store.h"

namespace volterna {
namespace {

// Keeps control characters in a file name from breaking the one-line output format.
QString WithoutControls(const QString& text) {
  return QString::fromStdString(WithControlCharactersShown(text.toStdString()));
}

QString Sentence(const Finding& finding) {
  return QStringLiteral("%1: %2").arg(
      QString::fromLatin1(SeverityWord(finding.severity)),
      QString::fromStdString(WithControlCharactersShown(finding.sentence)));
}

// The text as a calculation reads it; nothing for a file that is not a
// regular one (a FIFO would keep the program waiting) or cannot be read.
std::optional<std::string> CircuitText(const QString& file) {
  // Tested before any opening, so a FIFO or directory is never read.
  if (!QFileInfo(file).isFile()) return std::nullopt;
  Windows1252FileStore store;
  return store.ReadText(file.toStdString());
}

// Whether a calculation of the file would succeed.
bool CheckFile(const QString& file) {
  const std::optional<std::string> text = CircuitText(file);
  if (!text) {
    // Standard output is flushed first so that earlier files' findings appear before this error
    // when both streams share a terminal.
    std::fflush(stdout);
    Write(stderr,
          WithoutControls(file) + QStringLiteral(": ") + Sentence(UnreadableFileFinding()) + '\n');
    std::fflush(stderr);
    return false;
  }
  const std::vector<Finding> findings = CheckCircuitText(*text);
  for (const Finding& finding : findings) {
    Write(stdout, QStringLiteral("%1:%2:%3: ")
                          .arg(WithoutControls(file))
                          .arg(finding.line)
                          .arg(finding.columns.begin + 1) +
                      Sentence(finding) + '\n');
  }
  // Findings alone do not fail the file; CalculationFails decides which of them would stop a
  // calculation.
  return !CalculationFails(findings);
}

}  // namespace

QCommandLineOption CheckOption() {
  return QCommandLineOption(
      QStringLiteral("check"),
      QStringLiteral("Kontrollon skedarët e qarqeve pa i llogaritur: për çdo gabim ose kujdes "
                     "shkruan një rresht SKEDARI:RRESHTI:SHTYLLA: gabim|kujdes: sqarimi. "
                     "Statusi i daljes: 1 kur ndonjë skedar ka gabim, 0 kur jo."));
}

int CheckFiles(const QStringList& files) {
  bool clean = true;
  // CheckFile is called before `&& clean`, so every file is checked even after one fails.
  for (const QString& file : files) clean = CheckFile(file) && clean;
  std::fflush(stdout);
  return clean ? 0 : 1;
}

}  // namespace volterna
