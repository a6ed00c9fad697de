#include <QTest>

#include "core/cp1252.h"
#include "core/datafiles.h"
#include "core/questionrecord.h"

namespace {

// Windows-1252 from 0x80 to 0x9F; zero where the code page defines no character.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Every field filled to its last character, blanks kept at the end of answer B,
// and bytes above 127 in the question, answer A and the reference.
QByteArray edgeRecordBytes()
{
    const QByteArray question = QByteArray("\x93" "Caf\xE9" "\x94" " costs how much?").leftJustified(79, '.') + "|";
    const QByteArray a = QByteArray("\x80" "2").leftJustified(29, '-') + "A";
    const QByteArray b = QByteArray("Yes").leftJustified(30, ' ');
    const QByteArray c = QByteArray(30, 'C');
    const QByteArray d = QByteArray("D").leftJustified(29, '_') + "d";
    const QByteArray key = "c";
    const QByteArray reference = "Ref \xA7" "12 p.999";
    return question + a + b + c + d + key + reference;
}

QuestionRecord edgeRecord()
{
    QuestionRecord r;
    r.question = (QStringLiteral(u"\u201CCaf\u00E9\u201D costs how much?").leftJustified(79, u'.')) + u'|';
    r.choices[0] = QStringLiteral(u"\u20AC2").leftJustified(29, u'-') + u'A';
    r.choices[1] = QStringLiteral("Yes").leftJustified(30, u' ');
    r.choices[2] = QString(30, u'C');
    r.choices[3] = QStringLiteral("D").leftJustified(29, u'_') + u'd';
    r.key = QStringLiteral("c");
    r.reference = QStringLiteral(u"Ref \u00A712 p.999");
    return r;
}

QString fieldNamed(const QuestionRecord &r, const QString &name)
{
    if (name == u"question")
        return r.question;
    if (name == u"key")
        return r.key;
    if (name == u"reference")
        return r.reference;
    return r.choices[name.back().unicode() - u'A'];
}

void setField(QuestionRecord &r, const QString &name, const QString &text)
{
    if (name == u"question")
        r.question = text;
    else if (name == u"key")
        r.key = text;
    else if (name == u"reference")
        r.reference = text;
    else
        r.choices[name.back().unicode() - u'A'] = text;
}

} // namespace

class QuestionRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void dataFiles_data();
    void dataFiles();

    void splitKeepsFieldsWhole_data();
    void splitKeepsFieldsWhole();
    void joinRoundTrip();
    void joinPadsShortFields();
    void joinRefuses_data();
    void joinRefuses();

    void cp1252EveryByte_data();
    void cp1252EveryByte();
    void cp1252AllBytesAsOneText();
    void cp1252Unencodable_data();
    void cp1252Unencodable();
};

void QuestionRecordTest::dataFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("app_folder");
    QTest::addColumn<QStringList>("question_files");
    QTest::addColumn<QString>("config_file");

    const auto quest = [](const QString &prefix) {
        QStringList names;
        for (int n = 1; n <= 5; ++n)
            names << prefix + QStringLiteral("quest%1.dat").arg(n);
        return names;
    };
    QTest::newRow("root /") << "/" << QChar(u'/') << "/" << quest("/") << "/qh.ini";
    QTest::newRow("folder /") << "/opt/quiz" << QChar(u'/') << "/opt/quiz/" << quest("/opt/quiz/")
                              << "/opt/quiz/qh.ini";
    QTest::newRow("folder ending in /") << "/opt/quiz/" << QChar(u'/') << "/opt/quiz/" << quest("/opt/quiz/")
                                        << "/opt/quiz/qh.ini";
    QTest::newRow("drive root \\") << "C:\\" << QChar(u'\\') << "C:\\" << quest("C:\\") << "C:\\qh.ini";
    QTest::newRow("folder \\") << "C:\\Quiz" << QChar(u'\\') << "C:\\Quiz\\" << quest("C:\\Quiz\\")
                               << "C:\\Quiz\\qh.ini";
    QTest::newRow("folder ending in \\") << "C:\\Quiz\\" << QChar(u'\\') << "C:\\Quiz\\" << quest("C:\\Quiz\\")
                                         << "C:\\Quiz\\qh.ini";
    // only the separator in use counts as one
    QTest::newRow("/ at the end, separator \\") << "C:/Quiz/" << QChar(u'\\') << "C:/Quiz/\\"
                                                << quest("C:/Quiz/\\") << "C:/Quiz/\\qh.ini";
    QTest::newRow("\\ at the end, separator /") << "/opt/a\\" << QChar(u'/') << "/opt/a\\/" << quest("/opt/a\\/")
                                                << "/opt/a\\/qh.ini";
}

void QuestionRecordTest::dataFiles()
{
    QFETCH(QString, folder);
    QFETCH(QChar, separator);
    QFETCH(QString, app_folder);
    QFETCH(QStringList, question_files);
    QFETCH(QString, config_file);

    const DataFiles files = DataFiles::in(folder, separator);
    QCOMPARE(files.app_folder, app_folder);
    QCOMPARE(QStringList(files.question_files.begin(), files.question_files.end()), question_files);
    QCOMPARE(files.config_file, config_file);
}

void QuestionRecordTest::splitKeepsFieldsWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    const QuestionRecord expected = edgeRecord();
    for (const char *field : {"question", "choice A", "choice B", "choice C", "choice D", "key", "reference"})
        QTest::newRow(field) << QString::fromLatin1(field) << fieldNamed(expected, QString::fromLatin1(field));
}

void QuestionRecordTest::splitKeepsFieldsWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, expected);

    const QByteArray bytes = edgeRecordBytes();
    QCOMPARE(bytes.size(), QuestionRecord::Size);
    const QuestionRecord r = QuestionRecord::split(bytes);
    QCOMPARE(fieldNamed(r, field), expected);
}

