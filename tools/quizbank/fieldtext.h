#pragma once

#include <questionrecord.h>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The seven fields of a record as the tool names them in its messages.
namespace FieldText {

struct NamedField
{
    const char *name;
    QuestionRecord::Field field;
};

// In record order, which is also the column order of a source after the band.
inline constexpr std::array<NamedField, 7> Fields{{
    {"question", QuestionRecord::QuestionField},
    {"answer a", QuestionRecord::ChoiceFields[0]},
    {"answer b", QuestionRecord::ChoiceFields[1]},
    {"answer c", QuestionRecord::ChoiceFields[2]},
    {"answer d", QuestionRecord::ChoiceFields[3]},
    {"key", QuestionRecord::KeyField},
    {"reference", QuestionRecord::ReferenceField},
}};
inline constexpr int KeyIndex = 5;

QString &text(QuestionRecord &record, int index);
const QString &text(const QuestionRecord &record, int index);

QString withoutTrailingBlanks(QStringView text);
bool isBlank(QStringView text);
bool allBlank(const QuestionRecord &record);
// The form in which two questions or two answers count as the same.
QString comparable(QStringView text);
// In characters, not UTF-16 units.
int length(QStringView text);
// "U+00E9"
QString codePoint(char32_t c);
// "x", "x and y", "x, y and z"
QString listed(const QStringList &items);
// "question has control characters U+0001 and U+0009"
QString controlFault(QStringView fieldName, const QStringList &codePoints);

} // namespace FieldText
