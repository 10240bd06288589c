#pragma once
// A full disk without root: with a file-size limit (RLIMIT_FSIZE) and SIGXFSZ ignored,
// a write that would take a file past the limit fails (EFBIG) as one on a full disk
// fails, while reads, renames and removals go on as usual.
#include <QProcess>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace file_size_limit {

// Sets the limit of the calling process; true when it is in force.
inline bool impose(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0)
        return false;
    r.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &r) == 0;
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

// A child program under the limit: set between fork and exec, and the ignored SIGXFSZ
// survives the exec. A negative limit leaves the child as it is.
class process : public QProcess
{
public:
    qint64 limit = -1;

protected:
    void setupChildProcess() override
    {
        if (limit >= 0 && !impose(rlim_t(limit)))
            ::_exit(127); // a child without its fault would prove nothing
    }
};

} // namespace file_size_limit
