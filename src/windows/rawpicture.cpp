#include "windows/rawpicture.h"

#include <QDataStream>
#include <QIODevice>

namespace RawPicture {

namespace {

constexpr quint32 Magic = 0x51485058; // "QHPX"
constexpr int MaxSide = 8192;

} // namespace

// magic, width, height, format, colour count, the colours, then the bytes of
// the image's lines as the image holds them
QByteArray encode(const QImage &image)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << Magic << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << qint32(image.colorCount());
    for (QRgb colour : image.colorTable())
        out << quint32(colour);
    out.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    return data;
}

QImage decode(const QByteArray &data)
{
    QDataStream in(data);
    quint32 magic = 0;
    qint32 width = 0, height = 0, format = 0, colours = 0;
    in >> magic >> width >> height >> format >> colours;
    if (in.status() != QDataStream::Ok || magic != Magic || width <= 0 || height <= 0 || width > MaxSide
        || height > MaxSide || format <= QImage::Format_Invalid || format >= QImage::NImageFormats || colours < 0
        || colours > 256)
        return {};
    QList<QRgb> table(colours);
    for (QRgb &colour : table) {
        quint32 value = 0;
        in >> value;
        colour = value;
    }
    QImage image(width, height, QImage::Format(format));
    if (image.isNull() || in.status() != QDataStream::Ok)
        return {};
    const qsizetype size = image.sizeInBytes();
    if (data.size() - in.device()->pos() != size
        || in.readRawData(reinterpret_cast<char *>(image.bits()), int(size)) != size)
        return {};
    if (colours > 0)
        image.setColorTable(table);
    return image;
}

} // namespace RawPicture
