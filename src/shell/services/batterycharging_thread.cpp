/*
 * Each battery request crosses to the worker's thread as a queued call and its result returns the
 * same way, so the screen need not wait.
 */
#include "shell/services/batterycharging_thread.h"

#include "app/base/board.h"
#include "engine/worker_host.h"

#include <QThread>

rvx_batterycharging_thread::rvx_batterycharging_thread(QObject* parent) : QObject(parent) {}

rvx_batterycharging_thread::~rvx_batterycharging_thread() = default;

void rvx_batterycharging_thread::check_batterycharging()
{
    int level = 0;
    if (read_battery_level(&level))
        emit batterycharging_report(level);
}

QThread* start_battery_worker(QObject* screen, rvx_batterycharging_thread** worker)
{
    // No parent, because Qt refuses to move an object that has one to another thread.
    rvx_batterycharging_thread* w = new rvx_batterycharging_thread(nullptr);
    // The screens delete only the thread; the worker goes with it, on it.
    QThread* thread = new rvx_worker_thread(w);
    w->moveToThread(thread);
    // Matched by name at run time: a screen lacking the signal still compiles, but no read is
    // requested.
    QObject::connect(screen, SIGNAL(gocheck_batterycharging()), w, SLOT(check_batterycharging()));
    QObject::connect(w, SIGNAL(batterycharging_report(int)), screen, SLOT(batterycharging_checkover(int)));
    thread->start(QThread::LowestPriority);
    if (worker)
        *worker = w;
    return thread;
}

void stop_battery_worker(QThread*& thread)
{
    if (!thread)
        return;
    join_worker_thread(thread);
    // Destroying a QThread that still runs is fatal, so the join comes first.
    delete thread;
    thread = nullptr;
}
