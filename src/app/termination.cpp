#include "app/termination.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lc_termination, "rvx.startup", QtWarningMsg)

bool g_terminating = false;

#ifndef Q_OS_WIN
// The handler may do next to nothing: it writes one byte into a pipe whose other end
// the GUI thread watches. Every Qt call happens there, never in the handler.
int g_wake_pipe[2] = {-1, -1};

void on_sigterm(int)
{
    const int saved = errno;
    const char byte = 1;
    const ssize_t written = ::write(g_wake_pipe[1], &byte, 1);
    (void)written; // a full pipe already holds a wake-up
    errno = saved;
}

void act_on_sigterm()
{
    char bytes[16];
    while (::read(g_wake_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (g_terminating)
        return;
    g_terminating = true;
    qCInfo(lc_termination, "SIGTERM: ending");
    // Ends every running event loop, the dialogs' nested ones included; each screen
    // returns from its exec() and is deleted by its caller as after a normal close.
    QCoreApplication::quit();
}
#endif

} // namespace

void install_termination_handler()
{
#ifndef Q_OS_WIN
    if (g_wake_pipe[0] >= 0)
        return;
    if (::pipe2(g_wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("no SIGTERM handler: pipe2 failed (%d)", errno);
        return;
    }
    auto* notifier = new QSocketNotifier(g_wake_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { act_on_sigterm(); });

    struct sigaction action = {};
    action.sa_handler = &on_sigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0)
        qWarning("no SIGTERM handler: sigaction failed (%d)", errno);
#endif
}

bool termination_requested()
{
    return g_terminating;
}
