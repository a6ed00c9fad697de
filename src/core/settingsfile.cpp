#include "core/settingsfile.h"

#include <QFile>
#include <QSaveFile>

#include "core/cp1252.h"

namespace {

// Text items, each running up to a comma or to the end of its line; a line
// end is consumed with the item before it.
class ItemReader
{
public:
    explicit ItemReader(QByteArray content) : bytes(std::move(content)) {}

    bool next(QString &item)
    {
        if (pos >= bytes.size())
            return false;
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\n')
            ++end;
        QByteArray text = bytes.mid(pos, end - pos);
        if (end < bytes.size() && bytes[end] == '\n' && text.endsWith('\r'))
            text.chop(1);
        pos = end + 1;
        item = Cp1252::decode(text);
        return true;
    }

private:
    QByteArray bytes;
    qsizetype pos = 0;
};

} // namespace

namespace SettingsFile {

Read read(const QString &path)
{
    Read result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Cannot open the settings file %1: %2").arg(path, file.errorString());
        return result;
    }
    ItemReader items(file.readAll());
    if (!items.next(result.sound) || !items.next(result.level)) {
        result.error = QStringLiteral("The settings file %1 ends before its second line: "
                                      "it must hold the sound line and the level line.")
                           .arg(path);
    }
    return result;
}

std::optional<QByteArray> contents(const QString &sound, const QString &level)
{
    const auto soundBytes = Cp1252::encode(sound);
    const auto levelBytes = Cp1252::encode(level);
    if (!soundBytes || !levelBytes)
        return std::nullopt;
    return *soundBytes + "\r\n" + *levelBytes + "\r\n";
}

QString write(const QString &path, const QString &sound, const QString &level)
{
    const auto content = contents(sound, level);
    if (!content)
        return QStringLiteral("Cannot write the settings file %1: a setting holds a character "
                              "the file cannot store.")
            .arg(path);

    QSaveFile file(path);
    // Unbuffered, because a buffered QSaveFile takes a short write (a full
    // disk) for success and commits the cut file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Cannot write the settings file %1: %2").arg(path, file.errorString());
    const QByteArray &bytes = *content;
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString cause = file.errorString();
            file.cancelWriting();
            return QStringLiteral("Cannot write the settings file %1: %2").arg(path, cause);
        }
        done += written;
    }
    if (!file.commit())
        return QStringLiteral("Cannot write the settings file %1: %2").arg(path, file.errorString());
    return {};
}

} // namespace SettingsFile
