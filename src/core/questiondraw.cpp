#include "core/questiondraw.h"

#include "core/questionfile.h"

namespace QuestionDraw {

qint16 drawRecordNumber(RandomSource &random, const TimeOfDay &clock, qint16 levelOffset)
{
    random.seed(clock());
    return qint16(int(random.next() * Bands::QuestionsPerBand + 1) + levelOffset);
}

qint16 drawFileIndex(RandomSource &random, const TimeOfDay &clock)
{
    random.seed(clock());
    const int index = int(random.next() * 5) + 1;
    return qint16(index > 5 ? 5 : index);
}

QList<qint16> drawRecordNumbers(RandomSource &random, const TimeOfDay &clock, qint16 count,
                                qint16 levelOffset)
{
    Q_ASSERT(count <= Bands::QuestionsPerBand);
    QList<qint16> numbers;
    numbers.reserve(count);
    while (numbers.size() < count) {
        const qint16 number = drawRecordNumber(random, clock, levelOffset);
        if (!numbers.contains(number))
            numbers.append(number);
    }
    return numbers;
}

QString checkFiles(const DataFiles &files, qint16 levelOffset)
{
    for (const QString &path : files.question_files) {
        const RecordRead read = readQuestionRecord(path, levelOffset + Bands::QuestionsPerBand);
        if (!read.ok())
            return read.error;
    }
    return {};
}

Drawn drawAndRead(const DataFiles &files, RandomSource &random, const TimeOfDay &clock,
                  qint16 count, qint16 levelOffset)
{
    Drawn drawn;
    drawn.record_numbers = drawRecordNumbers(random, clock, count, levelOffset);
    drawn.records.reserve(count);
    drawn.file_indexes.reserve(count);
    qint16 fileIndex = 1;
    for (const qint16 number : std::as_const(drawn.record_numbers)) {
        RecordRead read = readQuestionRecord(files.question_files[fileIndex - 1], number);
        if (!read.ok()) {
            drawn.error = read.error;
            return drawn;
        }
        drawn.records.append(read.bytes);
        drawn.file_indexes.append(fileIndex);
        fileIndex = drawFileIndex(random, clock);
    }
    drawn.next_file_index = fileIndex;
    return drawn;
}

} // namespace QuestionDraw
