#pragma once

#include "bank/bankfile.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

// Reads a source: UTF-8, LF or CR LF line ends, tab-separated, a header line first.
namespace SourceParser {

inline constexpr QLatin1StringView Header{"band\tquestion\ta\tb\tc\td\tkey\treference"};
inline constexpr int ColumnCount = 8;

// Faults here are those of the text itself: the header, the columns, the bands,
// field lengths and characters. What the rows say is BankChecker's.
BankFile parse(const QString &name, QByteArrayView bytes);

} // namespace SourceParser
