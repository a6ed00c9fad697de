#include "core/filewrite.h"

#include "core/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return qt_error_string(errno);
}

// Syncs the folder, so that the rename itself survives a crash.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace FileWrite {

QString writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError();
        if (n == 0)
            return QStringLiteral("the system wrote nothing");
        // a short write is retried; the next one reports why it stopped
        done += n;
    }
    return {};
}

QString replace(const QString &path, QByteArrayView bytes)
{
    const QFileInfo link(path);
    const QString target = link.isSymLink() && link.exists() ? link.canonicalFilePath() : path;
    const QByteArray name = QFile::encodeName(target);

    mode_t mode = 0666; // narrowed by the umask for a new file
    bool keepMode = false;
    struct stat info;
    if (::stat(name.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return QStringLiteral("it is %1, not a regular file").arg(RegularFile::kindOf(info.st_mode));
        if (::access(name.constData(), W_OK) != 0)
            return QStringLiteral("the file is read-only (%1)").arg(systemError());
        mode = info.st_mode & 07777;
        keepMode = true;
    }

    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        temporary = QFile::encodeName(QStringLiteral("%1/.%2.%3")
                                          .arg(folder, targetInfo.fileName())
                                          .arg(tag, 8, 16, QChar(u'0')));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) {
            if (errno == EACCES || errno == EPERM || errno == EROFS)
                return QStringLiteral("the folder %1 must be writable (%2)").arg(folder, systemError());
            return QStringLiteral("cannot make a file in the folder %1: %2").arg(folder, systemError());
        }
    }
    if (fd < 0)
        return QStringLiteral("cannot make a file in the folder %1: %2").arg(folder, systemError());

    bool renamed = false;
    const auto cleanUp = qScopeGuard([&] {
        if (fd >= 0)
            ::close(fd);
        if (!renamed)
            ::unlink(temporary.constData());
    });
    if (keepMode && ::fchmod(fd, mode) != 0)
        return systemError();
    if (const QString cause = writeAll(fd, bytes); !cause.isEmpty())
        return cause;
    // a full disk may only show at the sync or the close
    if (::fsync(fd) != 0)
        return systemError();
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return systemError();
    if (::rename(temporary.constData(), name.constData()) != 0)
        return systemError();
    renamed = true;
    syncFolder(QFile::encodeName(folder));
    return {};
}

} // namespace FileWrite
