#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

// The bytes of a file holding these two lines; empty when a line holds a
// character the file cannot store.
std::optional<QByteArray> contents(const QString &sound, const QString &level);

// Replaces the file as a whole, so a failed write leaves the old file intact.
// Returns the error, empty on success.
QString write(const QString &path, const QString &sound, const QString &level);

} // namespace SettingsFile
