#pragma once

#include <QSize>
#include <QString>

#include <sys/types.h>

// A private X server (Xvfb) with a window manager (openbox) on it, for the
// tests that need real window frames. Both end with the session, by their
// process ids, and with the test process if it dies.
class X11Session
{
public:
    X11Session() = default;
    ~X11Session();
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    // Starts both and waits until the window manager runs; empty on
    // success, otherwise what went wrong. Call it before the application
    // object exists: it starts processes by fork().
    QString start(QSize screen, int timeoutMs = 15000);

    // ":N", once started
    QString display() const { return display_name; }

private:
    void stop();

    pid_t server = 0;
    pid_t manager = 0;
    QString display_name;
};
