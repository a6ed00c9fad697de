#pragma once

#include <QByteArrayView>
#include <QString>

// The one way the program and its tools write a file.
namespace FileWrite {

// Writes all bytes to an open descriptor, unbuffered. Returns the cause of
// a failure ("No space left on device"), empty on success.
QString writeAll(int fd, QByteArrayView bytes);

// Replaces the file at path as a whole: the bytes go to a new file in the
// same folder, every byte checked and synced, which is then renamed over
// the old one. A failure leaves the old file as it was and no new file
// behind, and returns its cause; empty on success. Through a link the file
// it points to is replaced. Only a regular file is replaced.
QString replace(const QString &path, QByteArrayView bytes);

} // namespace FileWrite
