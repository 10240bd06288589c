#include "app/base/file_io.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPixmap>

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString write_failure_text(write_failure cause)
{
    switch (cause) {
    case write_failure::write_protected:
        return QCoreApplication::translate("QObject", "The disk is write-protected");
    case write_failure::disk_full:
        return QCoreApplication::translate("QObject", "The disk is full");
    case write_failure::not_a_file:
        return QCoreApplication::translate("QObject", "It is not a regular file");
    case write_failure::folder_missing:
        return QCoreApplication::translate("QObject", "Its folder is missing");
    case write_failure::folder_not_a_folder:
        return QCoreApplication::translate("QObject", "A file stands where its folder belongs");
    default:
        return QString();
    }
}

namespace {

void log_not_regular(const QString& path, bool folder = false)
{
    qWarning("%s not read: it is %s", qPrintable(path), folder ? "a folder, not a file" : "not a regular file");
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
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {read_status::cannot_open, 0};
    // A folder where a file of ours belongs is no file either: told as a FIFO is, not
    // taken for a file that is simply missing.
    if (!S_ISREG(st.st_mode)) {
        log_not_regular(path, S_ISDIR(st.st_mode));
        return {read_status::not_regular, 0};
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
    // the same either way. A link at the path is not followed (ELOOP).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        if (errno != ELOOP)
            return {read_status::cannot_open, 0};
        log_not_regular(path);
        return {read_status::not_regular, 0};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return {read_status::cannot_open, 0};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        log_not_regular(path, S_ISDIR(st.st_mode));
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

write_result copy_file_whole(const QString& from, const QString& to, QString* error)
{
    QFile in;
    // A source that cannot be read is no fault of the disk written to; one that is no
    // regular file has no end, and a FIFO would hold the copy until a writer came.
    const bounded_read source = open_regular_file(from, &in);
    if (source.status == read_status::not_regular) {
        if (error)
            *error = QStringLiteral("cannot copy %1: it is not a regular file").arg(from);
        return {write_failure::not_a_file};
    }
    if (!source) {
        if (error)
            *error = QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, in.errorString());
        return {write_failure::other};
    }
    whole_file_writer out(to);
    write_result done = out.open();
    qint64 copied = 0;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    bool read_ok = true;
    while (done) {
        const qint64 n = in.read(block.data(), block.size());
        if (n == 0)
            break;
        read_ok = n > 0;
        if (!read_ok)
            break;
        done = out.write(block.constData(), n);
        copied += n;
    }
    // A source that ended short of its size was not read whole.
    read_ok = read_ok && (!done || copied == in.size());
    if (done && read_ok)
        done = out.commit();
    if (done && read_ok)
        return done;
    if (error)
        *error = QStringLiteral("cannot copy %1 to %2: %3")
                     .arg(from, to, !read_ok ? in.errorString() : out.error_string());
    return read_ok ? done : write_result{write_failure::other};
}

write_failure write_failure_at(const QString& path, write_failure cause)
{
    if (cause != write_failure::other)
        return cause;
    const QFileInfo there(path);
    return there.exists() && !there.isFile() ? write_failure::not_a_file : cause;
}

write_result write_file_logged(const QString& path, const QByteArray& bytes)
{
    QString error;
    const write_result written = write_file_whole(path, bytes, &error);
    if (!written)
        qWarning("%s", qPrintable(error));
    return {write_failure_at(path, written.cause), written.error};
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
