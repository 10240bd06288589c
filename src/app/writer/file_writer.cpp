#include "app/writer/file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include <csignal>

#include <dirent.h>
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
std::atomic<bool> g_fault_stops_at_rename{false};
std::atomic<bool> g_fault_bookkeeping{false};
// Set while this thread writes or removes a record of a change in progress
// (bookkeeping_write).
thread_local int t_bookkeeping = 0;
// The errno every folder flush after a rename fails with (fail_folder_flushes_for_test).
std::atomic<int> g_folder_flush_errno{0};
// Asked before each store that is not bookkeeping (set_before_store_hook).
std::atomic<write_result (*)(const QString&)> g_before_store{nullptr};

write_result ask_before_store(const QString& path)
{
    if (t_bookkeeping > 0)
        return {};
    if (const auto hook = g_before_store.load())
        return hook(path);
    return {};
}

Q_LOGGING_CATEGORY(lc_stores, "rvx.stores", QtWarningMsg)

// Each rename and removal of a store, counted, named in the log ("store 3: name"): the
// steps a power cut can fall between. A test's stand-in for a kill -9 at one of them in
// the running program: RVX_STOP_AT_STORE=N ends the process with SIGKILL just before the
// Nth, the new file whole under its temporary name, as the cut leaves it.
void store_step(const QString& target)
{
    static const int stop_at = qEnvironmentVariableIntValue("RVX_STOP_AT_STORE");
    static std::atomic<int> steps{0};
    const int n = ++steps;
    qCInfo(lc_stores, "store %d: %s", n, qPrintable(QFileInfo(target).fileName()));
    if (n == stop_at)
        ::raise(SIGKILL);
}

// The errno a write or removal of `target` fails with under a test's scope; 0 when it
// goes through. `stops` (when asked) tells the write that is to stop as a kill at its
// rename would.
int injected_fault(const QString& target, bool* stops = nullptr)
{
    const int err = g_injected_errno.load();
    if (err == 0 || (!g_fault_file_name.isEmpty() && QFileInfo(target).fileName() != g_fault_file_name))
        return 0;
    if (t_bookkeeping > 0 && !g_fault_stops_at_rename.load() && !g_fault_bookkeeping.load())
        return 0;
    const int n = ++g_fault_seen;
    const int last = g_fault_last.load();
    if (stops)
        *stops = g_fault_stops_at_rename.load() && n == g_fault_first.load();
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
    if (err == ENOENT || err == ENOTDIR) {
        // The folder is not there: a file in its place, or none, on a disk (or in a
        // folder) that may take no new one, which is why it could not be made.
        QString up = QFileInfo(target).absolutePath();
        while (::stat(QFile::encodeName(up).constData(), &st) != 0 && up != QFileInfo(up).absolutePath())
            up = QFileInfo(up).absolutePath();
        if (up == QFileInfo(target).absolutePath())
            return S_ISDIR(st.st_mode) ? write_failure::other : write_failure::folder_not_a_folder;
        if (!S_ISDIR(st.st_mode))
            return write_failure::folder_not_a_folder;
        return writable(QFile::encodeName(up)) ? write_failure::folder_missing : write_failure::write_protected;
    }
    if (::lstat(file.constData(), &st) == 0 && S_ISREG(st.st_mode) && !writable(file))
        return write_failure::write_protected;
    if (::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && !writable(folder))
        return write_failure::write_protected;
    return write_failure::other;
}

// What marks a temporary file as this program's own: ".<name>.rvx-unfinished.<six
// letters or digits>". A hidden name of the user's (".profile", ".a.csv.bak", even
// ".a.csv.abc123") never has it, so the start-up sweep removes only what a store cut
// short left behind.
const char k_unfinished_mark[] = ".rvx-unfinished.";
constexpr int k_unfinished_letters = 6;
constexpr int k_unfinished_name_max = 200; // of the stored name: the whole stays under 255

bool is_unfinished_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// In the folder of `path`: hidden from the listings, short enough for any name the
// folder takes.
QByteArray temporary_name(const QString& path)
{
    static const char k_letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(path);
    QByteArray name = '.' + QFile::encodeName(info.fileName()).left(k_unfinished_name_max) + k_unfinished_mark;
    for (int i = 0; i < k_unfinished_letters; ++i)
        name += k_letters[QRandomGenerator::global()->bounded(int(sizeof k_letters) - 1)];
    return QFile::encodeName(info.path()) + '/' + name;
}

