#include "app/termination.h"

#include <QCoreApplication>
#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lc_termination, "rvx.startup", QtWarningMsg)

bool g_terminating = false;

struct leave_path {
    QPointer<QWidget> screen;
    std::function<void()> leave;
};

// In the order the screens opened; a deleted screen leaves a null pointer behind.
QList<leave_path>& leave_paths()
{
    static QList<leave_path> paths;
    return paths;
}

void drop_deleted_screens()
{
    QList<leave_path>& paths = leave_paths();
    for (int i = paths.size() - 1; i >= 0; --i) {
        if (!paths[i].screen)
            paths.removeAt(i);
    }
}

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
    run_termination_leave_paths();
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

void ignore_file_size_signal()
{
#ifndef Q_OS_WIN
    ::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool termination_requested()
{
    return g_terminating;
}

void leave_on_termination(QWidget* screen, std::function<void()> leave)
{
    if (!screen || !leave)
        return;
    drop_deleted_screens();
    leave_paths().append({screen, std::move(leave)});
}

void run_termination_leave_paths()
{
    drop_deleted_screens();
    // Taken out first: a leave path closes its screen, and a screen deleted meanwhile
    // only leaves a null pointer behind.
    const QList<leave_path> paths = leave_paths();
    for (int i = paths.size() - 1; i >= 0; --i) {
        const leave_path& p = paths[i];
        if (!p.screen || !p.screen->isVisible())
            continue;
        qCInfo(lc_termination, "SIGTERM: leaving %s", p.screen->metaObject()->className());
        p.leave();
    }
}
