/*
 * Reads and writes the raw pictures that sit beside vector pictures: a width and a height, then
 * the pixels. Loading checks the header against the byte count and wraps the resource's bytes in a
 * QImage without copying them when they are aligned.
 */
#include "widgets/prerendered_picture.h"

#include <QByteArray>
#include <QFile>
#include <QResource>
#include <cstring>

namespace volterna {
namespace {

constexpr qsizetype kHeaderBytes = 2 * sizeof(quint32);

// QImage calls this when its data goes, and it frees the QByteArray the image was built on.
void ReleaseBytes(void* bytes) { delete static_cast<QByteArray*>(bytes); }

}  // namespace

QString PrerenderedPicturePath(const QString& vectorPicture) {
  QString path = vectorPicture;
  // Only a trailing .svg is replaced: "a.svg" gives "a.rgb32", while "a.png" gives "a.png.rgb32".
  if (path.endsWith(QLatin1String(".svg"))) path.chop(4);
  return path + QLatin1String(".rgb32");
}

QImage LoadPrerenderedPicture(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return {};
  // The image shows these bytes as they are, without a copy, and lets go of
  // them when it goes.
  auto* bytes = new QByteArray(resource.uncompressedData());
  quint32 width = 0;
  quint32 height = 0;
  if (bytes->size() >= kHeaderBytes) {
    std::memcpy(&width, bytes->constData(), sizeof width);
    std::memcpy(&height, bytes->constData() + sizeof width, sizeof height);
  }
  const auto* pixels = reinterpret_cast<const uchar*>(bytes->constData()) + kHeaderBytes;
  // The length must match exactly. For 2 by 3 pixels that is the 8 header bytes plus 4 × 2 × 3 =
  // 24, so 32 bytes; a zero or oversized side, or any other length, gives a null image.
  const bool whole = width > 0 && height > 0 && width <= 0x8000 && height <= 0x8000 &&
                     bytes->size() == kHeaderBytes + qsizetype{4} * width * height;
  if (!whole) {
    delete bytes;
    return {};
  }
  const QImage image(pixels, static_cast<int>(width), static_cast<int>(height),
                     4 * static_cast<qsizetype>(width), QImage::Format_RGB32, ReleaseBytes, bytes);
  // Pixels must lie on 4-byte boundaries; data stored uncompressed need not.
  return reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0 ? image : image.copy();
}

bool SavePrerenderedPicture(const QImage& picture, const QString& path) {
  QFile output(path);
  const quint32 size[2] = {static_cast<quint32>(picture.width()),
                           static_cast<quint32>(picture.height())};
  // The format is checked before the file is opened, so no file is created for any other format.
  return picture.format() == QImage::Format_RGB32 && output.open(QIODevice::WriteOnly) &&
         output.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size &&
         output.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) ==
             picture.sizeInBytes();
}

}  // namespace volterna
