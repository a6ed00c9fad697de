#include "windows/rawpicture.h"

#include <QTest>

namespace {

// A picture with an odd width, so that its lines carry padding.
QImage indexed()
{
    QImage image(5, 3, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 0), qRgba(0, 0, 0, 0)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, uint((x + y) % 3));
    return image;
}

QImage argb()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 128));
    image.setPixel(3, 1, qRgba(255, 0, 0, 255));
    return image;
}

} // namespace

class RawPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void malformedIsNull_data();
    void malformedIsNull();
};

void RawPictureTest::roundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("indexed with padded lines") << indexed();
    QTest::newRow("with alpha") << argb();
}

void RawPictureTest::roundTrip()
{
    QFETCH(QImage, image);
    const QImage decoded = RawPicture::decode(RawPicture::encode(image));
    QCOMPARE(decoded.format(), image.format());
    QCOMPARE(decoded.colorTable(), image.colorTable());
    QCOMPARE(decoded, image);
}

void RawPictureTest::malformedIsNull_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = RawPicture::encode(indexed());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(20);
    QTest::newRow("a byte short") << good.chopped(1);
    QTest::newRow("a byte over") << good + '\0';
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::newRow("other magic") << magic;
    QByteArray huge = good;
    huge[4] = '\x7f'; // the width's top byte
    QTest::newRow("huge width") << huge;
    QByteArray format = good;
    format[15] = '\x7f'; // the format's lowest byte
    QTest::newRow("unknown format") << format;
}

void RawPictureTest::malformedIsNull()
{
    QFETCH(QByteArray, data);
    QVERIFY(RawPicture::decode(data).isNull());
}

QTEST_MAIN(RawPictureTest)
#include "tst_rawpicture.moc"
