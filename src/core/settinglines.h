#pragma once

#include "core/bands.h"

#include <QString>

#include <optional>

// Each setting is stored, held and compared as a whole line.
namespace SettingLines {

inline const QString SoundOn = QStringLiteral("Sound = True");
inline const QString SoundOff = QStringLiteral("Sound = False");
inline const QString LevelBeginner = QStringLiteral("Level = 0");
inline const QString LevelIntermediate = QStringLiteral("Level = 80");
inline const QString LevelExpert = QStringLiteral("Level = 160");

inline bool soundIsOn(const QString &soundSetting)
{
    return soundSetting == SoundOn;
}

// Only the three level lines choose a band.
inline std::optional<Band> bandOf(const QString &levelSetting)
{
    if (levelSetting == LevelBeginner)
        return Band::Beginner;
    if (levelSetting == LevelIntermediate)
        return Band::Intermediate;
    if (levelSetting == LevelExpert)
        return Band::Expert;
    return std::nullopt;
}

// The record number just below the band a level line draws from; any other
// line keeps the previous one.
inline qint16 levelOffset(const QString &levelSetting, qint16 previousOffset)
{
    const auto band = bandOf(levelSetting);
    return band ? qint16(Bands::offset(*band)) : previousOffset;
}

} // namespace SettingLines
