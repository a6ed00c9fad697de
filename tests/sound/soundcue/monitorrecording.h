#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

// Records a PulseAudio source with parec, mono 16-bit at 22050 Hz, and puts
// every sample on the recording's own clock, so that a test can ask what
// was heard at the moment it clicked. Times are in seconds since the
// recording object was made.
class MonitorRecording : public QObject
{
    Q_OBJECT

public:
    static constexpr int Rate = 22050;
    static constexpr double Window = 0.02;

    MonitorRecording();
    ~MonitorRecording() override;

    // Starts parec on the source of the server that PULSE_SERVER names and
    // waits until samples flow steadily. Empty when they do; otherwise the
    // reason they do not.
    QString start(const QString &source, int timeoutMs = 8000);
    // Ends parec by its process id.
    void stop();

    double now() const;
    // Runs the event loop until the samples up to time t have come in.
    bool waitUntilRecorded(double t, int timeoutMs = 5000);

    // The RMS level of the 20 ms window that starts at t; -1 outside the recording.
    double windowLevel(double t) const;
    // The loudest 20 ms window between from and to.
    double loudestLevel(double from, double to) const;
    // The start of the first 20 ms window louder than level, or -1.
    double firstLoudWindow(double from, double to, double level) const;
    // The end of the last 20 ms window louder than level, or -1.
    double lastLoudWindowEnd(double from, double to, double level) const;
    // The time of the first sample whose magnitude exceeds level, or -1.
    double firstSampleAbove(double from, double to, int level) const;

private:
    void readSamples();
    qsizetype indexAt(double t) const;
    double timeOf(qsizetype index) const;

    QElapsedTimer clock;
    QProcess parec;
    QByteArray pending;
    QList<qint16> samples;
    // When sample 0 was recorded. A chunk arrives no sooner than its last
    // sample was recorded, so every chunk bounds this from above and the
    // least bound is the closest: times come out late, if anything.
    double origin = 0;
    bool has_origin = false;
};
