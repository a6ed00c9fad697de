#pragma once

#include "bankfixture.h"

#include "bank/bank.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// A bank folder of five clean sources; the questions of file N start with "FN ".
namespace EditorFixture {

inline QString tag(int file)
{
    return QStringLiteral("F%1 ").arg(file);
}

// change may alter the lines of each file (1 to 5) before they are written
inline bool write(const QTemporaryDir &dir, const std::function<void(int, QStringList &)> &change = {})
{
    for (int n = 1; n <= Bank::FileCount; ++n) {
        QStringList lines = BankFixture::lines(tag(n));
        if (change)
            change(n, lines);
        QFile file(dir.filePath(Bank::sourceName(n)));
        const QByteArray bytes = BankFixture::source(lines);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The fixture's question n (from 1) of a band in file N.
inline QString question(int file, Band band, int n)
{
    return BankFixture::lines(tag(file))[BankFixture::firstLine(band) + n - 2].split(u'\t')[1];
}

inline Bank bank(const std::function<void(int, QStringList &)> &change = {})
{
    QTemporaryDir dir;
    if (!write(dir, change))
        return Bank::empty();
    return BankFolder::openForEditing(dir.path()).bank;
}

} // namespace EditorFixture
