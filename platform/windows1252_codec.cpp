#include "windows1252_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace volterna {
namespace {

constexpr char kCodePage[] = "windows-1252";

// The converter writes its own substitute (SUB, 0x1A) for an unencodable
// character; its error mark sends such text down the slow path, which writes
// "?" instead. Stateless: a lone surrogate at the end is not held back.
QStringEncoder MakeEncoder() {
  return QStringEncoder(kCodePage, QStringConverter::Flag::Stateless);
}

// One character (a surrogate pair counts as one) at a time, so that each
// unencodable one is known. Each gets a fresh encoder: resetState() does not
// clear an encoder's error mark.
QByteArray EncodeCharacterByCharacter(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length =
        (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                            : 1;
    QStringEncoder encoder = MakeEncoder();
    const QByteArray encoded = encoder.encode(text.mid(i, length));
    bytes.append(encoder.hasError() ? QByteArray("?") : encoded);
    i += length;
  }
  return bytes;
}

}  // namespace

QString FromWindows1252(QByteArrayView bytes) {
  QStringDecoder decoder(kCodePage);
  return decoder.decode(bytes);
}

QByteArray ToWindows1252(QStringView text) {
  QStringEncoder encoder = MakeEncoder();
  QByteArray bytes = encoder.encode(text);
  // Nearly every text is fully encodable and takes this one call.
  if (!encoder.hasError()) return bytes;
  return EncodeCharacterByCharacter(text);
}

}  // namespace volterna
