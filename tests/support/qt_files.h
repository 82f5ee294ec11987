#pragma once

// Files and texts for the Qt tests: bytes on disk, the test data, circuit
// files in Windows-1252, snapshots of folders and the lines of a text.

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "support/read_bytes.h"

namespace volterna::testing {

// A file's bytes as they are on disk, or "<missing>" when it cannot be read.
QByteArray ReadBytes(const QString& path);
// Writes `bytes` as the whole file; whether it was written completely.
bool WriteBytes(const QString& path, const QByteArray& bytes);

// The bytes of a file of tests/data.
QByteArray DataFile(const char* name);

// A circuit file in Windows-1252 (CircuitFile with those counts and lines).
QByteArray CircuitFileBytes(const char* nodes, const char* branches, const QByteArrayList& lines);

// Every entry below `folder`, hidden ones included, with its bytes
// ("<folder>" for a folder), to show that nothing changed there.
QMap<QString, QByteArray> Snapshot(const QString& folder);

// The lines of a text: CR LF, a lone CR and a lone LF each end one; a last
// line without a line end still counts.
QStringList LinesOf(const QString& text);

// A message of circuit_files.h as the window shows it.
QString Message(const std::string& text);

}  // namespace volterna::testing