void QuestionRecordTest::joinRoundTrip()
{
    const QByteArray bytes = edgeRecordBytes();
    const auto joined = QuestionRecord::split(bytes).join();
    QVERIFY(joined);
    QCOMPARE(*joined, bytes);

    const auto fromFields = edgeRecord().join();
    QVERIFY(fromFields);
    QCOMPARE(*fromFields, bytes);
}

void QuestionRecordTest::joinPadsShortFields()
{
    QuestionRecord r;
    r.question = QStringLiteral("Short?");
    r.choices[0] = QStringLiteral("a1");
    r.choices[3] = QStringLiteral(u"\u00FF");
    r.key = QStringLiteral("d");
    const auto bytes = r.join();
    QVERIFY(bytes);
    QCOMPARE(bytes->size(), QuestionRecord::Size);
    QCOMPARE(bytes->left(80), QByteArray("Short?").leftJustified(80));
    QCOMPARE(bytes->mid(80, 30), QByteArray("a1").leftJustified(30));
    QCOMPARE(bytes->mid(110, 60), QByteArray(60, ' '));
    QCOMPARE(bytes->mid(170, 30), QByteArray("\xFF").leftJustified(30));
    QCOMPARE(bytes->at(200), 'd');
    QCOMPARE(bytes->mid(201), QByteArray(13, ' '));

    const QuestionRecord back = QuestionRecord::split(*bytes);
    QCOMPARE(back.question, QStringLiteral("Short?").leftJustified(80));
    QCOMPARE(back.reference, QString(13, u' '));
}

void QuestionRecordTest::joinRefuses_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("question of 80") << "question" << QString(80, u'q') << true;
    QTest::newRow("question of 81") << "question" << QString(81, u'q') << false;
    QTest::newRow("answer A of 31") << "choice A" << QString(31, u'a') << false;
    QTest::newRow("answer D of 30") << "choice D" << QString(30, u'd') << true;
    QTest::newRow("answer D of 31") << "choice D" << QString(31, u'd') << false;
    QTest::newRow("key of 2") << "key" << "ab" << false;
    QTest::newRow("reference of 13") << "reference" << QString(13, u'r') << true;
    QTest::newRow("reference of 14") << "reference" << QString(14, u'r') << false;
    QTest::newRow("trailing blank past the width") << "choice B" << QString(30, u'b') + u' ' << false;
    QTest::newRow("Y with diaeresis") << "choice C" << QStringLiteral(u"\u0178") << true;
    QTest::newRow("A with macron") << "question" << QStringLiteral(u"Caf\u0100") << false;
    QTest::newRow("CJK") << "reference" << QStringLiteral(u"\u4E2D") << false;
    QTest::newRow("emoji") << "choice A" << QStringLiteral(u"\U0001F600") << false;
    QTest::newRow("replacement character") << "key" << QStringLiteral(u"\uFFFD") << false;
}

void QuestionRecordTest::joinRefuses()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    QuestionRecord r = edgeRecord();
    setField(r, field, text);
    const auto bytes = r.join();
    QCOMPARE(bytes.has_value(), accepted);
    if (accepted) {
        QCOMPARE(bytes->size(), QuestionRecord::Size);
        QCOMPARE(fieldNamed(QuestionRecord::split(*bytes), field).trimmed(), text);
    }
}

void QuestionRecordTest::cp1252EveryByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<bool>("defined");

    for (int b = 0; b < 256; ++b) {
        const bool high = b >= 0x80 && b <= 0x9F;
        const char16_t mapped = high ? windows1252High[b - 0x80] : char16_t(b);
        // an undefined byte stands for the C1 code point of the same number
        QTest::addRow("0x%02X", b) << b << QChar(mapped ? mapped : char16_t(b)) << (mapped != 0 || b == 0);
    }
}

void QuestionRecordTest::cp1252EveryByte()
{
    QFETCH(int, byte);
    QFETCH(QChar, character);
    QFETCH(bool, defined);

    const QByteArray bytes(1, char(byte));
    const QString text = Cp1252::decode(bytes);
    QCOMPARE(text, QString(character));
    const auto back = Cp1252::encode(text);
    QVERIFY(back);
    QCOMPARE(*back, bytes);
    QCOMPARE(Cp1252::canEncode(character), defined);
}

void QuestionRecordTest::cp1252AllBytesAsOneText()
{
    QByteArray all(256, '\0');
    for (int b = 0; b < 256; ++b)
        all[b] = char(b);
    const QString text = Cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    const auto back = Cp1252::encode(text);
    QVERIFY(back);
    QCOMPARE(*back, all);
}

void QuestionRecordTest::cp1252Unencodable_data()
{
    QTest::addColumn<QChar>("character");

    // U+0080 and U+009F have bytes of their own meaning, the euro sign and Y with diaeresis
    QTest::newRow("U+0080") << QChar(u'\u0080');
    QTest::newRow("U+009F") << QChar(u'\u009F');
    QTest::newRow("U+0100") << QChar(u'\u0100');
    QTest::newRow("U+20AD") << QChar(u'\u20AD');
    QTest::newRow("U+FFFD") << QChar(u'\uFFFD');
    QTest::newRow("lone surrogate") << QChar(char16_t(0xD83D));
}

void QuestionRecordTest::cp1252Unencodable()
{
    QFETCH(QChar, character);

    QVERIFY(!Cp1252::canEncode(character));
    QVERIFY(!Cp1252::encode(QStringLiteral("ok") + character).has_value());
}

QTEST_GUILESS_MAIN(QuestionRecordTest)
#include "tst_questionrecord.moc"
