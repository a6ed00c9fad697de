#pragma once

#include <QByteArray>
#include <QString>

// Reads one fixed-length record by number; the file is opened and closed
// again for each read.
struct RecordRead
{
    QByteArray bytes; // QuestionRecord::Size bytes when error is empty
    QString error;    // names the file and what is wrong

    bool ok() const { return error.isEmpty(); }
};

RecordRead readQuestionRecord(const QString &path, int recordNumber);
