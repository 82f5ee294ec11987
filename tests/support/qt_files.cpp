/*
 * Qt-typed helpers layered on the plain C++ ones: reading and writing whole files, loading test
 * data, encoding circuit files, snapshotting folders and splitting text into lines. ReadBytes and
 * CircuitFileBytes delegate to the std::string functions and convert what they return.
 */
#include "support/qt_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <string>
#include <vector>

#include "support/test_circuits.h"

namespace volterna::testing {

QByteArray ReadBytes(const QString& path) {
  return QByteArray::fromStdString(ReadBytes(path.toStdString()));
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // WriteOnly truncates an existing file; a short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray DataFile(const char* name) {
  return ReadBytes(QDir(QStringLiteral(VOLTERNA_TEST_DATA_DIR)).filePath(QString::fromUtf8(name)));
}

QByteArray CircuitFileBytes(const char* nodes, const char* branches, const QByteArrayList& lines) {
  std::vector<std::string> branchLines;
  // CircuitFile builds UTF-8 text; the return below decodes it into characters and writes each
  // back as one Latin-1 byte.
  for (const QByteArray& line : lines) branchLines.push_back(line.toStdString());
  // ë and ç have the same single byte in Latin-1 as in Windows-1252.
  return QString::fromStdString(CircuitFile(nodes, branches, branchLines)).toLatin1();
}

QMap<QString, QByteArray> Snapshot(const QString& folder) {
  QMap<QString, QByteArray> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // Keys are full paths; a file that cannot be read is stored as "<missing>".
    entries[path] = it.fileInfo().isDir() ? QByteArray("<folder>") : ReadBytes(path);
  }
  return entries;
}

QStringList LinesOf(const QString& text) {
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
      line += c;
      continue;
    }
    // A CR directly followed by LF is stepped over as a single line end: "a\r\nb\rc\n" gives a, b
    // and c, and "a\n\n" gives "a" and an empty line.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    lines << line;
    line.clear();
  }
  // A text that ends in a line end adds no empty last line.
  if (!line.isEmpty()) lines << line;
  return lines;
}

QString Message(const std::string& text) { return QString::fromStdString(text); }

}  // namespace volterna::testing
