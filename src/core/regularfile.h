#pragma once

#include <QByteArray>
#include <QString>

// A regular file opened for reading; a link to one is fine. A FIFO, a
// device or a folder is refused before it is opened for good, so that
// nothing blocks on it and nothing reads it without end.
class RegularFile
{
public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return fd >= 0; }
    // Why it is not open: "it is a FIFO, not a regular file", or the
    // system's text ("No such file or directory").
    QString error() const { return cause; }
    int handle() const { return fd; }
    qint64 size() const { return bytes; }

    // Up to maxBytes from the start; what lies beyond is never read.
    // Empty with error() set when a read fails.
    QByteArray readStart(qint64 maxBytes);

    // "a FIFO", "a folder", "a character device", ...
    static QString kindOf(unsigned mode);

private:
    int fd = -1;
    qint64 bytes = 0;
    QString cause;
};
