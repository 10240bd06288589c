#pragma once
// Whole-file reads and writes for the files the program keeps (settings, calibration,
// memory traces): a file is replaced in one step or left as it was. The writer itself
// (write_file_whole, remove_file_checked) lies below the engine, in app/writer.
#include "app/writer/file_writer.h"

#include <QByteArray>
#include <QString>

class QFile;
class QPixmap;

// The words that tell a user the cause: "The disk is write-protected", "The disk is
// full", "It is not a regular file", "Its folder is missing", "A file stands where its
// folder belongs"; empty for none and other, where the failed action is all that is
// known.
QString write_failure_text(write_failure cause);
// The cause in those words, or, when it is none the user can act on, the writer's own
// `error` text.
QString write_failure_reason(write_failure cause, const QString& error);

// Every file the program reads is read within the size its kind can hold (its line cap
// times its longest line, or the largest the program writes of it): a larger file is
// none of that kind, and reading it whole could take all the memory there is. Only a
// regular file is read: a FIFO would hold the reader until a writer came (for ever, at
// start-up), a device never ends, and a symbolic link is not followed (what it points
// at, wherever that lies, is no file of the instrument's; the writer replaces the link
// rather than write through it). What a bounded read came to, with the file's size in
// bytes as found (for a file that grew while it was read, its size then, or at least
// the bytes read).
enum class read_status { read, cannot_open, too_large, not_regular };
struct bounded_read {
    read_status status = read_status::cannot_open;
    qint64 size = 0;
    explicit operator bool() const { return status == read_status::read; }
};

// The bound of a text file of at most `lines` lines of at most `line_bytes` bytes each.
constexpr qint64 text_file_bound(int lines, int line_bytes)
{
    return static_cast<qint64>(lines) * line_bytes;
}

// Whether the file at `path` is a regular file no larger than `max_bytes`, asked before
// any byte of it is read (lstat, which waits on nothing and follows no link); a larger
// one or one that is no regular file (a folder among them) is logged (too_large with both
// sizes, not_regular). cannot_open for a file that is not there (nothing logged).
bounded_read file_within(const QString& path, qint64 max_bytes);

// Opens the regular file at `path` for reading into `file` without waiting on it: opened
// non-blocking and not through a link, then the opened file itself is asked (so that
// nothing put in its place between a check and the open is read). not_regular (logged)
// for a FIFO, a device, a socket, a folder or a symbolic link, cannot_open when it
// cannot be opened; its size otherwise.
bounded_read open_regular_file(const QString& path, QFile* file);

// The whole file when it is a regular file no larger than `max_bytes`
// (open_regular_file, then its size), read into a buffer of the file's size plus one
// byte: the byte that tells a file that grew. One that grows past the bound while it is
// read is too_large as well, with its size as it then stands. `bytes` is left as it was
// unless the read succeeded. Every read of a stored file goes through here.
bounded_read read_file_within(const QString& path, qint64 max_bytes, QByteArray* bytes);

// Why a file was not read, in the user's words: "It is not a regular file", "It is too
// large: 3.22 GB", "It cannot be read"; empty for a file read.
QString read_refusal_text(const bounded_read& found);

// A size as a message names it: "3.00 GB", "2.30 MB", "900 bytes" (decimal units, the
// digits of the language in force).
QString file_size_text(qint64 bytes);

// Copies the file `from` to `to` the same way (whole_file_writer): written beside `to`
// under a temporary name, checked and renamed onto `to`, or removed when it cannot be
// written whole (a full disk, a stick pulled), so that `to` is whole or as it was. A
// source that is no regular file (a link among them) is not_a_file, and not read.
// False then.
write_result copy_file_whole(const QString& from, const QString& to, QString* error = nullptr);

// The cause of a write to `path` that failed for `cause`, as a message names it: a cause
// the disk gave stands; otherwise, where something that is no regular file stands in the
// file's place (a folder, a socket, a device), not_a_file.
write_failure write_failure_at(const QString& path, write_failure cause);
// Writes a whole file (write_file_whole); a failure is logged and reported with its cause
// as write_failure_at gives it.
write_result write_file_logged(const QString& path, const QByteArray& bytes);

// Stores `picture` as PNG the same way: encoded in memory and written by
// write_file_whole, so that a full disk leaves the old file (or none), never a cut
// picture. False then. `png`, when given, receives the bytes written.
write_result write_picture_whole(const QString& path, const QPixmap& picture, QByteArray* png = nullptr);
