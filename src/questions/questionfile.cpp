#include "questionfile.h"

#include "questionrecord.h"

#include <QFile>

RecordRead readQuestionRecord(const QString &path, int recordNumber)
{
    RecordRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = QStringLiteral("Cannot open the question file %1: %2")
                           .arg(path, file.errorString());
        return result;
    }
    const qint64 offset = qint64(recordNumber - 1) * QuestionRecord::Size;
    if (recordNumber < 1 || file.size() < offset + QuestionRecord::Size) {
        result.error = QStringLiteral("The question file %1 has no record %2: it holds %3 whole records.")
                           .arg(path)
                           .arg(recordNumber)
                           .arg(file.size() / QuestionRecord::Size);
        return result;
    }
    result.bytes.resize(QuestionRecord::Size);
    if (!file.seek(offset) || file.read(result.bytes.data(), QuestionRecord::Size) != QuestionRecord::Size) {
        result.error = QStringLiteral("Cannot read record %2 of the question file %1: %3")
                           .arg(path)
                           .arg(recordNumber)
                           .arg(file.errorString());
        result.bytes.clear();
    }
    return result;
}
