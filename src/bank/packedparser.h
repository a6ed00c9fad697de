#pragma once

#include "bank/bankfile.h"

#include <QByteArrayView>
#include <QString>

// Reads a question file: 214-byte records in Windows-1252.
namespace PackedParser {

// Faults here are those a source could not carry over: the size, the record count,
// filler records that hold text, and bytes that are not printable Windows-1252.
// Every band record becomes an entry, blank ones included, so that its place stays known.
BankFile parse(const QString &name, QByteArrayView bytes);

} // namespace PackedParser
