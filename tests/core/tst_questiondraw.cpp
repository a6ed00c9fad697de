#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "fixturebank.h"
#include "core/questiondraw.h"
#include "core/questionfile.h"

namespace {

// A draw that keeps reading the clock has stalled; end it instead of hanging.
constexpr int ClockReadLimit = 100000;

// Starts at start and moves by tick after every readsPerTick readings; a tick
// of 0 is a clock that never moves.
TimeOfDay clockFrom(double start, double tick = 0, int readsPerTick = 1)
{
    auto reads = std::make_shared<int>(0);
    return [=] {
        if (++*reads > ClockReadLimit)
            throw std::runtime_error("the draw keeps reading the clock");
        return start + tick * ((*reads - 1) / readsPerTick);
    };
}

QSet<qint16> band(qint16 offset)
{
    QSet<qint16> numbers;
    for (int n = 1; n <= Bands::QuestionsPerBand; ++n)
        numbers.insert(qint16(offset + n));
    return numbers;
}

bool namesRecord(const QString &error, int record)
{
    return error.contains(QRegularExpression(QStringLiteral("\\brecord %1\\b").arg(record)));
}

QByteArray numberedRecord(int n)
{
    return FixtureBank::record(QStringLiteral("Record %1").arg(n), QStringLiteral("a"), QStringLiteral("b"),
                               QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("a"),
                               QStringLiteral("Ref %1").arg(n));
}

} // namespace

class QuestionDrawTest : public QObject
{
    Q_OBJECT

private slots:

    void drawRecordNumbers_data();
    void drawRecordNumbers();

    void drawAndRead_data();
    void drawAndRead();
    void drawAndReadErrors_data();
    void drawAndReadErrors();

    void readRecord_data();
    void readRecord();
};

void QuestionDrawTest::drawRecordNumbers_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("tick"); // 0: the clock never moves during a game

    QTest::newRow("one player, beginner, frozen clock") << 10 << 0 << 0.0;
    QTest::newRow("one player, intermediate, frozen clock") << 10 << 80 << 0.0;
    QTest::newRow("five players, expert, frozen clock") << 50 << 160 << 0.0;
    QTest::newRow("five players, beginner, frozen clock") << 50 << 0 << 0.0;
    QTest::newRow("five players, expert, clock in milliseconds") << 50 << 160 << 0.001;
    QTest::newRow("three players, intermediate, coarse clock") << 30 << 80 << 1.0 / 64;
}

void QuestionDrawTest::drawRecordNumbers()
{
    QFETCH(int, count);
    QFETCH(int, offset);
    QFETCH(double, tick);

    const QSet<qint16> wholeBand = band(qint16(offset));
    QSet<qint16> seen;
    RandomSource random; // one generator for the whole run, as in the game window
    for (int game = 0; game < 100; ++game) {
        // the first game starts at midnight, when the reading is all zero bits
        const TimeOfDay clock = clockFrom(game * 863.99, tick, 16);
        QList<qint16> numbers;
        try {
            numbers = QuestionDraw::drawRecordNumbers(random, clock, qint16(count), qint16(offset));
        } catch (const std::runtime_error &e) {
            QFAIL(qPrintable(QStringLiteral("game %1: %2").arg(game).arg(QString::fromLatin1(e.what()))));
        }
        QCOMPARE(numbers.size(), count);
        const QSet<qint16> distinct(numbers.begin(), numbers.end());
        QCOMPARE(distinct.size(), count);
        QVERIFY2(wholeBand.contains(distinct), qPrintable(QStringLiteral("game %1").arg(game)));
        seen += distinct;
    }
    // every number of the band comes up, and none of its neighbours
    QCOMPARE(seen, wholeBand);
}

void QuestionDrawTest::drawAndRead_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("offset");

    QTest::newRow("one player, beginner") << 10 << 0;
    QTest::newRow("two players, intermediate") << 20 << 80;
    QTest::newRow("five players, expert") << 50 << 160;
}

void QuestionDrawTest::drawAndRead()
{
    QFETCH(int, count);
    QFETCH(int, offset);

    const FixtureBank bank;
    const DataFiles files = DataFiles::in(bank.folder());
    RandomSource shared;
    QSet<qint16> laterFiles;
    for (int game = 0; game < 300; ++game) {
        const double reading = game * 86399.999 / 299;
        RandomSource fresh;
        for (RandomSource *random : {&fresh, &shared}) {
            QuestionDraw::Drawn drawn;
            try {
                drawn = QuestionDraw::drawAndRead(files, *random, clockFrom(reading), qint16(count),
                                                  qint16(offset));
            } catch (const std::runtime_error &e) {
                QFAIL(e.what());
            }
            QVERIFY2(drawn.ok(), qPrintable(drawn.error));
            QCOMPARE(drawn.record_numbers.size(), count);
            QCOMPARE(drawn.records.size(), count);
            QCOMPARE(drawn.file_indexes.size(), count);
            QCOMPARE(drawn.file_indexes[0], qint16(1));
            for (int i = 0; i < count; ++i) {
                const qint16 file = drawn.file_indexes[i];
                QVERIFY(file >= 1 && file <= 5);
                if (i > 0)
                    laterFiles.insert(file);
                const QuestionRecord record = QuestionRecord::split(drawn.records[i]);
                QCOMPARE(record.question, FixtureBank::questionFor(file, drawn.record_numbers[i]).leftJustified(80));
            }
            QVERIFY(drawn.next_file_index >= 1 && drawn.next_file_index <= 5);
        }
    }
    QCOMPARE(laterFiles, (QSet<qint16>{1, 2, 3, 4, 5}));
}

