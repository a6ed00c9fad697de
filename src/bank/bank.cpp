#include "bank/bank.h"

#include "bank/bankchecker.h"
#include "bank/bankio.h"
#include "bank/packer.h"

#include <QDir>
#include <QFileInfo>

Bank Bank::empty()
{
    Bank bank;
    for (int n = 1; n <= FileCount; ++n)
        bank.files[std::size_t(n - 1)].name = sourceName(n);
    return bank;
}

QString Bank::sourceName(int n)
{
    return QStringLiteral("quest%1.tsv").arg(n);
}

QString Bank::packedName(int n)
{
    return QStringLiteral("quest%1.dat").arg(n);
}

QList<Fault> Bank::faults() const
{
    return BankChecker::check(list());
}

namespace BankFolder {

BankOpened open(const QString &folder)
{
    const QDir dir(folder);
    BankOpened opened;
    for (int n = 1; n <= Bank::FileCount; ++n) {
        QString path = dir.filePath(Bank::sourceName(n));
        if (!QFileInfo::exists(path))
            path = dir.filePath(Bank::packedName(n));
        if (!QFileInfo::exists(path)) {
            opened.errors.append(QStringLiteral("%1: has neither %2 nor %3")
                                     .arg(folder, Bank::sourceName(n), Bank::packedName(n)));
            continue;
        }
        BankIo::FileRead read = BankIo::readBankFile(path);
        if (!read.ok())
            opened.errors.append(read.error);
        else
            opened.bank.files[std::size_t(n - 1)] = std::move(read.file);
    }
    return opened;
}

QStringList saveSources(const Bank &bank, const QString &folder)
{
    const QDir dir(folder);
    QStringList errors;
    for (int n = 1; n <= Bank::FileCount; ++n) {
        const QByteArray source = Packer::unpack(bank.files[std::size_t(n - 1)]);
        const QString error = BankIo::writeAtomically(dir.filePath(Bank::sourceName(n)), source);
        if (!error.isEmpty())
            errors.append(error);
    }
    return errors;
}

BankPacked pack(const Bank &bank, const QString &folder)
{
    BankPacked result;
    const Packer::Packed packed = Packer::packChecked(bank.list());
    result.faults = packed.faults;
    if (!packed.ok())
        return result;
    const QDir dir(folder);
    for (int n = 1; n <= Bank::FileCount; ++n) {
        const QString error = BankIo::writeAtomically(dir.filePath(Bank::packedName(n)), packed.files[n - 1]);
        if (!error.isEmpty())
            result.errors.append(error);
    }
    return result;
}

} // namespace BankFolder
