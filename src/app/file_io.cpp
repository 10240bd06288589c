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
#include <utility>

namespace {

// A test's stand-in for a disk that refuses (write_fault_for_test); 0 on the instrument.
std::atomic<int> g_injected_errno{0};

// Writes `n` bytes of `data` into `out`; false, with errno as the system call left it,
// when not all of them went.
bool write_block(QSaveFile& out, const char* data, qint64 n)
{
    if (const int err = g_injected_errno.load(std::memory_order_relaxed)) {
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

write_fault_for_test::write_fault_for_test(int err)
{
    g_injected_errno = err;
}

write_fault_for_test::~write_fault_for_test()
{
    g_injected_errno = 0;
}

QString write_failure_text(write_failure cause)
{
    switch (cause) {
    case write_failure::write_protected:
        return QCoreApplication::translate("QObject", "The disk is write-protected");
    case write_failure::disk_full:
        return QCoreApplication::translate("QObject", "The disk is full");
    default:
        return QString();
    }
}

bool read_file_bytes(const QString& path, QByteArray* bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

bounded_read file_within(const QString& path, qint64 max_bytes)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {read_status::cannot_open, 0};
    const qint64 size = info.size();
    if (size <= max_bytes)
        return {read_status::read, size};
    qWarning("%s not read: %lld bytes, more than the %lld a file of its kind holds", qPrintable(path),
             static_cast<long long>(size), static_cast<long long>(max_bytes));
    return {read_status::too_large, size};
}

bounded_read read_file_within(const QString& path, qint64 max_bytes, QByteArray* bytes)
{
    bounded_read found = file_within(path, max_bytes);
    if (!found)
        return found;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {read_status::cannot_open, found.size};
    // One byte past the bound tells a file that grew (or a device that has no size).
    QByteArray read = f.read(max_bytes + 1);
    if (f.error() != QFileDevice::NoError)
        return {read_status::cannot_open, found.size};
    if (read.size() > max_bytes) {
        qWarning("%s not read: it grew past the %lld bytes a file of its kind holds", qPrintable(path),
                 static_cast<long long>(max_bytes));
        return {read_status::too_large, qMax(f.size(), static_cast<qint64>(read.size()))};
    }
    *bytes = std::move(read);
    return {read_status::read, bytes->size()};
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
    QFile in(from);
    QSaveFile out(to);
    // A source that cannot be read is no fault of the disk written to.
    bool read_ok = in.open(QIODevice::ReadOnly);
    errno = 0;
    bool ok = read_ok && out.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 copied = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    while (ok && !in.atEnd()) {
        const qint64 n = in.read(block.data(), block.size());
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
                     .arg(from, to, in.error() != QFileDevice::NoError ? in.errorString() : out.errorString());
    out.cancelWriting();
    return failed;
}

write_result remove_file_checked(const QString& path)
{
    const int injected = g_injected_errno.load(std::memory_order_relaxed);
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
