#pragma once

#include "bank/importproblem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

// A spreadsheet saved as CSV, as LibreOffice Calc and Excel write it: comma,
// semicolon or tab between fields, quoted fields that hold quotes ("") and
// line breaks, in UTF-8 with or without a byte order mark, or in Windows-1252.
struct CsvTable
{
    QList<QStringList> rows; // the header first; a row of the spreadsheet each
    QChar separator = u',';
    // Rows the reading could not make sense of; those rows are not to be imported.
    QList<ImportProblem> problems;

    // UTF-8 unless a byte is not, then Windows-1252; the separator is the one
    // found most often outside quotes in the first row.
    static CsvTable read(QByteArrayView bytes);

    // UTF-8 with a byte order mark, commas, CR LF, quotes only where needed.
    static QByteArray write(const QList<QStringList> &rows);
};
