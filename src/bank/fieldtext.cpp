#include "bank/fieldtext.h"

#include <QList>


namespace FieldText {

QString withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end).toString();
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool allBlank(const QuestionRecord &record)
{
    for (int i = 0; i < int(QuestionRecord::Fields.size()); ++i) {
        if (!isBlank(record.text(i)))
            return false;
    }
    return true;
}

QString comparable(QStringView text)
{
    return text.trimmed().toString().toCaseFolded();
}

int length(QStringView text)
{
    return int(text.toUcs4().size());
}

QString codePoint(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper();
}

QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString controlFault(QStringView fieldName, const QStringList &codePoints)
{
    return QStringLiteral("%1 has control %2 %3")
        .arg(fieldName, codePoints.size() == 1 ? QStringLiteral("character") : QStringLiteral("characters"),
             listed(codePoints));
}

} // namespace FieldText
