#include "bankfixture.h"

#include "bank/bankfolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QString tag(int file)
{
    return QStringLiteral("F%1 ").arg(file);
}

void put(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder of five clean sources, each with its own tag.
void putCleanSources(const QTemporaryDir &dir)
{
    for (int n = 1; n <= BankFolder::FileCount; ++n)
        put(dir, BankFolder::sourceName(n), BankFixture::source(BankFixture::lines(tag(n))));
}

QStringList questionsOf(const BankFile &file)
{
    QStringList questions;
    for (const BankEntry &entry : file.entries)
        questions.append(entry.fields.question);
    return questions;
}

QStringList fixtureQuestions(const QString &tag)
{
    QStringList questions;
    for (const QString &line : BankFixture::lines(tag).mid(1))
        questions.append(line.split(u'\t')[1]);
    return questions;
}

} // namespace

class BankFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void opensEachFileAsFound_data();
    void opensEachFileAsFound();
    void refusesWhatCannotBeSavedBack_data();
    void refusesWhatCannotBeSavedBack();
    void savesAndPacksACleanBank();
    void packsNothingFromAFaultyBank();
    void aFailedWriteLeavesTheFileAsItWas();
};

void BankFolderTest::opensEachFileAsFound_data()
{
    QTest::addColumn<QByteArray>("source");   // quest1.tsv, none when empty
    QTest::addColumn<QByteArray>("packed");   // quest1.dat, none when empty
    QTest::addColumn<QStringList>("questions"); // of quest1 as opened

    const QByteArray source = BankFixture::source(BankFixture::lines(tag(1)));
    const QByteArray crlf = BankFixture::source(BankFixture::lines(tag(1)), "\r\n");
    const QByteArray other = BankFixture::packed(QStringLiteral("Other "));
    QStringList trimmed = fixtureQuestions(QStringLiteral("Other "));

    QTest::newRow("source") << source << QByteArray() << fixtureQuestions(tag(1));
    QTest::newRow("source with CR LF and a byte order mark")
        << QByteArray("\xEF\xBB\xBF") + crlf << QByteArray() << fixtureQuestions(tag(1));
    QTest::newRow("question file") << QByteArray() << other << trimmed;
    QTest::newRow("the source before the question file") << source << other << fixtureQuestions(tag(1));
    QTest::newRow("neither: an empty file") << QByteArray() << QByteArray() << QStringList();

    // faults of what the rows say are the editor's to show, not a reason to refuse
    QStringList lines = BankFixture::lines(tag(1));
    lines[1].replace(QStringLiteral("Which café"), QString(90, u'x'));
    QStringList withLong = fixtureQuestions(tag(1));
    withLong[0] = lines[1].split(u'\t')[1];
    QTest::newRow("source with a field too long") << BankFixture::source(lines) << QByteArray() << withLong;

    // a question file with a blank place opens with that place to fill
    QByteArray gap = other;
    gap.replace(2 * 214, 214, QByteArray(214, ' '));
    QStringList withGap = trimmed;
    withGap.removeAt(2);
    QTest::newRow("question file with a blank record") << QByteArray() << gap << withGap;
}

void BankFolderTest::opensEachFileAsFound()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, packed);
    QFETCH(QStringList, questions);

    QTemporaryDir dir;
    putCleanSources(dir);
    QVERIFY(QFile::remove(dir.filePath(BankFolder::sourceName(1))));
    if (!source.isEmpty())
        put(dir, BankFolder::sourceName(1), source);
    if (!packed.isEmpty())
        put(dir, BankFolder::packedName(1), packed);

    const BankFolder::Opened opened = BankFolder::open(dir.path());
    QCOMPARE(opened.error, QString());
    QCOMPARE(opened.files.size(), BankFolder::FileCount);
    QCOMPARE(opened.files[0].name, QStringLiteral("quest1.tsv"));
    QCOMPARE(opened.files[0].kind, BankFile::Kind::Source);
    QCOMPARE(questionsOf(opened.files[0]), questions);
    QCOMPARE(questionsOf(opened.files[4]), fixtureQuestions(tag(5)));
}

