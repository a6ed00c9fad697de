#pragma once

#include <QString>

// A row or question of an imported file that could not be imported, or a
// fault of the whole file.
struct ImportProblem
{
    int row = 0;    // the spreadsheet's row, header included, or the question's number; 0: the whole file
    int column = 0; // from 1; 0 when the problem is the whole row's
    QString place;  // "row 4, column C (answer b)", "question 3", or empty for the whole file
    QString message;

    // Column 1 is A, 27 is AA, as spreadsheets name them.
    static QString columnLetters(int column);
    static ImportProblem atRow(int row, const QString &message);
    static ImportProblem atCell(int row, int column, const QString &columnLabel, const QString &message);
    static ImportProblem atQuestion(int number, const QString &message);

    // "file: place: message", or "file: message"
    QString text(const QString &file) const;
};
