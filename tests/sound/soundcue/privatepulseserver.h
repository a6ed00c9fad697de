#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A PulseAudio server of the test's own with one null sink, reached on a
// unix socket in a private runtime folder, so that a test can play into it
// and record what was played without touching any real audio device.
class PrivatePulseServer
{
public:
    PrivatePulseServer();
    ~PrivatePulseServer();

    PrivatePulseServer(const PrivatePulseServer &) = delete;
    PrivatePulseServer &operator=(const PrivatePulseServer &) = delete;

    // For PULSE_SERVER; libpulse reads it when a client first connects, so
    // it is set before anything in the process touches audio.
    QString address() const;
    // For PULSE_COOKIE, so that no client writes a cookie into the home folder.
    QString cookiePath() const;
    QString monitorSource() const { return QStringLiteral("t.monitor"); }

    // Starts the server and waits until it accepts connections. Empty when
    // it does; otherwise the reason it does not.
    QString start(int timeoutMs = 5000);
    // Ends the server by its process id.
    void stop();

private:
    QString socketPath() const;
    QString logPath() const;
    QString log() const;

    QTemporaryDir runtime;
    QProcess process;
};
