#include "ProgramEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessarin {

namespace {

// The signal's end of the pair: the handler writes a byte there, the event loop reads it from the other.
int g_signalFd = -1;

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalFd, &byte, 1);
    errno = saved;
}

} // namespace

void EndOnTerminationSignals()
{
    if (g_signalFd >= 0 || !QCoreApplication::instance())
        return;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        return;
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    g_signalFd = fds[0];
    auto *notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char bytes[16];
        [[maybe_unused]] const ssize_t read = ::read(int(notifier->socket()), bytes, sizeof bytes);
        // Every event loop ends, a modal one's too, and none starts again: the program's start goes on
        // to its end.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // Once: a program that does not end on the first (a step that cannot be stopped) ends on the second.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace tessarin
