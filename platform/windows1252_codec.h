#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace volterna {

// Circuit and results files are single-byte Windows-1252 text on disk.

// Every byte decodes; none is lost.
QString FromWindows1252(QByteArrayView bytes);

// A character that Windows-1252 cannot hold becomes "?", one per character.
QByteArray ToWindows1252(QStringView text);

}  // namespace volterna
