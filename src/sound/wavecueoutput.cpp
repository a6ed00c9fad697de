#include "sound/cueoutput.h"

#include "core/regularfile.h"

#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QObject>
#include <QWaveDecoder>

namespace {

class WaveCueOutput : public QObject, public CueOutput
{
public:
    ~WaveCueOutput() override { closeCue(); }

    bool openCue(const QString &fileName) override;
    void playCue() override;
    void closeCue() override;

private:
    void stopOutput();

    // The decoded samples of the open file.
    QAudioFormat format;
    QByteArray samples;
    QAudioSink *output = nullptr;
    QIODevice *input = nullptr;
};

bool WaveCueOutput::openCue(const QString &fileName)
{
    closeCue();
    // anything but a regular file stays as silent as a missing one
    const RegularFile regular(fileName);
    QFile file;
    if (!regular.isOpen() || !file.open(regular.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    QWaveDecoder decoder(&file);
    if (!decoder.open(QIODevice::ReadOnly) || !decoder.audioFormat().isValid())
        return false;
    format = decoder.audioFormat();
    // the declared data and no more, however long the file; a header may
    // also declare more than the file holds
    QByteArray pcm = decoder.read(qMin(decoder.size(), regular.size()));
    pcm.truncate(pcm.size() - pcm.size() % format.bytesPerFrame());
    if (pcm.isEmpty())
        return false;
    samples = pcm;
    return true;
}

void WaveCueOutput::playCue()
{
    if (samples.isEmpty())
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
    input = output->start();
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

void WaveCueOutput::closeCue()
{
    stopOutput();
    samples.clear();
}

void WaveCueOutput::stopOutput()
{
    if (!output)
        return;
    // The output drains itself as it closes. The audio server drops its
    // answer when the stream, already empty, goes at once, and the audio
    // thread would wake 30 s later to stop waiting for it; one frame of
    // silence left to play keeps the answer coming.
    if (input) {
        const char silence = format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : 0;
        input->write(QByteArray(format.bytesPerFrame(), silence));
        input = nullptr;
    }
    // drop what is buffered: the cue stops at once
    output->reset();
    output->stop();
    // its destructor runs pending events, which must not happen inside a
    // click handler or while the game window goes
    output->deleteLater();
    output = nullptr;
}

} // namespace

extern "C" Q_DECL_EXPORT CueOutput *quizhall_new_cue_output()
{
    return new WaveCueOutput;
}
