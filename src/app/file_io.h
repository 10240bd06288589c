#pragma once
// Whole-file reads and writes for the files the program keeps (settings, calibration,
// memory traces): a file is replaced in one step or left as it was.
#include <QByteArray>
#include <QString>

class QFile;
class QPixmap;

// Why a write or copy failed, as far as the user can act on it: the disk (or folder)
// takes nothing, or it has no room; a copy's source is no regular file (a device, a
// pipe), which has no end to copy. `other` is any other fault (a folder gone, a stick
// pulled, a read error).
enum class write_failure { none, write_protected, disk_full, not_a_file, other };

// What a write, copy or removal came to, handed back with it: done (true as a bool), or
// why not. The cause travels with the result, so that a message built later, or on
// another thread, names the fault of this write and no other.
struct write_result {
    write_failure cause = write_failure::none;
    int error = 0; // errno as the failing call left it (0: none known), for the finer cause
    explicit operator bool() const { return cause == write_failure::none; }
};

// The words that tell a user the cause: "The disk is write-protected", "The disk is
// full", "It is not a regular file"; empty for none and other, where the failed action
// is all that is known.
QString write_failure_text(write_failure cause);
// The cause in those words, or, when it is none the user can act on, the writer's own
// `error` text.
QString write_failure_reason(write_failure cause, const QString& error);

// Every file the program reads is read within the size its kind can hold (its line cap
// times its longest line, or the largest the program writes of it): a larger file is
// none of that kind, and reading it whole could take all the memory there is. Only a
// regular file is read: a FIFO would hold the reader until a writer came (for ever, at
// start-up), a device never ends. What a bounded read came to, with the file's size in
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
// any byte of it is read (stat, which waits on nothing); a larger one or one that is no
// regular file is logged (too_large with both sizes, not_regular). cannot_open for a
// file that is not there (nothing logged).
bounded_read file_within(const QString& path, qint64 max_bytes);

// Opens the regular file at `path` for reading into `file` without waiting on it: opened
// non-blocking, then the opened file itself is asked (so that nothing put in its place
// between a check and the open is read). not_regular (logged) for a FIFO, a device or a
// socket, cannot_open when it cannot be opened; its size otherwise.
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

// Writes `bytes` under a temporary name beside `path` and renames it into place, so a
// reader sees the old file or the new one, never a part. False, with the old file
// untouched and `error` (when given) saying why, when it cannot be written.
write_result write_file_whole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Copies the file `from` to `to` the same way: written beside `to` under a temporary
// name, checked and renamed into place, or removed when it cannot be written whole (a
// full disk, a stick pulled), so that `to` is whole or as it was. False then.
write_result copy_file_whole(const QString& from, const QString& to, QString* error = nullptr);

// The cause of a write to `path` that failed for `cause`, as a message names it: a cause
// the disk gave stands; otherwise, where something that is no regular file stands in the
// file's place (a folder, a socket, a device), not_a_file.
write_failure write_failure_at(const QString& path, write_failure cause);

// Removes the file `path`. False when it is still there, with the cause as the disk
// told it: write_protected when the disk or folder takes no change, other for any fault
// the user cannot act on (a folder in its place, a file gone).
write_result remove_file_checked(const QString& path);

// Stores `picture` as PNG the same way: encoded in memory and written by
// write_file_whole, so that a full disk leaves the old file (or none), never a cut
// picture. False then. `png`, when given, receives the bytes written.
write_result write_picture_whole(const QString& path, const QPixmap& picture, QByteArray* png = nullptr);

// For tests: while one lives, every write, copy and removal above fails at its system
// call with `err` as errno, as a disk that refuses it would (ENOSPC, EROFS ...), so that
// each cause a disk can give is seen without such a disk. Scopes do not nest.
//
// A scope may fail only some of them, so that a change that stores several files can be
// seen failing after its first ones went, and its put-back after that: the writes are
// numbered from 1 as the scope sees them (a file written whole is one write, a copy one
// per block of 64 KiB, a removal one), counting only those to files named `file_name`
// when it is given ("DevTestSetting.ini", no folder), and the `first`-th to the `last`-th
// of them fail (`last` 0: every one from the `first`-th on); the others go through.
class write_fault_for_test {
public:
    explicit write_fault_for_test(int err, int first = 1, int last = 0, const QString& file_name = QString());
    ~write_fault_for_test();
    write_fault_for_test(const write_fault_for_test&) = delete;
    write_fault_for_test& operator=(const write_fault_for_test&) = delete;
    // The writes counted so far, failed or not.
    int writes_seen() const;
};
