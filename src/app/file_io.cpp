#include "app/file_io.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <utility>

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

// Writes `n` bytes of `data` into `out`; false, with errno as the system call left it,
// when not all of them went.
bool write_block(QSaveFile& out, const char* data, qint64 n)
{
    if (const int err = injected_fault(out.fileName())) {
        errno = err;
        return false;
    }
    return out.write(data, n) == n;
}

// The cause of a write to (or removal of) `target` that failed with `err` (errno as
// the failing step left it). A write-protected folder or file may fail before any
// system call that sets errno (QSaveFile refuses an existing file it may not write), so
// the target and its folder are asked as well.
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
    const QFileInfo file(target);
    const QFileInfo folder(file.absolutePath());
    if ((file.exists() && !file.isWritable()) || (folder.isDir() && !folder.isWritable()))
        return write_failure::write_protected;
    return write_failure::other;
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

QString write_failure_text(write_failure cause)
{
    switch (cause) {
    case write_failure::write_protected:
        return QCoreApplication::translate("QObject", "The disk is write-protected");
    case write_failure::disk_full:
        return QCoreApplication::translate("QObject", "The disk is full");
    case write_failure::not_a_file:
        return QCoreApplication::translate("QObject", "It is not a regular file");
    default:
        return QString();
    }
}

namespace {

void log_not_regular(const QString& path)
{
    qWarning("%s not read: it is not a regular file", qPrintable(path));
}

void log_too_large(const QString& path, qint64 size, qint64 max_bytes)
{
    qWarning("%s not read: %lld bytes, more than the %lld a file of its kind holds", qPrintable(path),
             static_cast<long long>(size), static_cast<long long>(max_bytes));
}

} // namespace

bounded_read file_within(const QString& path, qint64 max_bytes)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {read_status::cannot_open, 0};
    if (!S_ISREG(st.st_mode)) {
        if (!S_ISDIR(st.st_mode))
            log_not_regular(path);
        return {S_ISDIR(st.st_mode) ? read_status::cannot_open : read_status::not_regular, 0};
    }
    const qint64 size = st.st_size;
    if (size <= max_bytes)
        return {read_status::read, size};
    log_too_large(path, size, max_bytes);
    return {read_status::too_large, size};
}

bounded_read open_regular_file(const QString& path, QFile* file)
{
    // Non-blocking: opening a FIFO for reading waits for a writer; a regular file reads
    // the same either way.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {read_status::cannot_open, 0};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return {read_status::cannot_open, 0};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        log_not_regular(path);
        return {read_status::not_regular, 0};
    }
    file->setFileName(path);
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {read_status::cannot_open, 0};
    }
    return {read_status::read, st.st_size};
}

bounded_read read_file_within(const QString& path, qint64 max_bytes, QByteArray* bytes)
{
    // One array holds at most INT_MAX bytes; no kind of file comes near it.
    max_bytes = qBound<qint64>(0, max_bytes, INT_MAX - 1);
    QFile f;
    const bounded_read opened = open_regular_file(path, &f);
    if (!opened)
        return opened;
    if (opened.size > max_bytes) {
        log_too_large(path, opened.size, max_bytes);
        return {read_status::too_large, opened.size};
    }
    // The file's size and one byte more: a read that fills that byte found a file that
    // grew, which is read on up to one byte past the bound.
    QByteArray read(static_cast<int>(opened.size + 1), Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == read.size()) {
            if (got > max_bytes)
                break;
            read.resize(static_cast<int>(qMin(max_bytes + 1, 2 * got)));
        }
        const qint64 n = f.read(read.data() + got, read.size() - got);
        if (n < 0)
            return {read_status::cannot_open, opened.size};
        if (n == 0)
            break;
        got += n;
    }
    if (got > max_bytes) {
        // Its size as it stands now, at least what was read: never the size before it grew.
        const qint64 size = qMax(f.size(), got);
        log_too_large(path, size, max_bytes);
        return {read_status::too_large, size};
    }
    read.resize(static_cast<int>(got));
    *bytes = std::move(read);
    return {read_status::read, got};
}

QString read_refusal_text(const bounded_read& found)
{
    switch (found.status) {
    case read_status::read:
        return QString();
    case read_status::not_regular:
        return write_failure_text(write_failure::not_a_file);
    case read_status::too_large:
        return QCoreApplication::translate("QObject", "It is too large: %1").arg(file_size_text(found.size));
    case read_status::cannot_open:
        break;
    }
    return QCoreApplication::translate("QObject", "It cannot be read");
}

QString file_size_text(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat);
}

QString write_failure_reason(write_failure cause, const QString& error)
{
    const QString text = write_failure_text(cause);
    return text.isEmpty() ? error : text;
}

write_result write_file_whole(const QString& path, const QByteArray& bytes, QString* error)
{
    // Unbuffered: every byte reaches the temporary file inside write(), where a full
    // disk shows. A buffered file writes its last block only inside commit(), which
    // does not check that write and would rename a short file into place.
    QSaveFile out(path);
    errno = 0;
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write_block(out, bytes.constData(), bytes.size())
        && out.size() == bytes.size() && out.commit())
        return {};
    const int err = errno;
    const write_result failed{failure_cause(path, err), err};
    if (error)
        *error = QStringLiteral("cannot write %1: %2").arg(path, out.errorString());
    out.cancelWriting();
    return failed;
}

write_result copy_file_whole(const QString& from, const QString& to, QString* error)
{
    QFile in;
    QSaveFile out(to);
    // A source that cannot be read is no fault of the disk written to; one that is no
    // regular file has no end, and a FIFO would hold the copy until a writer came.
    const bounded_read source = open_regular_file(from, &in);
    if (source.status == read_status::not_regular) {
        if (error)
            *error = QStringLiteral("cannot copy %1: it is not a regular file").arg(from);
        return {write_failure::not_a_file};
    }
    bool read_ok = bool(source);
    errno = 0;
    bool ok = read_ok && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 copied = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    while (ok) {
        const qint64 n = in.read(block.data(), block.size());
        if (n == 0)
            break;
        read_ok = n > 0;
        errno = 0;
        ok = read_ok && write_block(out, block.constData(), n);
        copied += n;
    }
    if (ok && copied == in.size() && out.size() == copied && out.commit())
        return {};
    const int err = errno;
    const write_result failed{read_ok ? failure_cause(to, err) : write_failure::other, read_ok ? err : 0};
    if (error)
        *error = QStringLiteral("cannot copy %1 to %2: %3")
                     .arg(from, to, !read_ok ? in.errorString() : out.errorString());
    out.cancelWriting();
    return failed;
}

write_failure write_failure_at(const QString& path, write_failure cause)
{
    if (cause != write_failure::other)
        return cause;
    const QFileInfo there(path);
    return there.exists() && !there.isFile() ? write_failure::not_a_file : cause;
}

write_result remove_file_checked(const QString& path)
{
    const int injected = injected_fault(path);
    errno = injected;
    if (injected == 0 && QFile::remove(path))
        return {};
    const int err = errno;
    return {failure_cause(path, err), err};
}

write_result write_picture_whole(const QString& path, const QPixmap& picture, QByteArray* png)
{
    // Saved straight to a file, the picture goes through a buffered file whose last
    // block is written unchecked as it closes: a full disk would leave it cut.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG") || bytes.isEmpty())
        return {write_failure::other};
    const write_result written = write_file_whole(path, bytes);
    if (written && png)
        *png = bytes;
    return written;
}
