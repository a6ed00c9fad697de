#include "questionrecord.h"

#include "cp1252.h"

namespace {

QString fieldOf(QByteArrayView bytes, QuestionRecord::Field field)
{
    return Cp1252::decode(bytes.sliced(field.offset, field.width));
}

bool put(QByteArray &record, QuestionRecord::Field field, const QString &text)
{
    const auto bytes = Cp1252::encode(text);
    if (!bytes || bytes->size() > field.width)
        return false;
    record.replace(field.offset, bytes->size(), *bytes);
    return true;
}

} // namespace

QuestionRecord QuestionRecord::split(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == Size);
    QuestionRecord r;
    r.question = fieldOf(bytes, QuestionField);
    for (int i = 0; i < 4; ++i)
        r.choices[i] = fieldOf(bytes, ChoiceFields[i]);
    r.key = fieldOf(bytes, KeyField);
    r.reference = fieldOf(bytes, ReferenceField);
    return r;
}

std::optional<QByteArray> QuestionRecord::join() const
{
    QByteArray record(Size, ' ');
    bool ok = put(record, QuestionField, question);
    for (int i = 0; i < 4; ++i)
        ok = put(record, ChoiceFields[i], choices[i]) && ok;
    ok = put(record, KeyField, key) && ok;
    ok = put(record, ReferenceField, reference) && ok;
    if (!ok)
        return std::nullopt;
    return record;
}
