#include "files/windows1252_codec.h"

#include <string>
#include <unordered_set>

#include "disk/windows1252.h"
#include "field/saved_field_text.h"

namespace volterna {
namespace {

// A letter typed as a base letter and a combining mark ("e" and U+0308) is
// the single letter the code page holds (ë) once composed.
QString Composed(QStringView text) {
  return text.toString().normalized(QString::NormalizationForm_C);
}

// Calls `each` with every character of `text` (a surrogate pair counts as
// one, a lone surrogate as one of its own) and its code point.
template <typename Each>
void ForEachCharacter(QStringView text, Each each) {
  for (qsizetype i = 0; i < text.size();) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const qsizetype length = pair ? 2 : 1;
    const char32_t code =
        pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t{text[i].unicode()};
    each(text.mid(i, length), code);
    i += length;
  }
}

}  // namespace

QString FromWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* character = text.data();
  // Every character of the code page lies below U+FFFF: one QChar a byte.
  for (const char byte : bytes) {
    *character++ = QChar(static_cast<char16_t>(Windows1252Character(static_cast<uchar>(byte))));
  }
  return text;
}

QByteArray ToWindows1252(QStringView text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  ForEachCharacter(Composed(text),
                   [&bytes](QStringView, char32_t code) { AppendWindows1252(bytes, code); });
  return QByteArray::fromStdString(bytes);
}

QString UnencodableCharacters(QStringView text) {
  QString found;
  std::unordered_set<char32_t> seen;
  ForEachCharacter(Composed(text), [&](QStringView character, char32_t code) {
    if (!HeldByWindows1252(code) && seen.insert(code).second) found += character;
  });
  return found;
}

QString WithPlainMinusSigns(QString text) {
  for (QChar& c : text) {
    if (IsMinusOrDash(c.unicode())) c = QLatin1Char('-');
  }
  return text;
}

}  // namespace volterna
