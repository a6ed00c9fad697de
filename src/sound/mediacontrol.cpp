#include "sound/mediacontrol.h"

#include "core/regularfile.h"

#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QWaveDecoder>

namespace {

// Enough buffered sound that a busy user-interface thread, which feeds the
// output, does not make the cue stutter; a Close drops what is buffered.
constexpr int BufferMilliseconds = 250;

} // namespace

MediaControl::MediaControl(QObject *parent)
    : QObject(parent)
    , samples(new QBuffer(this))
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
    if (command.compare(u"open", Qt::CaseInsensitive) == 0)
        open();
    else if (command.compare(u"play", Qt::CaseInsensitive) == 0)
        play();
    else if (command.compare(u"close", Qt::CaseInsensitive) == 0)
        close();
}

// Decodes the whole file now, so that play only has to start the output.
void MediaControl::open()
{
    close();
    if (device_type.compare(u"WaveAudio", Qt::CaseInsensitive) != 0)
        return;
    // anything but a regular file stays as silent as a missing one
    const RegularFile regular(file_name);
    QFile file;
    if (!regular.isOpen() || !file.open(regular.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return;
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid())
        return;
    format = decoder.audioFormat();
    // the declared data and no more, however long the file; a header may
    // also declare more than the file holds
    QByteArray pcm = decoder.read(qMin(decoder.size(), regular.size()));
    pcm.truncate(pcm.size() - pcm.size() % format.bytesPerFrame());
    if (pcm.isEmpty())
        return;
    samples->setData(pcm);
    is_open = samples->open(QIODevice::ReadOnly);
}

void MediaControl::play()
{
    if (!is_open)
        return;
    stopOutput();
    samples->seek(0);
    // A fresh output for every cue: one that was stopped or played to its
    // end does not always play again. It stays open after the last sample,
    // so that the buffered end of the cue is heard too.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    output = new QAudioSink(device, format);
    output->setBufferSize(format.bytesForDuration(BufferMilliseconds * 1000));
    output->start(samples);
}

void MediaControl::close()
{
    if (!is_open)
        return;
    stopOutput();
    samples->close();
    is_open = false;
}

void MediaControl::stopOutput()
{
    if (!output)
        return;
    output->stop();
    // its destructor runs pending events, which must not happen inside a
    // click handler or while the game window goes
    output->deleteLater();
    output = nullptr;
}
