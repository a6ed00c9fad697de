#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// One 214-byte record of a question file. Fields keep their full width:
// nothing is trimmed, so padding blanks stay part of the text.
struct QuestionRecord
{
    static constexpr int Size = 214;

    struct Field
    {
        int offset;
        int width;
    };
    static constexpr Field QuestionField{0, 80};
    static constexpr Field ChoiceFields[4]{{80, 30}, {110, 30}, {140, 30}, {170, 30}};
    static constexpr Field KeyField{200, 1};
    static constexpr Field ReferenceField{201, 13};

    QString question;
    QString choices[4]; // A to D
    QString key;
    QString reference;

    // bytes must be exactly Size long.
    static QuestionRecord split(QByteArrayView bytes);

    // Pads each field with blanks to its width; empty when a field is too long
    // or holds a character outside Windows-1252.
    std::optional<QByteArray> join() const;
};
