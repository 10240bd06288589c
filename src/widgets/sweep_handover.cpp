#include "widgets/sweep_handover.h"

#include <QEventLoop>
#include <QTimer>

void sweep_handover::landed()
{
    for (QEventLoop* wait : waits)
        wait->quit();
}

bool sweep_handover::may_repeat()
{
    if (holds == 0)
        return true;
    held_back = true;
    return false;
}

bool sweep_handover::hold(const bool& idle, int timeout_ms)
{
    ++holds;
    if (idle)
        return true;
    QEventLoop loop;
    waits.append(&loop);
    // A sweep takes a few hundred milliseconds; the guard only keeps a stalled worker
    // from freezing the screen.
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    loop.exec();
    waits.removeOne(&loop);
    return idle;
}

bool sweep_handover::release()
{
    if (holds > 0)
        --holds;
    if (holds > 0 || !held_back)
        return false;
    held_back = false;
    return true;
}
