#include "app/writer/file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A test's stand-in for a disk that refuses (write_fault_for_test); 0 on the instrument.
std::atomic<int> g_injected_errno{0};
// Which writes of the scope fail: the numbers counted (only those to files of the name,
// when one is given), and the first and last that fail (0: no last).
std::atomic<int> g_fault_seen{0};
std::atomic<int> g_fault_first{1};
std::atomic<int> g_fault_last{0};
QString g_fault_file_name; // set before g_injected_errno, read only while that is set

// The errno a write or removal of `target` fails with under a test's scope; 0 when it
// goes through.
int injected_fault(const QString& target)
{
    const int err = g_injected_errno.load();
    if (err == 0 || (!g_fault_file_name.isEmpty() && QFileInfo(target).fileName() != g_fault_file_name))
        return 0;
    const int n = ++g_fault_seen;
    const int last = g_fault_last.load();
    return n >= g_fault_first.load() && (last == 0 || n <= last) ? err : 0;
}

// Whether this user may change `path` (a file or a folder): access(), which also tells
// an immutable file or a read-only disk, for root as well.
bool writable(const QByteArray& path)
{
    return ::access(path.constData(), W_OK) == 0;
}

// The cause of a write to (or removal of) `target` that failed with `err` (errno as
// the failing step left it). Where the error names no cause the user can act on, the
// target (when it is a regular file) and its folder are asked as well.
write_failure failure_cause(const QString& target, int err)
{
    switch (err) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return write_failure::disk_full;
    case EACCES:
    case EPERM:
    case EROFS:
        return write_failure::write_protected;
    default:
        break;
    }
    const QByteArray file = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    struct stat st {};
    if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && !writable(file))
        return write_failure::write_protected;
    if (::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && !writable(folder))
        return write_failure::write_protected;
    return write_failure::other;
}

// ".<name>.<six letters or digits>" in the folder of `path`: hidden from the listings,
// and short enough for any name the folder takes.
QByteArray temporary_name(const QString& path)
{
    static const char k_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(path);
    QByteArray name = '.' + QFile::encodeName(info.fileName()).left(200) + '.';
    for (int i = 0; i < 6; ++i)
        name += k_letters[QRandomGenerator::global()->bounded(int(sizeof k_letters) - 1)];
    return QFile::encodeName(info.path()) + '/' + name;
}

} // namespace

write_fault_for_test::write_fault_for_test(int err, int first, int last, const QString& file_name)
{
    g_fault_file_name = file_name;
    g_fault_seen = 0;
    g_fault_first = first;
    g_fault_last = last;
    g_injected_errno = err;
}

write_fault_for_test::~write_fault_for_test()
{
    g_injected_errno = 0;
    g_fault_file_name.clear();
}

int write_fault_for_test::writes_seen() const
{
    return g_fault_seen.load();
}

whole_file_writer::whole_file_writer(const QString& path) : path(path) {}

whole_file_writer::~whole_file_writer()
{
    discard();
}

void whole_file_writer::discard()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    temporary.clear();
}

write_result whole_file_writer::failed(int err)
{
    last_error = err;
    discard();
    return {failure_cause(path, err), err};
}

write_result whole_file_writer::open()
{
    discard();
    if (path.isEmpty())
        return failed(ENOENT);
    const QByteArray target = QFile::encodeName(path);
    // What stands at the path is only looked at (lstat): a link is not followed, a FIFO
    // or a device is not opened. A folder there is no place for a file, and a regular
    // file this user may not change is refused as the disk would refuse it.
    struct stat st {};
    keep_mode = 0;
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return failed(EISDIR);
        if (S_ISREG(st.st_mode)) {
            if (!writable(target))
                return failed(errno);
            keep_mode = st.st_mode & 07777;
        }
    }
    // Created, never opened: a name taken (even by a link) is passed over for another.
    for (int tries = 0; tries < 100; ++tries) {
        const QByteArray name = temporary_name(path);
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temporary = name;
            break;
        }
        if (errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    if (keep_mode != 0 && ::fchmod(fd, mode_t(keep_mode)) != 0)
        return failed(errno);
    return {};
}

write_result whole_file_writer::write(const char* data, qint64 n)
{
    if (const int err = injected_fault(path))
        return failed(err);
    if (fd < 0)
        return failed(EBADF);
    // Unbuffered and checked to the last byte: a short write (a full disk) fails here,
    // not unseen as the file is closed.
    while (n > 0) {
        const ssize_t done = ::write(fd, data, size_t(n));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        if (done == 0)
            return failed(ENOSPC);
        data += done;
        n -= done;
    }
    return {};
}

write_result whole_file_writer::commit()
{
    if (fd < 0)
        return failed(EBADF);
    // On the disk before it takes the name: a power cut leaves the old file or the new
    // one. The rename replaces the entry at the path (a link with it, never its target).
    if (::fsync(fd) != 0)
        return failed(errno);
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0)
        return failed(errno);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return failed(errno);
    temporary.clear();
    return {};
}

QString whole_file_writer::error_string() const
{
    return QString::fromLocal8Bit(std::strerror(last_error));
}

write_result write_file_whole(const QString& path, const QByteArray& bytes, QString* error)
{
    whole_file_writer out(path);
    write_result done = out.open();
    if (done)
        done = out.write(bytes.constData(), bytes.size());
    if (done)
        done = out.commit();
    if (!done && error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.error_string());
    return done;
}

write_result remove_file_checked(const QString& path)
{
    // unlink() removes the name: a link goes, what it points at stays.
    int err = injected_fault(path);
    if (err == 0) {
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            return {};
        err = errno;
    }
    return {failure_cause(path, err), err};
}