// The temporary files this process is writing now (device, inode): the sweep leaves
// them, so that reading the stick while a copy goes to it does not break the copy.
QMutex g_live_mutex;
QSet<QPair<quint64, quint64>> g_live_temporaries;

QPair<quint64, quint64> file_key(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

void forget_live(int fd)
{
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0) {
        const QMutexLocker lock(&g_live_mutex);
        g_live_temporaries.remove(file_key(st));
    }
}

// Flushes the entries of `folder`, so that a rename or removal in it outlives a
// power cut. 0, or errno; a file system that cannot flush a folder (EINVAL) keeps
// its entries as it can, which is no fault of the store.
int sync_folder(const QByteArray& folder)
{
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return errno;
    int err = ::fsync(dir) == 0 ? 0 : errno;
    if (err == EINVAL || err == ENOTSUP)
        err = 0;
    ::close(dir);
    return err;
}

int sync_folder_of(const QString& path)
{
    if (const int err = g_folder_flush_errno.load())
        return err;
    return sync_folder(QFile::encodeName(QFileInfo(path).absolutePath()));
}

} // namespace

write_fault_for_test::write_fault_for_test(int err, int first, int last, const QString& file_name,
                                           bool stopped_at_rename, bool bookkeeping_too)
{
    g_fault_bookkeeping = bookkeeping_too;
    g_fault_file_name = file_name;
    g_fault_stops_at_rename = stopped_at_rename;
    g_fault_seen = 0;
    g_fault_first = first;
    g_fault_last = last;
    g_injected_errno = err;
}

write_fault_for_test::~write_fault_for_test()
{
    g_injected_errno = 0;
    g_fault_stops_at_rename = false;
    g_fault_bookkeeping = false;
    g_fault_file_name.clear();
}

int write_fault_for_test::writes_seen() const
{
    return g_fault_seen.load();
}

bookkeeping_write::bookkeeping_write()
{
    ++t_bookkeeping;
}

bookkeeping_write::~bookkeeping_write()
{
    --t_bookkeeping;
}

void fail_folder_flushes_for_test(int err)
{
    g_folder_flush_errno = err;
}

whole_file_writer::whole_file_writer(const QString& path) : path(path) {}

whole_file_writer::~whole_file_writer()
{
    discard();
}

void whole_file_writer::discard()
{
    forget_live(fd);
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
    bool replaces_file = false;
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return failed(EISDIR);
        if (S_ISREG(st.st_mode)) {
            if (!writable(target))
                return failed(errno);
            replaces_file = true;
        }
    }
    // Created, never opened: a name taken (even by a link) is passed over for another.
    // Known as this process's own from its creation on, so no sweep takes it meanwhile.
    int not_created = EEXIST;
    {
        const QMutexLocker lock(&g_live_mutex);
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray name = temporary_name(path);
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) {
                temporary = name;
                break;
            }
            if (errno != EEXIST) {
                not_created = errno;
                break;
            }
        }
        struct stat created {};
        if (fd >= 0 && ::fstat(fd, &created) == 0)
            g_live_temporaries.insert(file_key(created));
    }
    if (fd < 0)
        return failed(not_created);
    if (replaces_file)
        keep_owner_and_mode(st.st_uid, st.st_gid, st.st_mode & 07777);
    return {};
}

