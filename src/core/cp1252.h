#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The question files hold one byte per character in Windows-1252.
namespace Cp1252 {

QString decode(QByteArrayView bytes);

// Empty when a character has no Windows-1252 byte.
std::optional<QByteArray> encode(QStringView text);

// Strict: the C1 code points that stand in for undefined bytes do not count.
bool canEncode(QChar c);

} // namespace Cp1252
