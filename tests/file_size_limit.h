#pragma once
// A full disk without root: with a file-size limit (RLIMIT_FSIZE) and SIGXFSZ ignored,
// a write that would take a file past the limit fails (EFBIG) as one on a full disk
// fails, while reads, renames and removals go on as usual. The program must ignore the
// signal itself: a child program is started with it at its default, which ends it.
#include <QProcess>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace file_size_limit {

// Sets the limit of the calling process; true when it is in force.
inline bool set_limit(rlim_t bytes)
{
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0)
        return false;
    r.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
}

// The same with SIGXFSZ ignored, for code under test in the calling process.
inline bool impose(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    return set_limit(bytes);
}

// The limit of this process while the object lives (the test process itself), put
// back as it was when it goes.
class scope
{
public:
    explicit scope(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before);
        old_handler = ::signal(SIGXFSZ, SIG_IGN);
        in_force = impose(bytes);
    }
    ~scope()
    {
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, old_handler);
    }
    scope(const scope&) = delete;
    scope& operator=(const scope&) = delete;
    bool active() const { return in_force; }

private:
    rlimit before{};
    sighandler_t old_handler = SIG_DFL;
    bool in_force = false;
};

// A child program under the limit, set between fork and exec, with SIGXFSZ at its
// default whatever the test process does with it: a program that does not ignore the
// signal dies at its first write past the limit. A negative limit leaves the child as
// it is.
class process : public QProcess
{
public:
    qint64 limit = -1;

protected:
    void setupChildProcess() override
    {
        if (limit < 0)
            return;
        ::signal(SIGXFSZ, SIG_DFL);
        if (!set_limit(rlim_t(limit)))
            ::_exit(127); // a child without its fault would prove nothing
    }
};

} // namespace file_size_limit
