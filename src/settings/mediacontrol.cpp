#include "mediacontrol.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {

// One effect for the whole run: the decoded sample and the audio stream are
// kept between cues, which keeps the onset of the next cue short.
QSoundEffect &sharedEffect()
{
    static QSoundEffect *effect = new QSoundEffect;
    return *effect;
}

} // namespace

MediaControl::MediaControl(QObject *parent)
    : QObject(parent)
{
}

MediaControl::~MediaControl()
{
    close();
}

void MediaControl::setDeviceType(const QString &deviceType)
{
    device_type = deviceType;
    emit assigned(QStringLiteral("DeviceType"), deviceType);
}

void MediaControl::setFileName(const QString &fileName)
{
    file_name = fileName;
    emit assigned(QStringLiteral("FileName"), fileName);
}

void MediaControl::setCommand(const QString &command)
{
    emit assigned(QStringLiteral("Command"), command);
    // command names are not case-sensitive
    if (command.compare(u"open", Qt::CaseInsensitive) == 0) {
        open();
    } else if (command.compare(u"play", Qt::CaseInsensitive) == 0) {
        if (is_open) {
            QSoundEffect &effect = sharedEffect();
            effect.stop();
            effect.play();
        }
    } else if (command.compare(u"close", Qt::CaseInsensitive) == 0) {
        close();
    }
}

void MediaControl::open()
{
    close();
    if (device_type.compare(u"WaveAudio", Qt::CaseInsensitive) != 0 || !QFileInfo::exists(file_name))
        return;
    QSoundEffect &effect = sharedEffect();
    const QUrl source = QUrl::fromLocalFile(file_name);
    if (effect.source() != source)
        effect.setSource(source);
    is_open = true;
}

void MediaControl::close()
{
    if (!is_open)
        return;
    sharedEffect().stop();
    is_open = false;
}
