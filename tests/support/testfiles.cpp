#include "testfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace TestFiles {

void runAsNobody(const QString &folder, const QString &testCase, const QProcessEnvironment &environment,
                 const QStringList &programs)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to drop root for this case");
    QVERIFY(QFile::setPermissions(folder, OpenToAll));
    QString self;
    for (const QString &source : QStringList{QCoreApplication::applicationFilePath()} + programs) {
        const QString copy = folder + u'/' + QFileInfo(source).fileName();
        QVERIFY(QFile::copy(source, copy));
        QVERIFY(QFile::setPermissions(copy, OpenToAll));
        if (self.isEmpty())
            self = copy;
    }

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=%1").arg(Nobody), QStringLiteral("--regid=%1").arg(Nobody),
                          QStringLiteral("--clear-groups"), self, testCase});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    // the case ran there, and did not just go missing
    const QString passed = QStringLiteral("::%1(%2)").arg(testCase.section(u':', 0, 0), testCase.section(u':', 1));
    bool ran = false;
    for (const QString &line : output.split(u'\n'))
        ran = ran || (line.startsWith(QStringLiteral("PASS   : ")) && line.endsWith(passed));
    QVERIFY2(ran, qPrintable(output));
}

} // namespace TestFiles
