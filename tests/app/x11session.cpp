#include "x11session.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs program with args in a child that ends when this process does.
// keepFd stays open in the child; output goes to /dev/null.
pid_t spawn(const char *program, const QList<QByteArray> &args, const QByteArray &display, int keepFd = -1)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd)
            ::close(fd);
    }
    if (!display.isEmpty())
        ::setenv("DISPLAY", display.constData(), 1);
    QList<char *> argv{const_cast<char *>(program)};
    for (const QByteArray &arg : args)
        argv.append(const_cast<char *>(arg.constData()));
    argv.append(nullptr);
    ::execvp(program, argv.data());
    ::_exit(127);
}

void end(pid_t &pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

bool exited(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid;
}

// The window manager has announced itself on the root window.
bool managerRuns(xcb_connection_t *connection, xcb_window_t root)
{
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    std::free(atom);
    return runs;
}

} // namespace

X11Session::~X11Session()
{
    stop();
}

void X11Session::stop()
{
    end(manager);
    end(server);
}

QString X11Session::start(QSize screen, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return QStringLiteral("no pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Xvfb picks a free display and writes its number to the pipe
    const QByteArray geometry = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24";
    server = spawn("Xvfb", {"-displayfd", QByteArray::number(pipeFds[1]), "-screen", "0", geometry, "-nolisten", "tcp"},
                   {}, pipeFds[1]);
    ::close(pipeFds[1]);
    QByteArray number;
    for (;;) {
        pollfd readable{pipeFds[0], POLLIN, 0};
        if (::poll(&readable, 1, int(deadline.remainingTime())) <= 0)
            break;
        char c = 0;
        if (::read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(pipeFds[0]);
    if (server < 0 || number.isEmpty()) {
        stop();
        return QStringLiteral("Xvfb did not start (is it installed?)");
    }
    display_name = QStringLiteral(":") + QString::fromLatin1(number);

    manager = spawn("openbox", {}, display_name.toLatin1());
    xcb_connection_t *connection = xcb_connect(display_name.toLatin1().constData(), nullptr);
    bool runs = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        while (!(runs = managerRuns(connection, root)) && !deadline.hasExpired()) {
            if (exited(manager)) {
                manager = 0;
                break;
            }
            QThread::msleep(20);
        }
    }
    xcb_disconnect(connection);
    if (!runs) {
        stop();
        return QStringLiteral("openbox did not start on %1 (is it installed?)").arg(display_name);
    }
    return {};
}
