#include "bankfixture.h"

#include "bank/bank.h"
#include "bank/bankio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString tag(int n)
{
    return QStringLiteral("%1: ").arg(n);
}

} // namespace

// A bank as a folder of five files: opened, saved and packed as the editor and quizbank do.
class BankFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensSourcesBeforeQuestionFiles();
    void missingFileIsNamed();
    void savedSourcesOpenAgain();
    void packsOnlyABankWithoutFaults();
    void readsOnlyRegularFiles();

private:
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }
    std::unique_ptr<QTemporaryDir> dir;
};

// A clean bank: quest1 to quest4 as sources, quest5 only as a question file.
void BankFolderTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    for (int n = 1; n <= 4; ++n)
        QVERIFY(write(path(Bank::sourceName(n)), BankFixture::source(BankFixture::lines(tag(n)))));
    QVERIFY(write(path(Bank::packedName(5)), BankFixture::packed(tag(5))));
}

void BankFolderTest::opensSourcesBeforeQuestionFiles()
{
    // a stale question file beside its source is not what the author edits
    QVERIFY(write(path(Bank::packedName(1)), BankFixture::packed(QStringLiteral("old: "))));
    const BankOpened opened = BankFolder::open(dir->path());
    QVERIFY(opened.ok());
    QCOMPARE(opened.bank.files[0].name, path(Bank::sourceName(1)));
    QCOMPARE(opened.bank.files[0].kind, BankFile::Kind::Source);
    QCOMPARE(opened.bank.files[0].entries.first().fields.question, tag(1) + "Which café is open, question 1?");
    QCOMPARE(opened.bank.files[4].name, path(Bank::packedName(5)));
    QCOMPARE(opened.bank.files[4].kind, BankFile::Kind::Packed);
    QVERIFY(opened.bank.faults().isEmpty());
}

void BankFolderTest::missingFileIsNamed()
{
    QVERIFY(QFile::remove(path(Bank::sourceName(3))));
    const BankOpened opened = BankFolder::open(dir->path());
    QCOMPARE(opened.errors, QStringList{dir->path() + ": has neither quest3.tsv nor quest3.dat"});
}

void BankFolderTest::savedSourcesOpenAgain()
{
    const BankOpened opened = BankFolder::open(dir->path());
    QTemporaryDir other;
    QCOMPARE(BankFolder::saveSources(opened.bank, other.path()), QStringList());
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(contents(QDir(other.path()).filePath(Bank::sourceName(n))), contents(path(Bank::sourceName(n))));
    // the question file comes out as the source it was packed from
    QCOMPARE(contents(QDir(other.path()).filePath(Bank::sourceName(5))),
             BankFixture::source(BankFixture::lines(tag(5))));

    const QString nowhere = other.filePath(QStringLiteral("missing"));
    const QStringList errors = BankFolder::saveSources(opened.bank, nowhere);
    QCOMPARE(errors.size(), Bank::FileCount);
    QVERIFY2(errors.first().startsWith("cannot write " + nowhere + "/quest1.tsv: "), qPrintable(errors.first()));
}

void BankFolderTest::packsOnlyABankWithoutFaults()
{
    BankOpened opened = BankFolder::open(dir->path());
    const BankPacked packed = BankFolder::pack(opened.bank, dir->path());
    QVERIFY(packed.ok());
    for (int n = 1; n <= Bank::FileCount; ++n)
        QCOMPARE(contents(path(Bank::packedName(n))), BankFixture::packed(tag(n)));

    // a question of quest2 repeated in quest4: nothing is written, not even the files without a fault
    opened.bank.files[3].entries[0].fields.question = opened.bank.files[1].entries[0].fields.question;
    const QByteArray before = contents(path(Bank::packedName(1)));
    QVERIFY(QFile::remove(path(Bank::packedName(4))));
    const BankPacked refused = BankFolder::pack(opened.bank, dir->path());
    QCOMPARE(refused.faults.size(), 1);
    QCOMPARE(refused.faults.first().text(),
             path(Bank::sourceName(4)) + ":2: duplicate question: same as " + path(Bank::sourceName(2)) + ":2");
    QCOMPARE(contents(path(Bank::packedName(1))), before);
    QVERIFY(!QFile::exists(path(Bank::packedName(4))));
}

// A FIFO named like a source would block a read for ever.
void BankFolderTest::readsOnlyRegularFiles()
{
    const QString fifo = path(QStringLiteral("pipe.tsv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const BankIo::FileRead read = BankIo::readBankFile(fifo);
    QCOMPARE(read.error, "cannot read " + fifo + ": it is a FIFO, not a regular file");
}

QTEST_GUILESS_MAIN(BankFolderTest)
#include "tst_bankfolder.moc"
