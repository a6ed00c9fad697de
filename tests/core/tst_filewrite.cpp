#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "core/filewrite.h"
#include "testfiles.h"

namespace {

unsigned modeOf(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 07777) : 0;
}

} // namespace

class FileWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
    void refusesWhatIsNoRegularFile_data();
    void refusesWhatIsNoRegularFile();
};

void FileWriteTest::replace_data()
{
    QTest::addColumn<QString>("before"); // "none", "file" or "link"
    QTest::addColumn<int>("mode");       // of the file before; of a new one, after the umask 027
    QTest::addColumn<int>("expectedMode");

    QTest::newRow("new file") << "none" << 0 << 0640;
    QTest::newRow("file of mode 0600") << "file" << 0600 << 0600;
    QTest::newRow("file of mode 0664") << "file" << 0664 << 0664;
    QTest::newRow("link to a file of mode 0644") << "link" << 0644 << 0644;
}

// The bytes replace the file whole; its mode stays, a link stays a link, and
// nothing else is left in the folder.
void FileWriteTest::replace()
{
    QFETCH(QString, before);
    QFETCH(int, mode);
    QFETCH(int, expectedMode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    const QString path = before == u"link" ? dir.filePath(QStringLiteral("link.txt")) : target;
    if (before != u"none") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(10000, 'o')), 10000);
        file.close();
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    }
    if (before == u"link")
        QVERIFY(QFile::link(QStringLiteral("target.txt"), path));

    const mode_t savedMask = ::umask(027);
    const auto restore = qScopeGuard([savedMask] { ::umask(savedMask); });
    const QString error = FileWrite::replace(path, "new\r\n");
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QCOMPARE(TestFiles::read(target), QByteArray("new\r\n"));
    QCOMPARE(int(modeOf(target)), expectedMode);
    QCOMPARE(QFileInfo(path).isSymLink(), before == u"link");
    QStringList expected{QStringLiteral("target.txt")};
    if (before == u"link")
        expected.prepend(QStringLiteral("link.txt"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             expected);
}

void FileWriteTest::refusesWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");

    QTest::newRow("FIFO") << "fifo" << "it is a FIFO, not a regular file";
    QTest::newRow("folder") << "folder" << "it is a folder, not a regular file";
    QTest::newRow("missing folder") << "missing folder" << "cannot make a file in the folder %1/missing: No such file or directory";
}

// Nothing takes the place of a FIFO or a folder, and nothing blocks on one.
void FileWriteTest::refusesWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("out"));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    else if (kind == u"folder")
        QVERIFY(QDir().mkdir(path));
    else
        path = dir.filePath(QStringLiteral("missing/out"));
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QCOMPARE(FileWrite::replace(path, "bytes"), QString(error).replace(QStringLiteral("%1"), dir.path()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QCOMPARE(QFileInfo(path).isFile(), false);
}

QTEST_GUILESS_MAIN(FileWriteTest)
#include "tst_filewrite.moc"
