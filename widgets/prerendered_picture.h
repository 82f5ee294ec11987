#pragma once

#include <QImage>
#include <QString>

namespace volterna {

// A picture drawn in advance, at build time, from a vector picture and
// compiled in beside it: for ":/x/name.svg" it is ":/x/name.rgb32". The file
// holds the width and the height as two 32-bit numbers, then the pixels as
// 32-bit RGB (QImage::Format_RGB32) row by row, all in the byte order of the
// machine that built it.
QString PrerenderedPicturePath(const QString& vectorPicture);

// The picture, or a null image when there is none or it is damaged.
QImage LoadPrerenderedPicture(const QString& path);

// Writes `picture` (QImage::Format_RGB32) in that form; false when it could
// not be written.
bool SavePrerenderedPicture(const QImage& picture, const QString& path);

}  // namespace volterna