void QuestionDrawTest::drawAndReadErrors_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("fault");

    QTest::newRow("first file missing") << 1 << "missing";
    QTest::newRow("first file a directory") << 1 << "directory";
    QTest::newRow("first file of 100 records") << 1 << "short";
    QTest::newRow("first file ends inside the record") << 1 << "cut";
    QTest::newRow("second file of 100 records") << 2 << "short";
    QTest::newRow("third file missing") << 3 << "missing";
    QTest::newRow("fourth file ends inside the record") << 4 << "cut";
    QTest::newRow("fifth file a directory") << 5 << "directory";
}

void QuestionDrawTest::drawAndReadErrors()
{
    QFETCH(int, file);
    QFETCH(QString, fault);

    const FixtureBank bank;
    const DataFiles files = DataFiles::in(bank.folder());
    const QString path = files.question_files[std::size_t(file - 1)];
    constexpr qint16 count = 50;
    constexpr qint16 offset = 160;

    // a clock reading whose draw uses the file, found on the intact bank
    double reading = 30000.5;
    QuestionDraw::Drawn intact;
    qsizetype position = -1;
    for (int attempt = 0; position < 0; ++attempt) {
        QVERIFY(attempt < 100);
        reading += 1;
        RandomSource random;
        intact = QuestionDraw::drawAndRead(files, random, clockFrom(reading), count, offset);
        QVERIFY2(intact.ok(), qPrintable(intact.error));
        position = intact.file_indexes.indexOf(qint16(file));
    }
    const int record = intact.record_numbers[position];

    if (fault == u"missing" || fault == u"directory") {
        QVERIFY(QFile::remove(path));
        if (fault == u"directory")
            QVERIFY(QDir().mkdir(path));
    } else {
        QFile data(path);
        const int keep = fault == u"short" ? 100 * QuestionRecord::Size
                                           : record * QuestionRecord::Size - 1;
        QVERIFY(data.resize(keep));
    }

    RandomSource random;
    const QuestionDraw::Drawn drawn = QuestionDraw::drawAndRead(files, random, clockFrom(reading), count, offset);
    QVERIFY(!drawn.ok());
    QVERIFY2(drawn.error.contains(path), qPrintable(drawn.error));
    QVERIFY2(namesRecord(drawn.error, record), qPrintable(drawn.error));
    // the draw stops at the first record it cannot read
    QCOMPARE(drawn.record_numbers, intact.record_numbers);
    QCOMPARE(drawn.records, intact.records.first(position));
    QCOMPARE(drawn.file_indexes, intact.file_indexes.first(position));
}

void QuestionDrawTest::readRecord_data()
{
    QTest::addColumn<int>("wholeRecords");
    QTest::addColumn<int>("extraBytes"); // a record cut short at the end of the file
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("readable");

    QTest::newRow("first") << 3 << 100 << 1 << true;
    QTest::newRow("last whole record") << 3 << 100 << 3 << true;
    QTest::newRow("the cut record") << 3 << 100 << 4 << false;
    QTest::newRow("after the cut record") << 3 << 100 << 5 << false;
    QTest::newRow("last record, file of whole records") << 3 << 0 << 3 << true;
    QTest::newRow("one past the end") << 3 << 0 << 4 << false;
    QTest::newRow("one byte short") << 2 << 213 << 3 << false;
    QTest::newRow("far past the end") << 3 << 0 << 32767 << false;
    QTest::newRow("record 0") << 3 << 0 << 0 << false;
    QTest::newRow("record -1") << 3 << 0 << -1 << false;
    QTest::newRow("empty file") << 0 << 0 << 1 << false;
}

void QuestionDrawTest::readRecord()
{
    QFETCH(int, wholeRecords);
    QFETCH(int, extraBytes);
    QFETCH(int, record);
    QFETCH(bool, readable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quest1.dat"));
    QByteArray content;
    for (int n = 1; n <= wholeRecords + 1; ++n)
        content += numberedRecord(n);
    content.truncate(wholeRecords * QuestionRecord::Size + extraBytes);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    const RecordRead read = readQuestionRecord(path, record);
    QCOMPARE(read.ok(), readable);
    if (readable) {
        QCOMPARE(read.bytes, numberedRecord(record));
    } else {
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(read.error.contains(path), qPrintable(read.error));
        QVERIFY2(namesRecord(read.error, record), qPrintable(read.error));
    }
}

QTEST_GUILESS_MAIN(QuestionDrawTest)
#include "tst_questiondraw.moc"
