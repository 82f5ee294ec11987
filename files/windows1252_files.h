#pragma once

#include <optional>

#include <QString>

namespace volterna {

// The whole text of a Windows-1252 file, or nothing when it cannot be
// opened or read.
std::optional<QString> ReadWindows1252Text(const QString& path);

// Replaces the file at `path` by `text` in Windows-1252 (characters it
// cannot hold written as "?"), as ReplaceFile does; returns whether it was
// written.
bool WriteWindows1252Text(const QString& path, const QString& text);

}  // namespace volterna
