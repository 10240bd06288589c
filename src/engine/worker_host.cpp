#include "engine/worker_host.h"

rvx_worker_host_base::rvx_worker_host_base(QObject* worker, QThread::Priority priority)
    : thread_(new QThread), worker_(worker)
{
    if (worker) {
        worker->moveToThread(thread_);
        // Deleted on its own thread as the thread finishes, before wait() returns.
        QObject::connect(thread_, &QThread::finished, worker, &QObject::deleteLater);
    }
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
    thread_->quit();
    thread_->wait();
    // A worker whose deferred deletion did not run (the thread never got to its
    // event loop) is deleted here; its thread no longer runs.
    delete worker_.data();
    delete thread_;
    thread_ = nullptr;
}
