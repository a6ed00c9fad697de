#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// The layouts name fonts of another desktop; each is mapped to a close free
// family that the set-up installs, so the game looks the same everywhere.
namespace FontSubstitutions {

// (designed family, installed family) pairs.
QList<std::pair<QString, QString>> table();

void install();

} // namespace FontSubstitutions
