#pragma once

#include <QString>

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

// The record number just below the band a level line draws from; only the
// three level lines choose a band, any other line keeps the previous one.
inline qint16 levelOffset(const QString &levelSetting, qint16 previousOffset)
{
    if (levelSetting == LevelBeginner)
        return 0;
    if (levelSetting == LevelIntermediate)
        return 80;
    if (levelSetting == LevelExpert)
        return 160;
    return previousOffset;
}

} // namespace SettingLines
