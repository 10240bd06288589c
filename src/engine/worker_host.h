#pragma once
// Owns a worker object on a thread of its own: starts the thread with a priority and,
// when destroyed (the owning screen closes, or the program ends), lets a sweep in
// progress finish, stops and joins the thread and deletes both the worker and the
// thread. Connect the screen's request and completion signals to worker() after
// construction; across the two threads they are queued.
#include <QPointer>
#include <QThread>

// A thread that runs a worker's event loop and, once the loop has ended, deletes the
// worker on itself and hands the buffers it touched over to whoever joins the thread
// (thread_handover.h): quit(), wait(), then take_over_buffers() (join_worker_thread).
class rvx_worker_thread : public QThread
{
public:
    explicit rvx_worker_thread(QObject* worker);

protected:
    void run() override;

private:
    QPointer<QObject> worker;
};

// Ends the thread's loop, waits for it and takes the buffers over (no-op for null).
void join_worker_thread(QThread* thread);

class rvx_worker_host_base
{
public:
    rvx_worker_host_base(QObject* worker, QThread::Priority priority);
    ~rvx_worker_host_base();
    rvx_worker_host_base(const rvx_worker_host_base&) = delete;
    rvx_worker_host_base& operator=(const rvx_worker_host_base&) = delete;

    QThread* thread() const { return thread_; }
    // Stops and joins the thread and deletes the worker now (idempotent).
    void stop();

protected:
    QObject* object() const { return worker_.data(); }

private:
    QThread* thread_ = nullptr;
    QPointer<QObject> worker_;
};

template <class Worker>
class rvx_worker_host : public rvx_worker_host_base
{
public:
    explicit rvx_worker_host(QThread::Priority priority, Worker* worker = new Worker(nullptr))
        : rvx_worker_host_base(worker, priority)
    {
    }
    // Null after stop().
    Worker* worker() const { return static_cast<Worker*>(object()); }
};
