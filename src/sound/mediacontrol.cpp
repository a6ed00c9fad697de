#include "sound/mediacontrol.h"

#include "core/regularfile.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QWaveDecoder>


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
    samples = pcm;
    is_open = true;
}

void MediaControl::play()
{
    if (!is_open)
        return;
    stopOutput();
    // A fresh output for every cue: one that was stopped or played to its
    // end does not always play again.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    output = new QAudioSink(device, format);
    // The whole cue fits in the output's buffer and is written at once: it
    // starts without waiting for the output to ask for samples, and the
    // user-interface thread never has to feed it.
    output->setBufferSize(samples.size());
    QIODevice *input = output->start();
    for (qsizetype written = 0; input && written < samples.size();) {
        const qint64 chunk = input->write(samples.constData() + written, samples.size() - written);
        if (chunk <= 0)
            break;
        written += chunk;
    }
    // Idle once it has played everything: an open output would keep waking
    // the program until the next answer.
    connect(output, &QAudioSink::stateChanged, this, [this, sink = output](QAudio::State state) {
        if (state == QAudio::IdleState && sink == output)
            stopOutput();
    });
}

void MediaControl::close()
{
    if (!is_open)
        return;
    stopOutput();
    samples.clear();
    is_open = false;
}

void MediaControl::stopOutput()
{
    if (!output)
        return;
    // drop what is buffered: the cue stops at once
    output->reset();
    output->stop();
    // its destructor runs pending events, which must not happen inside a
    // click handler or while the game window goes
    output->deleteLater();
    output = nullptr;
}
