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

} // namespace SettingLines
