#pragma once

#include <QString>

// qh.ini: the sound line, then the level line, each ending in CR LF.
namespace SettingsFile {

struct Read
{
    QString sound;
    QString level;
    QString error; // names the file and the cause

    bool ok() const { return error.isEmpty(); }
};

// A line runs up to a comma or its end; CR LF and a bare LF both end a line.
Read read(const QString &path);

// Replaces the file as a whole, so a failed write leaves the old file intact.
// Returns the error, empty on success.
QString write(const QString &path, const QString &sound, const QString &level);

} // namespace SettingsFile
