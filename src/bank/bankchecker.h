#pragma once

#include "bank/bankfile.h"

#include <QList>

namespace BankChecker {

// Every fault of the files: those found while reading them, and what their
// questions say (blanks, keys, repeated answers, band sizes of a source).
// A question repeated anywhere in the files counts as a fault of its later copy.
// File by file in the given order, and by place within a file, whole-file faults first.
QList<Fault> check(const QList<BankFile> &files);

} // namespace BankChecker
