#pragma once
// The one writer of every file the program stores (settings, calibration, memory traces,
// data and picture saves, lists, PC-link stores, copies, debug dumps): the new file is
// written under a temporary name in the path's own folder, checked, flushed to the disk
// and renamed onto the path itself. A reader sees the old file or the new one, never a
// part; and what stands at the path (a symbolic link, a FIFO, a device node) is replaced
// as a name, never opened: a link's target, wherever it lies, stays as it was.
#include <QByteArray>
#include <QString>

// Why a write or copy failed, as far as the user can act on it: the disk (or folder)
// takes nothing, or it has no room; a copy's source is no regular file (a device, a
// pipe, a link), which is not read; the file's folder is not there, or something that
// is no folder (a file) stands in its place. `other` is any other fault (a folder in
// the file's place, a stick pulled, a read error).
enum class write_failure { none, write_protected, disk_full, not_a_file, folder_missing, folder_not_a_folder, other };

// What a write, copy or removal came to, handed back with it: done (true as a bool), or
// why not. The cause travels with the result, so that a message built later, or on
// another thread, names the fault of this write and no other.
struct write_result {
    write_failure cause = write_failure::none;
    int error = 0; // errno as the failing call left it (0: none known), for the finer cause
    // A store done whose folder could not be flushed after the rename (errno; 0: none):
    // the new file is in place and read back, only a power cut may still undo it.
    int folder_not_flushed = 0;
    explicit operator bool() const { return cause == write_failure::none; }
};

// One file written whole: open() creates the temporary file beside `path` (exclusively,
// never through a link), write() hands it bytes unbuffered so that a full disk shows at
// once, commit() flushes it and renames it onto `path`. A file not committed is removed
// when the writer goes, so a failed write leaves the path as it was and nothing beside
// it. The new file keeps the permission bits (read, write, execute) and the owner of the
// regular file it replaces (the owner as far as this process may give it; permissions
// 0000 become 0644, or the program could not read what it stored); the set-user-ID,
// set-group-ID and sticky bits are not carried over: bytes a user or a peer stored would
// otherwise run with the rights of the file's owner. One in place of anything else takes
// the usual ones (0666 less the umask). Once renamed, the folder is flushed as well, so
// that a power cut right after the store cannot bring the old file back; a flush that
// fails then leaves the store done (the file is in place), with folder_not_flushed set
// and the log saying so.
//
// Refused before a byte is written: a folder at `path` (other), and a regular file there
// that this user may not write, or that is immutable (write_protected), as the disk
// would refuse it.
class whole_file_writer {
public:
    explicit whole_file_writer(const QString& path);
    ~whole_file_writer();
    whole_file_writer(const whole_file_writer&) = delete;
    whole_file_writer& operator=(const whole_file_writer&) = delete;

    write_result open();
    write_result write(const char* data, qint64 n);
    write_result commit();
    // The system's words for the fault that ended the write ("No space left on device").
    QString error_string() const;

private:
    write_result failed(int err);
    void discard();
    void stop_as_killed(const char* data, qint64 n);
    void keep_owner_and_mode(unsigned uid, unsigned gid, unsigned mode);

    QString path;
    QByteArray temporary; // the temporary file's name, encoded; empty when none exists
    int fd = -1;
    int last_error = 0;
};

// Writes `bytes` to `path` whole (whole_file_writer). False, with the old file untouched
// and `error` (when given) saying why, when it cannot be written.
write_result write_file_whole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Removes the entry at `path` (a link itself, never what it points at). False when it is
// still there, with the cause as the disk told it: write_protected when the disk or
// folder takes no change, other for any fault the user cannot act on (a folder in its
// place, a file gone).
write_result remove_file_checked(const QString& path);

// Moves the entry at `path` (whatever it is, a folder with its entries too) to `to` in
// the same folder, for what cannot be removed and must not stay in the way. Refused
// (other) when something stands at `to` already.
write_result set_aside(const QString& path, const QString& to);

// Asked, on the storing thread, before each store takes effect (a file written whole,
// just before its rename; a removal, before it), with its path, but not for bookkeeping
// ones (bookkeeping_write): a failure it returns refuses the store, the path left as it
// was. One hook at a time, nullptr for none.
void set_before_store_hook(write_result (*hook)(const QString& path));

// Removes from `folder` the temporary files of stores that were cut short (a kill, a
// power cut between the write and the rename): regular files whose name carries the
// writer's mark (is_unfinished_store_name) and that no writer of this process holds
// open. Nothing else is touched: a user's hidden file, a link or a folder of such a
// name stays. Returns how many went.
int remove_unfinished_stores(const QString& folder);
// True for a name the writer gives its temporary files, and only for such a name.
bool is_unfinished_store_name(const QByteArray& name);

// For tests: while one lives, every write, copy and removal fails at its system call
// with `err` as errno, as a disk that refuses it would (ENOSPC, EROFS ...), so that each
// cause a disk can give is seen without such a disk. Scopes do not nest.
//
// A scope may fail only some of them, so that a change that stores several files can be
// seen failing after its first ones went, and its put-back after that: the writes are
// numbered from 1 as the scope sees them (a file written whole is one write, a copy one
// per block of 64 KiB, a removal one), counting only those to files named `file_name`
// when it is given ("DevTestSetting.ini", no folder), and the `first`-th to the `last`-th
// of them fail (`last` 0: every one from the `first`-th on); the others go through.
//
// `stopped_at_rename`: the `first`-th write stops as a process killed at its rename
// would: its temporary file is written whole and flushed, and left where it is, for the
// next start to find.
class write_fault_for_test {
public:
    // `bookkeeping_too`: the record's own writes (bookkeeping_write) are counted and
    // failed as well, as a disk that refuses them would.
    explicit write_fault_for_test(int err, int first = 1, int last = 0, const QString& file_name = QString(),
                                  bool stopped_at_rename = false, bool bookkeeping_too = false);
    ~write_fault_for_test();
    write_fault_for_test(const write_fault_for_test&) = delete;
    write_fault_for_test& operator=(const write_fault_for_test&) = delete;
    // The writes counted so far, failed or not.
    int writes_seen() const;
};

// While one lives, this thread's writes and removals are bookkeeping (the record of a
// change in progress, which the next start undoes a change cut short from): a scope of
// write_fault_for_test that is not a kill neither counts nor fails them, so that a test
// of a disk refusing a change counts the change's own stores; a scope that stops as a
// kill counts them and stops them as it stops every write.
class bookkeeping_write {
public:
    bookkeeping_write();
    ~bookkeeping_write();
    bookkeeping_write(const bookkeeping_write&) = delete;
    bookkeeping_write& operator=(const bookkeeping_write&) = delete;
};
// For tests and the simulated board: while `err` is not 0, every flush of a folder after
// a store's rename fails with it as errno, as a disk whose folder cannot be flushed (EIO)
// would; 0 ends it.
void fail_folder_flushes_for_test(int err);
