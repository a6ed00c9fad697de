#include "bank/bankchecker.h"

#include "bank/fieldtext.h"

#include <QHash>

#include <algorithm>

namespace {

// What the game needs of one question.
QStringList entryFaults(const BankEntry &entry)
{
    const QuestionRecord &r = entry.fields;
    if (FieldText::allBlank(r))
        return {QStringLiteral("all fields are blank")};

    QStringList faults;
    if (FieldText::isBlank(r.question))
        faults.append(QStringLiteral("question is blank"));
    for (int i = 0; i < 4; ++i) {
        if (FieldText::isBlank(r.choices[i]))
            faults.append(QStringLiteral("answer %1 is blank").arg(QChar(u'a' + i)));
    }
    // the game compares the key exactly: "A" or " a" matches no answer
    static const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                  QStringLiteral("d")};
    if (!keys.contains(r.key))
        faults.append(QStringLiteral("key \"%1\" is not one of a, b, c, d").arg(r.key));
    for (int later = 1; later < 4; ++later) {
        if (FieldText::isBlank(r.choices[later]))
            continue;
        for (int earlier = 0; earlier < later; ++earlier) {
            if (FieldText::comparable(r.choices[earlier]) == FieldText::comparable(r.choices[later])) {
                faults.append(QStringLiteral("answers %1 and %2 are the same")
                                  .arg(QChar(u'a' + earlier))
                                  .arg(QChar(u'a' + later)));
                break;
            }
        }
    }
    return faults;
}

Fault faultAt(const BankFile &file, int place, const QString &message)
{
    if (file.kind == BankFile::Kind::Source)
        return Fault{file.name, place, 0, message};
    return Fault{file.name, 0, place, message};
}

// The record layout fixes the bands of a question file; a source must fill them.
QList<Fault> bandFaults(const BankFile &file)
{
    QList<Fault> faults;
    for (const Band band : Bands::All) {
        int count = 0;
        int firstSurplus = 0;
        for (const BankEntry &entry : file.entries) {
            if (entry.band != band)
                continue;
            if (++count == Bands::QuestionsPerBand + 1)
                firstSurplus = entry.place;
        }
        if (count == Bands::QuestionsPerBand)
            continue;
        // a surplus is shown where it begins; a shortage has no place of its own
        faults.append(faultAt(file, firstSurplus,
                              QStringLiteral("%1 band has %2 questions, expected %3")
                                  .arg(Bands::name(band))
                                  .arg(count)
                                  .arg(Bands::QuestionsPerBand)));
    }
    return faults;
}

int placeOf(const Fault &fault)
{
    return fault.line > 0 ? fault.line : fault.record;
}

} // namespace

namespace BankChecker {

QList<Fault> check(const QList<BankFile> &files)
{
    struct Seen
    {
        qsizetype file;
        int place;
    };
    QHash<QString, Seen> questions;

    QList<Fault> all;
    for (qsizetype f = 0; f < files.size(); ++f) {
        const BankFile &file = files[f];
        QList<Fault> faults = file.faults;
        if (file.kind == BankFile::Kind::Source)
            faults.append(bandFaults(file));

        for (const BankEntry &entry : file.entries) {
            for (const QString &message : entryFaults(entry))
                faults.append(faultAt(file, entry.place, message));

            if (FieldText::isBlank(entry.fields.question))
                continue;
            const QString question = FieldText::comparable(entry.fields.question);
            const auto seen = questions.constFind(question);
            if (seen == questions.cend()) {
                questions.insert(question, Seen{f, entry.place});
                continue;
            }
            const BankFile &first = files[seen->file];
            const QString where = seen->file == f
                ? (file.kind == BankFile::Kind::Source ? QStringLiteral("line %1") : QStringLiteral("record %1"))
                      .arg(seen->place)
                : faultAt(first, seen->place, {}).place();
            faults.append(faultAt(file, entry.place, QStringLiteral("duplicate question: same as %1").arg(where)));
        }

        std::stable_sort(faults.begin(), faults.end(),
                         [](const Fault &a, const Fault &b) { return placeOf(a) < placeOf(b); });
        all.append(faults);
    }
    return all;
}

} // namespace BankChecker
