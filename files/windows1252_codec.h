#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace volterna {

// The code page of circuit and results files (disk/windows1252.h) for the
// window's text.

// Every byte decodes; none is lost.
QString FromWindows1252(QByteArrayView bytes);

// The text is composed first (Unicode NFC), so that a letter typed with a
// combining mark becomes the one character the code page holds. A character
// that Windows-1252 cannot hold becomes "?", one per character; U+FEFF is
// written as nothing.
QByteArray ToWindows1252(QStringView text);

// The characters of the composed `text` that Windows-1252 cannot hold, each
// once, in the order of their first appearance (a surrogate pair counts as
// one).
QString UnencodableCharacters(QStringView text);

// `text` with the minus sign and the dashes (field/saved_field_text.h)
// turned into "-".
QString WithPlainMinusSigns(QString text);

}  // namespace volterna