write_result whole_file_writer::write(const char* data, qint64 n)
{
    bool stops = false;
    if (const int err = injected_fault(path, &stops)) {
        if (stops)
            stop_as_killed(data, n);
        return failed(err);
    }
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
    if (const write_result refused = ask_before_store(path); !refused) {
        last_error = refused.error;
        discard();
        return refused;
    }
    store_step(path);
    // Closed only after the rename: while the descriptor is open the sweep knows the
    // file as this process's own.
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        return failed(errno);
    temporary.clear();
    forget_live(fd);
    const int closing = ::close(fd);
    fd = -1;
    if (closing != 0)
        return failed(errno);
    // The folder too: without it a power cut right after the store can bring back the
    // old entry, or none, whatever the file's own flush did. Once renamed the new file is
    // what every reader finds: a flush that fails now leaves the store done, and only
    // its surviving a power cut in doubt, which the log says.
    write_result done;
    if (const int err = sync_folder_of(path)) {
        last_error = err;
        done.folder_not_flushed = err;
        qWarning("%s stored, but its folder could not be flushed (%s): a power cut may still undo the store",
                 qPrintable(path), std::strerror(err));
    }
    return done;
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
        if (const write_result refused = ask_before_store(path); !refused)
            return refused;
        store_step(path);
        if (::unlink(QFile::encodeName(path).constData()) == 0) {
            // Gone for good, or a power cut could bring it back.
            sync_folder_of(path);
            return {};
        }
        err = errno;
    }
    return {failure_cause(path, err), err};
}

write_result set_aside(const QString& path, const QString& to)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray target = QFile::encodeName(to);
    struct stat st {};
    int err = injected_fault(path);
    if (err == 0 && ::lstat(target.constData(), &st) == 0)
        err = EEXIST;
    if (err == 0) {
        store_step(path);
        if (::rename(from.constData(), target.constData()) == 0) {
            sync_folder_of(path);
            return {};
        }
        err = errno;
    }
    return {failure_cause(path, err), err};
}

void set_before_store_hook(write_result (*hook)(const QString& path))
{
    g_before_store = hook;
}

void whole_file_writer::stop_as_killed(const char* data, qint64 n)
{
    // All of it on the disk under the temporary name, and no rename: what a kill at the
    // rename leaves. The name is forgotten, so nothing removes it now.
    if (fd < 0)
        return;
    while (n > 0) {
        const ssize_t done = ::write(fd, data, size_t(n));
        if (done <= 0)
            break;
        data += done;
        n -= done;
    }
    ::fsync(fd);
    forget_live(fd);
    ::close(fd);
    fd = -1;
    temporary.clear();
}

void whole_file_writer::keep_owner_and_mode(unsigned uid, unsigned gid, unsigned mode)
{
    // The owner first, then the mode, which a change of owner may alter.
    // A process that may not give the file away (not root) keeps what it may: the group
    // it belongs to, else its own; the store goes on.
    if (::fchown(fd, uid_t(uid), gid_t(gid)) != 0 && ::fchown(fd, uid_t(-1), gid_t(gid)) != 0)
        qDebug("%s: the owner of the file replaced could not be kept", qPrintable(path));
    // A file no one could read (0000) would be lost to the program that stores it: it
    // comes back as a new file is, its owner's to change and everyone's to read.
    // The permission bits alone: the set-id bits would let bytes written by anyone run
    // with the rights of the file's owner or group, and the sticky bit means nothing on
    // a file.
    mode &= 0777;
    if (::fchmod(fd, mode_t(mode == 0 ? 0644 : mode)) != 0)
        qDebug("%s: the permissions of the file replaced could not be kept", qPrintable(path));
}

int remove_unfinished_stores(const QString& folder)
{
    const QByteArray dir_name = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(dir_name.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const struct dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (!is_unfinished_store_name(name))
            continue;
        const QByteArray path = dir_name + '/' + name;
        const QMutexLocker lock(&g_live_mutex);
        // Only a regular file, and none this process is writing: a link, a folder or a
        // FIFO under such a name is no temporary file of a store.
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || g_live_temporaries.contains(file_key(st)))
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    if (removed > 0)
        sync_folder(dir_name);
    return removed;
}

bool is_unfinished_store_name(const QByteArray& name)
{
    const int mark = int(sizeof k_unfinished_mark) - 1;
    const int head = int(name.size()) - k_unfinished_letters - mark;
    // '.', at least one letter of the stored name, the mark, the six letters.
    if (head < 2 || name.size() > 1 + k_unfinished_name_max + mark + k_unfinished_letters || name[0] != '.')
        return false;
    if (name.mid(head, mark) != k_unfinished_mark)
        return false;
    for (int i = head + mark; i < name.size(); ++i)
        if (!is_unfinished_letter(name[i]))
            return false;
    return true;
}
