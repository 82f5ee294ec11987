#include "files/windows1252_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace volterna {
namespace {

constexpr char kCodePage[] = "windows-1252";

// The converter writes its own substitute (SUB, 0x1A) for an unencodable
// character; its error mark sends such text down the slow path, which writes
// "?" instead. Stateless: a lone surrogate at the end is not held back.
QStringEncoder MakeEncoder() {
  return QStringEncoder(kCodePage, QStringConverter::Flag::Stateless);
}

bool FullyEncodable(QStringView text) {
  QStringEncoder encoder = MakeEncoder();
  // The conversion runs only when its result is taken.
  const QByteArray bytes = encoder.encode(text);
  return !encoder.hasError();
}

// Calls `each` with every character of `text` (a surrogate pair counts as
// one), its bytes, and whether it could be encoded. Each character gets a
// fresh encoder: resetState() does not clear an encoder's error mark.
template <typename Each>
void EncodeCharacterByCharacter(QStringView text, Each each) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length =
        (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    const QStringView character = text.mid(i, length);
    QStringEncoder encoder = MakeEncoder();
    const QByteArray encoded = encoder.encode(character);
    each(character, encoded, !encoder.hasError());
    i += length;
  }
}

// A letter typed as a base letter and a combining mark ("e" and U+0308) is
// the single letter the code page holds (ë) once composed.
QString Composed(QStringView text) {
  return text.toString().normalized(QString::NormalizationForm_C);
}

bool IsMinusOrDash(QChar c) {
  const char16_t code = c.unicode();
  return code == u'\u2212' || (code >= u'\u2010' && code <= u'\u2015') || code == u'\uFE63' ||
         code == u'\uFF0D';
}

}  // namespace

QString FromWindows1252(QByteArrayView bytes) {
  QStringDecoder decoder(kCodePage);
  return decoder.decode(bytes);
}

QByteArray ToWindows1252(QStringView text) {
  const QString composed = Composed(text);
  QStringEncoder encoder = MakeEncoder();
  QByteArray bytes = encoder.encode(composed);
  // Nearly every text is fully encodable and takes this one call.
  if (!encoder.hasError()) return bytes;
  bytes.clear();
  EncodeCharacterByCharacter(composed, [&bytes](QStringView, const QByteArray& encoded, bool ok) {
    bytes.append(ok ? encoded : QByteArray("?"));
  });
  return bytes;
}

QString UnencodableCharacters(QStringView text) {
  const QString composed = Composed(text);
  QString found;
  if (FullyEncodable(composed)) return found;
  QStringList seen;
  EncodeCharacterByCharacter(composed, [&](QStringView character, const QByteArray&, bool ok) {
    if (ok || seen.contains(character)) return;
    seen << character.toString();
    found += character;
  });
  return found;
}

QString WithPlainMinusSigns(QString text) {
  for (QChar& c : text) {
    if (IsMinusOrDash(c)) c = QLatin1Char('-');
  }
  return text;
}

}  // namespace volterna
