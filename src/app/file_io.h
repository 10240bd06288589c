#pragma once
// Whole-file reads and writes for the files the program keeps (settings, calibration,
// memory traces): a file is replaced in one step or left as it was.
#include <QByteArray>
#include <QString>

class QPixmap;

// Why a write or copy failed, as far as the user can act on it: the disk (or folder)
// takes nothing, or it has no room. `other` is any other fault (a folder gone, a
// stick pulled, a read error).
enum class write_failure { none, write_protected, disk_full, other };

// What a write, copy or removal came to, handed back with it: done (true as a bool), or
// why not. The cause travels with the result, so that a message built later, or on
// another thread, names the fault of this write and no other.
struct write_result {
    write_failure cause = write_failure::none;
    int error = 0; // errno as the failing call left it (0: none known), for the finer cause
    explicit operator bool() const { return cause == write_failure::none; }
};

// The words that tell a user the cause: "The disk is write-protected", "The disk is
// full"; empty for none and other, where the failed action is all that is known.
QString write_failure_text(write_failure cause);
// The cause in those words, or, when it is none the user can act on, the writer's own
// `error` text.
QString write_failure_reason(write_failure cause, const QString& error);

// The whole file; false when it cannot be opened or read. For a file whose kind bounds
// its size, read_file_within.
bool read_file_bytes(const QString& path, QByteArray* bytes);

// Every file the program reads whole is read within the size its kind can hold (its
// line cap times its longest line, or the largest the program writes of it): a larger
// file is none of that kind, and reading it whole could take all the memory there is.
// What a bounded read came to, with the file's size in bytes as found.
enum class read_status { read, cannot_open, too_large };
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

// Whether the file at `path` is no larger than `max_bytes`, asked before any byte of it
// is read; a larger one is logged with both sizes (too_large). cannot_open for a file
// that is not there or a folder (nothing logged).
bounded_read file_within(const QString& path, qint64 max_bytes);

// The whole file when it is no larger than `max_bytes` (file_within first; a file that
// grows while it is read stops the read one byte past the bound, too_large as well).
// `bytes` is left as it was unless the read succeeded.
bounded_read read_file_within(const QString& path, qint64 max_bytes, QByteArray* bytes);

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
class write_fault_for_test {
public:
    explicit write_fault_for_test(int err);
    ~write_fault_for_test();
    write_fault_for_test(const write_fault_for_test&) = delete;
    write_fault_for_test& operator=(const write_fault_for_test&) = delete;
};
