#pragma once

#include "bank/bankentry.h"
#include "bank/fault.h"

#include <QList>
#include <QString>

// A source or a question file as read, with the faults found while reading it.
struct BankFile
{
    enum class Kind { Source, Packed };

    QString name;
    Kind kind = Kind::Source;
    QList<BankEntry> entries; // in file order
    QList<Fault> faults;
};
