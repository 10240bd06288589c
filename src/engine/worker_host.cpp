#include "engine/worker_host.h"

#include "engine/thread_handover.h"

rvx_worker_thread::rvx_worker_thread(QObject* worker) : worker(worker) {}

void rvx_worker_thread::run()
{
    exec();
    // Deleted here, on its own thread, before wait() returns: what it touched is handed
    // over with the join, which Qt orders through locks a ThreadSanitizer build cannot
    // see into.
    delete worker.data();
    hand_over_buffers();
}

void join_worker_thread(QThread* thread)
{
    if (!thread)
        return;
    thread->quit();
    thread->wait();
    take_over_buffers();
}

rvx_worker_host_base::rvx_worker_host_base(QObject* worker, QThread::Priority priority)
    : thread_(new rvx_worker_thread(worker)), worker_(worker)
{
    if (worker)
        worker->moveToThread(thread_);
    thread_->start(priority);
}

rvx_worker_host_base::~rvx_worker_host_base()
{
    stop();
}

void rvx_worker_host_base::stop()
{
    if (!thread_)
        return;
    join_worker_thread(thread_);
    // A worker the thread did not delete (it never ran) is deleted here; its thread no
    // longer runs.
    delete worker_.data();
    delete thread_;
    thread_ = nullptr;
}
