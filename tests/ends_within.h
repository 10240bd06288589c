#pragma once
// A call that may wait for ever on what is no file (a FIFO holds whoever opens it for
// reading until a writer comes), run so that the test fails instead of hanging: on a
// thread of its own, waited for at most `ms`. When it has not ended by then, every FIFO
// of `fifos` is opened for writing and closed again until it has, which lets a reader
// waiting on one go on (it reads the end).
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

inline bool ends_within(int ms, const std::function<void()>& work, const QStringList& fifos = QStringList())
{
    std::atomic<bool> done{false};
    std::thread runner([&] {
        work();
        done = true;
    });
    const bool in_time = QTest::qWaitFor([&] { return done.load(); }, ms);
    const auto release = [&] {
        for (const QString& fifo : fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
        return done.load();
    };
    if (in_time || QTest::qWaitFor(release, 60000))
        runner.join();
    else
        runner.detach(); // still held: the process ends with it
    return in_time;
}
