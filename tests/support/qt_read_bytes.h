#pragma once

#include <QByteArray>
#include <QString>

#include "read_bytes.h"

namespace volterna::testing {

// ReadBytes for the Qt tests' paths and byte arrays.
inline QByteArray ReadBytes(const QString& path) {
  return QByteArray::fromStdString(ReadBytes(path.toStdString()));
}

}  // namespace volterna::testing