void BankFolderTest::refusesWhatCannotBeSavedBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // the part of the message that says why

    QStringList lines = BankFixture::lines(tag(3));
    QStringList header = lines;
    header[0] = QStringLiteral("band\tquestion");
    QTest::newRow("bad header") << "quest3.tsv" << BankFixture::source(header)
                                << "quest3.tsv:1: bad header: expected the columns";
    QStringList columns = lines;
    columns.insert(5, QStringLiteral("beginner\tToo few?\ta"));
    QTest::newRow("a row that is not a question")
        << "quest3.tsv" << BankFixture::source(columns) << "quest3.tsv:6: wrong column count: 3 columns";
    QStringList band = lines;
    band[7].replace(QStringLiteral("beginner"), QStringLiteral("easy"));
    QTest::newRow("a row of no band") << "quest3.tsv" << BankFixture::source(band)
                                      << "quest3.tsv:8: unknown band \"easy\"";
    QTest::newRow("bytes that are not UTF-8")
        << "quest3.tsv" << BankFixture::source(lines).replace("First 4", "First \xFF") << "quest3.tsv:5: not valid UTF-8";
    QTest::newRow("a blank line at the end") << "quest3.tsv" << BankFixture::source(lines) + "\n"
                                             << "quest3.tsv:239: wrong column count: 1 column";
    QTest::newRow("question file of a wrong size")
        << "quest3.dat" << BankFixture::packed(tag(3)).left(100 * 214) << "quest3.dat: has 100 records";
}

void BankFolderTest::refusesWhatCannotBeSavedBack()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    QTemporaryDir dir;
    putCleanSources(dir);
    QVERIFY(QFile::remove(dir.filePath(BankFolder::sourceName(3))));
    put(dir, name, bytes);

    const BankFolder::Opened opened = BankFolder::open(dir.path());
    QVERIFY(opened.files.isEmpty());
    QVERIFY2(opened.error.startsWith(dir.filePath(name) + QStringLiteral(" cannot be opened for editing:\n")),
             qPrintable(opened.error));
    QVERIFY2(opened.error.contains(error), qPrintable(opened.error));
}

void BankFolderTest::savesAndPacksACleanBank()
{
    QTemporaryDir from;
    putCleanSources(from);
    const BankFolder::Opened opened = BankFolder::open(from.path());
    QCOMPARE(opened.error, QString());

    QTemporaryDir to;
    const BankFolder::Saved saved = BankFolder::save(to.path(), opened.files);
    QCOMPARE(saved.error, QString());
    QVERIFY(saved.packed);
    for (int n = 1; n <= BankFolder::FileCount; ++n) {
        QCOMPARE(contents(to.filePath(BankFolder::sourceName(n))), BankFixture::source(BankFixture::lines(tag(n))));
        QCOMPARE(contents(to.filePath(BankFolder::packedName(n))), BankFixture::packed(tag(n)));
    }
}

void BankFolderTest::packsNothingFromAFaultyBank()
{
    QTemporaryDir dir;
    putCleanSources(dir);
    const QByteArray oldPacked("an older question file");
    for (int n = 1; n <= BankFolder::FileCount; ++n)
        put(dir, BankFolder::packedName(n), oldPacked);
    QList<BankFile> files = BankFolder::open(dir.path()).files;
    QCOMPARE(files.size(), BankFolder::FileCount);
    // one repeated question across two files is a fault of the bank, not of either file
    files[4].entries[0].fields.question = files[0].entries[5].fields.question;

    const BankFolder::Saved saved = BankFolder::save(dir.path(), files);
    QCOMPARE(saved.error, QString());
    QVERIFY(!saved.packed);
    QVERIFY(contents(dir.filePath(QStringLiteral("quest5.tsv"))).contains(files[0].entries[5].fields.question.toUtf8()));
    for (int n = 1; n <= BankFolder::FileCount; ++n)
        QCOMPARE(contents(dir.filePath(BankFolder::packedName(n))), oldPacked);
}

// Under the file size limit the write fails part way; the old file must stay.
// The bank is small, so a buffered write would fail only at the commit.
void BankFolderTest::aFailedWriteLeavesTheFileAsItWas()
{
    QTemporaryDir dir;
    const QByteArray old("band\tquestion\ta\tb\tc\td\tkey\treference\n");
    put(dir, BankFolder::sourceName(1), old);
    QList<BankFile> files = BankFolder::open(dir.path()).files;
    QCOMPARE(files.size(), BankFolder::FileCount);
    for (int i = 0; i < 20; ++i) {
        QuestionRecord r;
        r.question = QStringLiteral("Question %1?").arg(i);
        files[0].entries.append(BankEntry{Band::Beginner, i + 2, r});
    }

    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const auto restore = qScopeGuard([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
    });
    rlimit small = before;
    small.rlim_cur = 200;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    const BankFolder::Saved saved = BankFolder::save(dir.path(), files);
    QVERIFY2(saved.error.startsWith(QStringLiteral("cannot write %1: ").arg(dir.filePath("quest1.tsv"))),
             qPrintable(saved.error));
    QVERIFY(!saved.packed);
    QCOMPARE(contents(dir.filePath(BankFolder::sourceName(1))), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{BankFolder::sourceName(1)});
}

QTEST_GUILESS_MAIN(BankFolderTest)
#include "tst_bankfolder.moc"
