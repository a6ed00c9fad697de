#pragma once

#include "bank/bankfile.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace Packer {

// The 240 records of a question file: each band's entries in order, then its
// blank filler. Empty when an entry does not fit; check the source first.
std::optional<QByteArray> pack(const BankFile &source);

struct Packed
{
    QList<QByteArray> files; // one a source, in order; none when there is a fault
    QList<Fault> faults;

    bool ok() const { return faults.isEmpty(); }
};

// Checks the sources together, then packs each; packs none when any has a fault.
Packed packChecked(const QList<BankFile> &sources);

// A source in UTF-8 with LF line ends, one row per entry, fields as they are held.
QByteArray unpack(const BankFile &file);

} // namespace Packer
