// pack_picture: stores a picture as its decoded pixels, for the program to
// show without an image reader.
//
//   pack_picture <input.png> <output>

#include "windows/rawpicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pack_picture <input.png> <output>\n");
        return 2;
    }
    const QImage image(args[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "pack_picture: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile out(args[2]);
    const QByteArray data = RawPicture::encode(image);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(data) != data.size()) {
        std::fprintf(stderr, "pack_picture: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
