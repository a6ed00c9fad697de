#pragma once

#include <QByteArray>
#include <QImage>

// A decoded picture as its pixels, the way the build stores the pictures in
// the program: showing one then needs no image reader, and no image format
// plugins are looked for.
namespace RawPicture {

QByteArray encode(const QImage &image);
// A null image for anything that is not what encode() wrote.
QImage decode(const QByteArray &data);

} // namespace RawPicture
