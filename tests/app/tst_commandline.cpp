#include "app/commandline.h"

#include <QDir>
#include <QTest>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void helpListsTheBank();
};

void CommandLineTest::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("bankFolder");
    QTest::addColumn<QString>("problem");

    const int play = int(CommandLine::Action::Play);
    const int help = int(CommandLine::Action::ShowHelp);
    const int wrong = int(CommandLine::Action::WrongUse);
    QTest::newRow("nothing: the bank beside the program") << QStringList() << play << QString() << QString();
    QTest::newRow("absolute folder") << QStringList{"--bank", "/srv/quiz/family"} << play << "/srv/quiz/family"
                                     << QString();
    QTest::newRow("joined with =") << QStringList{"--bank=/srv/quiz"} << play << "/srv/quiz" << QString();
    QTest::newRow("relative folder, from where it was started")
        << QStringList{"--bank", "family"} << play << QDir::current().filePath("family") << QString();
    QTest::newRow("help") << QStringList{"--help"} << help << QString() << QString();
    QTest::newRow("short help with a bank") << QStringList{"--bank", "x", "-h"} << help << QString() << QString();
    QTest::newRow("no folder") << QStringList{"--bank"} << wrong << QString() << "Missing value after '--bank'.";
    QTest::newRow("empty folder") << QStringList{"--bank", ""} << wrong << QString() << "--bank needs a folder";
    QTest::newRow("two folders") << QStringList{"--bank", "a", "--bank", "b"} << wrong << QString()
                                 << "--bank given more than once";
    QTest::newRow("unknown option") << QStringList{"--banks", "a"} << wrong << QString() << "Unknown option 'banks'.";
    QTest::newRow("a folder without the option") << QStringList{"family"} << wrong << QString()
                                                 << "unexpected argument family";
}

void CommandLineTest::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, bankFolder);
    QFETCH(QString, problem);

    const CommandLine line = CommandLine::parse(QStringList{"quizhall"} + args);
    QCOMPARE(int(line.action), action);
    QCOMPARE(line.bank_folder, bankFolder);
    QCOMPARE(line.problem, problem);
}

void CommandLineTest::helpListsTheBank()
{
    const QString help = CommandLine::helpText();
    QVERIFY(help.startsWith(u"Usage: quizhall [--bank FOLDER]\n"));
    QVERIFY(help.contains(u"  --bank FOLDER  "));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
