#include "core/questionfile.h"

#include "core/questionrecord.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Plain open, pread and close, as few calls as a read can take: a game start
// reads fifty records, and through QFile they took about half as long again.

namespace {

QString noRecord(const QString &path, int recordNumber, int fd)
{
    struct stat info;
    const qint64 size = ::fstat(fd, &info) == 0 ? qint64(info.st_size) : 0;
    return QStringLiteral("The question file %1 has no record %2: it holds %3 whole records.")
        .arg(path)
        .arg(recordNumber)
        .arg(size / QuestionRecord::Size);
}

} // namespace

RecordRead readQuestionRecord(const QString &path, int recordNumber)
{
    RecordRead result;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.error = QStringLiteral("Cannot open the question file %1 to read record %2: %3")
                           .arg(path)
                           .arg(recordNumber)
                           .arg(qt_error_string(errno));
        return result;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (recordNumber < 1) {
        result.error = noRecord(path, recordNumber, fd);
        return result;
    }

    const qint64 offset = qint64(recordNumber - 1) * QuestionRecord::Size;
    result.bytes.resize(QuestionRecord::Size);
    qint64 done = 0;
    while (done < QuestionRecord::Size) {
        const ssize_t n = ::pread(fd, result.bytes.data() + done, std::size_t(QuestionRecord::Size - done),
                                  off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.error = QStringLiteral("Cannot read record %2 of the question file %1: %3")
                               .arg(path)
                               .arg(recordNumber)
                               .arg(qt_error_string(errno));
        } else if (n == 0) {
            // the end of the file came first: a record cut short is no record
            result.error = noRecord(path, recordNumber, fd);
        }
        if (n <= 0) {
            result.bytes.clear();
            return result;
        }
        done += n;
    }
    return result;
}
