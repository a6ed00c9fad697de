#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A bank as a folder: quest1 to quest5, each as a source (.tsv) or a question
// file (.dat), the source preferred where both are there.
namespace BankFolder {

inline constexpr int FileCount = 5;

// number counts from 1
QString sourceName(int number);
QString packedName(int number);

struct Opened
{
    // five sources, named sourceName(n), entries in file order; empty when error is set
    QList<BankFile> files;
    QString error;
};

// A missing file opens as an empty source. A file that could not be saved
// back unchanged (a bad header, a row that is not a question, bytes a
// source cannot hold) is refused, with its faults in the error.
Opened open(const QString &folder);

// The sources as they would be read back from their saved bytes: the faults
// are those quizbank check reports for the saved files.
QList<BankFile> reread(const QList<BankFile> &files);

// Written in full or not at all; the error names the file.
QString writeAtomically(const QString &path, const QByteArray &bytes);

struct Saved
{
    bool packed = false; // the question files were written too
    QString error;
};

// Writes the five sources and, when the bank has no fault, packs the five
// question files. A bank with a fault leaves the question files untouched.
Saved save(const QString &folder, const QList<BankFile> &files);

} // namespace BankFolder
