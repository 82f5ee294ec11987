#pragma once

#include <QString>

namespace volterna {

// The input field's text after loading the circuit file at `path`: each of
// the file's lines followed by CR LF. There is always a first line, so an
// empty or unreadable file gives one empty line.
QString LoadedFieldText(const QString& path);

}  // namespace volterna
