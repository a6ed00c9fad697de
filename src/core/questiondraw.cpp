#include "core/questiondraw.h"

#include "core/questionfile.h"
#include "core/regularfile.h"

#include <optional>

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

Drawn drawAndRead(const DataFiles &files, RandomSource &random, const TimeOfDay &clock,
                  qint16 count, qint16 levelOffset)
{
    Drawn drawn;
    // every file, whether or not the draw would reach it: a short file must
    // not end a game only now and then. The files checked are the files read.
    const auto band = Bands::ofRecord(levelOffset + 1);
    Q_ASSERT(band);
    std::array<std::optional<RegularFile>, 5> opened;
    for (std::size_t i = 0; i < opened.size(); ++i) {
        opened[i].emplace(files.question_files[i]);
        drawn.error = checkQuestionFile(*opened[i], files.question_files[i], *band);
        if (!drawn.ok())
            return drawn;
    }
    drawn.record_numbers = drawRecordNumbers(random, clock, count, levelOffset);
    drawn.records.reserve(count);
    drawn.file_indexes.reserve(count);
    qint16 fileIndex = 1;
    for (const qint16 number : std::as_const(drawn.record_numbers)) {
        const std::size_t i = std::size_t(fileIndex - 1);
        RecordRead read = readQuestionRecord(*opened[i], files.question_files[i], number);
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
