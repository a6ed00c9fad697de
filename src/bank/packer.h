#pragma once

#include "bank/bankfile.h"

#include <QByteArray>

#include <optional>

namespace Packer {

// The 240 records of a question file: each band's entries in order, then its
// blank filler. Empty when an entry does not fit; check the source first.
std::optional<QByteArray> pack(const BankFile &source);

// A source in UTF-8 with LF line ends, one row per entry, fields as they are held.
QByteArray unpack(const BankFile &file);

} // namespace Packer
