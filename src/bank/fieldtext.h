#pragma once

#include "core/questionrecord.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The text of a field as the bank tools judge and report it.
namespace FieldText {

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

// What keeps the text out of field Fields[index] of a question file: its length,
// control characters and characters outside Windows-1252. With valid_utf8
// false, U+FFFD is taken for an invalid sequence reported already. The
// messages call the field by name, or by its name in Fields.
QStringList fieldFaults(int index, QStringView text, bool valid_utf8 = true, const QString &name = {});

} // namespace FieldText
