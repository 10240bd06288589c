#include "app/calfiles/cal_change_record.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
#include "app/calfiles/calibration_kits.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/writer/file_writer.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <atomic>

#include <sys/stat.h>

const QString k_calibration_change_record = QStringLiteral("/calibration_change_undo.rec");
const QString k_change_room_probe = QStringLiteral("/calibration_change_room.probe");

const QStringList& calibration_change_files()
{
    static const QStringList files = {k_system_setting_file, k_signal_setting_file, k_cable_setting_file,
                                      k_devtest_setting_file, k_last_cal_file,       k_ecal_t_file,
                                      k_ecal_x_file};
    return files;
}

namespace {
constexpr char k_record_head[] = "rvx calibration change 1\n";
constexpr qint64 k_head_bytes = qint64(sizeof k_record_head) - 1;
// The largest a record holds: every settings file and every calibration file at its bound.
constexpr qint64 k_record_max_bytes = 4 * k_settings_file_max_bytes + 3 * k_cal_file_max_bytes + 4096;

qint64 bound_of(const QString& name)
{
    return name.endsWith(QLatin1String(".ini")) ? k_settings_file_max_bytes : k_cal_file_max_bytes;
}

// A byte count as change_record_text writes it: decimal digits, no sign, no leading zero,
// at most `bound`; -1 for anything else. Read digit by digit, so that no count, however
// long, overflows.
qint64 byte_count(const QByteArray& text, qint64 bound)
{
    if (text.isEmpty() || (text.size() > 1 && text.at(0) == '0'))
        return -1;
    qint64 n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
        if (n > bound)
            return -1;
    }
    return n;
}
} // namespace

QByteArray change_record_text(const change_record& record)
{
    QByteArray out(k_record_head);
    if (record.complete)
        out += "complete\n";
    for (const change_record_entry& e : record.entries) {
        out += e.name.toUtf8();
        switch (e.kind) {
        case change_record_entry::absent:
            out += " absent\n";
            break;
        case change_record_entry::bytes:
            out += " bytes " + QByteArray::number(e.data.size()) + '\n' + e.data + '\n';
            break;
        case change_record_entry::unread:
            out += " unread " + e.data + '\n';
            break;
        }
    }
    out += "end\n";
    return out;
}

bool parse_change_record(const QByteArray& text, change_record* record)
{
    *record = change_record();
    change_record got;
    if (!text.startsWith(k_record_head))
        return false;
    // Offsets are 64-bit and every count is checked against what is left before it is
    // added: a count near 2^31 can reach past no buffer.
    const qint64 size = text.size();
    qint64 at = k_head_bytes;
    bool first = true;
    while (true) {
        const qint64 eol = text.indexOf('\n', int(at));
        if (eol < 0)
            return false;
        const QByteArray line = text.mid(int(at), int(eol - at));
        at = eol + 1;
        if (line == "end") {
            if (at != size)
                return false;
            *record = got;
            return true;
        }
        if (line == "complete" && first) {
            got.complete = true;
            first = false;
            continue;
        }
        first = false;
        // A complete record names no file.
        if (got.complete)
            return false;
        const int space = line.indexOf(' ');
        if (space <= 0)
            return false;
        change_record_entry e;
        e.name = QString::fromUtf8(line.left(space));
        if (!calibration_change_files().contains(e.name))
            return false;
        for (const change_record_entry& seen : got.entries)
            if (seen.name == e.name)
                return false;
        const QByteArray rest = line.mid(space + 1);
        if (rest == "absent") {
            e.kind = change_record_entry::absent;
        } else if (rest.startsWith("bytes ")) {
            const qint64 n = byte_count(rest.mid(6), bound_of(e.name));
            // The n bytes, then the line feed that ends them, within the text.
            if (n < 0 || n >= size - at || text.at(int(at + n)) != '\n')
                return false;
            e.kind = change_record_entry::bytes;
            e.data = text.mid(int(at), int(n));
            at += n + 1;
        } else if (rest.startsWith("unread ") && rest.size() > 7) {
            e.kind = change_record_entry::unread;
            e.data = rest.mid(7);
        } else {
            return false;
        }
        got.entries.push_back(e);
    }
}

namespace {
// What stands at a path besides its bytes, for an entry that cannot be read (a link to a
// device, a file larger than its kind): left as it is when it is still that entry.
QByteArray entry_mark(const QFileInfo& info)
{
    return QStringLiteral("%1|%2|%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.symLinkTarget())
        .toUtf8();
}

// The files as they are now.
change_record record_of_files()
{
    change_record record;
    for (const QString& name : calibration_change_files()) {
        const QString path = settings_file_path(name);
        const QFileInfo info(path);
        change_record_entry e;
        e.name = name;
        if (!info.exists() && !info.isSymLink()) {
            e.kind = change_record_entry::absent;
        } else if (read_file_within(path, bound_of(name), &e.data)) {
            e.kind = change_record_entry::bytes;
        } else {
            e.kind = change_record_entry::unread;
            e.data = entry_mark(info);
        }
        record.entries.push_back(e);
    }
    return record;
}

// Puts one file back as the record holds it: done when it is so now, else why not.
write_result put_back_entry(const change_record_entry& e)
{
    const QString path = settings_file_path(e.name);
    const QFileInfo info(path);
    const bool there = info.exists() || info.isSymLink();
    switch (e.kind) {
    case change_record_entry::absent:
        return there ? remove_file_checked(path) : write_result{};
    case change_record_entry::bytes: {
        QByteArray now;
        if (there && read_file_within(path, bound_of(e.name), &now) && now == e.data && !info.isSymLink())
            return {};
        return write_file_whole(path, e.data);
    }
    case change_record_entry::unread:
        // Not read before the change, so not kept: still that entry, or gone (the loaders
        // take a file they cannot read as none).
        if (!there || entry_mark(info) == e.data)
            return {};
        return remove_file_checked(path);
    }
    return {write_failure::other, 0};
}

// Whether the file an entry covers is other than the entry holds it: a start would change it.
bool still_to_put_back(const change_record_entry& e)
{
    const QString path = settings_file_path(e.name);
    const QFileInfo info(path);
    const bool there = info.exists() || info.isSymLink();
    QByteArray now;
    switch (e.kind) {
    case change_record_entry::absent:
        return there;
    case change_record_entry::bytes:
        return !there || info.isSymLink() || !read_file_within(path, bound_of(e.name), &now) || now != e.data;
    case change_record_entry::unread:
        return there && entry_mark(info) != e.data;
    }
    return true;
}

QString record_path()
{
    return settings_file_path(k_calibration_change_record);
}

QStringList names_of(const QVector<change_record_entry>& entries)
{
    QStringList names;
    for (const change_record_entry& e : entries)
        names << e.name;
    return names;
}

// Held while the record is written or removed, and while the state below changes: a
// store on another thread (the PC link) asks it before it stores.
QMutex g_record_lock;
// The depth of the scopes open, and whether the outermost one wrote its record.
int g_change_depth = 0;
bool g_record_written = false;
// The files the change recorded now stored (names in the settings folder).
QStringList g_stored_in_change;
void (*g_not_written_teller)(write_failure) = nullptr;
void (*g_given_up_teller)(const QStringList&, write_failure) = nullptr;
void (*g_not_ended_teller)(write_failure) = nullptr;

// A record the start could not put back, as it stands on the disk: its entries (each a
// file a later start puts back) and, among them, the files the start could not put back.
// It is followed (`active`) once the start has read the settings; until then nothing is
// stored but by the start's own loaders.
struct left_record {
    bool found = false;
    bool active = false;
    QVector<change_record_entry> entries;
    QStringList not_put_back;
};
left_record g_left;
// A record whose change stored all it stores but that could be neither marked complete
// nor removed: the next start would undo that change. Ended at the first store or change
// that finds the disk taking it, and until then no file it covers is stored.
bool g_not_ended = false;
// Whether the record the start found cannot be read and is still there.
bool g_unreadable_left = false;
// Whether a store must ask before_store: a left record followed, or one not ended.
std::atomic<bool> g_watch{false};

void update_watch()
{
    g_watch = g_left.active || g_not_ended;
}

void forget_left_record()
{
    g_left = left_record();
    update_watch();
}

// What the user is told once the lock is left (the box waits for its key).
struct record_news {
    QStringList given_up; // files a left record no longer puts back
    write_failure given_up_cause = write_failure::none;
    write_failure not_ended = write_failure::none;
    void tell() const
    {
        if (!given_up.isEmpty() && g_given_up_teller)
            g_given_up_teller(given_up, given_up_cause);
        if (not_ended != write_failure::none && g_not_ended_teller)
            g_not_ended_teller(not_ended);
    }
};

// Writes the record over as complete: a start that finds it undoes nothing, only removes it.
write_result mark_record_complete()
{
    change_record complete;
    complete.complete = true;
    return write_file_whole(record_path(), change_record_text(complete));
}

// Ends the record of a change that stored all it stores: complete, then removed, so that a
// stop at the removal leaves a record no start undoes. Done when it is removed, or at least
// marked; else why not.
write_result end_record()
{
    const write_result marked = mark_record_complete();
    const write_result removed = remove_file_checked(record_path());
    if (!removed)
        qWarning(marked ? "the record of the calibration change could not be removed; the next start removes it"
                        : "the record of the calibration change could be neither marked complete nor removed");
    return marked ? write_result{} : removed;
}

// Gives up the left record whole, which needs no room: removed (or, where only that is
// refused, marked complete). The files it still held stay as they are.
write_result give_up_left_record()
{
    write_result gone = remove_file_checked(record_path());
    if (!gone && mark_record_complete())
        gone = write_result{};
    if (gone)
        forget_left_record();
    return gone;
}

// The name in the settings folder of the calibration file at `path`; empty for any other.
QString change_file_of(const QString& path)
{
    const QString stored_path = QFileInfo(path).absoluteFilePath();
    for (const QString& file : calibration_change_files())
        if (QFileInfo(settings_file_path(file)).absoluteFilePath() == stored_path)
            return file;
    return QString();
}

// Asked by the writer before each store (a rename onto the path, a removal) that is not
// the record's own. A file a left record covers is taken out of it first, never after: a
// stop between the two leaves the file as the record holds it. A record that cannot be
// rewritten is given up, and the user told which files stay as they are; one that cannot
// be given up either refuses the store, which a later start would undo.
write_result before_store(const QString& path)
{
    if (!g_watch.load())
        return {};
    const QString name = change_file_of(path);
    if (name.isEmpty())
        return {};
    record_news news;
    {
        const QMutexLocker hold(&g_record_lock);
        const bookkeeping_write bookkeeping;
        if (g_change_depth > 0 && g_record_written) {
            // The change's own record puts it back after a stop; at its end what it
            // stored leaves the left record.
            if (!g_stored_in_change.contains(name))
                g_stored_in_change << name;
            return {};
        }
        if (g_not_ended) {
            const write_result ended = end_record();
            if (!ended) {
                qWarning("%s not stored: the record of a calibration change that stored all it stores could "
                         "not be ended, and the next start would put it back",
                         qPrintable(path));
                return ended;
            }
            g_not_ended = false;
            update_watch();
        }
        int at = -1;
        for (int i = 0; g_left.active && i < g_left.entries.size(); ++i)
            if (g_left.entries[i].name == name)
                at = i;
        if (at < 0)
            return {};
        QVector<change_record_entry> rest = g_left.entries;
        rest.remove(at);
        change_record left;
        left.entries = rest;
        const write_result rewritten = rest.isEmpty() ? remove_file_checked(record_path())
                                                      : write_file_whole(record_path(), change_record_text(left));
        if (rewritten) {
            g_left.entries = rest;
            if (rest.isEmpty())
                forget_left_record();
            return {};
        }
        QStringList still_split;
        for (const change_record_entry& e : rest)
            if (g_left.not_put_back.contains(e.name))
                still_split << e.name.mid(1);
        const write_result gone = give_up_left_record();
        if (!gone) {
            qWarning("%s not stored: the record of the calibration change cut short could neither be rewritten "
                     "without it nor removed, and the next start would put it back",
                     qPrintable(path));
            return rewritten;
        }
        qWarning("%s stored after the record of the calibration change cut short was given up: it could not be "
                 "rewritten without it",
                 qPrintable(path));
        news.given_up = still_split;
        news.given_up_cause = rewritten.cause;
    }
    news.tell();
    return {};
}

// The files a change that stored `stored` made its own: those, and with a calibration the
// sweep and kit it was measured under (and the full-band kit's files it was solved against).
QStringList taken_over_by(QStringList stored)
{
    if (stored.contains(k_last_cal_file)) {
        stored << k_signal_setting_file << k_devtest_setting_file;
        if (calibration_kit_in_force().type == k_cal_kit_electronic)
            stored << k_ecal_t_file << k_ecal_x_file;
    }
    return stored;
}

// Ends the record of the outermost scope, its change having stored all it stores (or put
// back what it had): what a left record holds of files it did not take over stays in a
// record of its own, the rest goes.
record_news end_recorded_change()
{
    record_news news;
    g_record_written = false;
    const QStringList taken = taken_over_by(g_stored_in_change);
    g_stored_in_change.clear();
    if (g_left.active) {
        QVector<change_record_entry> kept;
        for (const change_record_entry& e : g_left.entries)
            if (!taken.contains(e.name) && still_to_put_back(e))
                kept.push_back(e);
        if (!kept.isEmpty()) {
            change_record left;
            left.entries = kept;
            // One rename from the change's record to the left one: a stop on either side
            // of it leaves one whole state.
            const write_result rewritten = write_file_whole(record_path(), change_record_text(left));
            if (rewritten) {
                g_left.entries = kept;
                return news;
            }
            for (const change_record_entry& e : kept)
                if (g_left.not_put_back.contains(e.name))
                    news.given_up << e.name.mid(1);
            news.given_up_cause = rewritten.cause;
            qWarning("the record of the calibration change cut short could not be kept beside the change: it is "
                     "given up");
        }
        forget_left_record();
    }
    const write_result ended = end_record();
    if (!ended) {
        g_not_ended = true;
        news.not_ended = ended.cause == write_failure::none ? write_failure::other : ended.cause;
        news.given_up.clear();
    }
    update_watch();
    return news;
}

QString probe_path()
{
    return settings_file_path(k_change_room_probe);
}

// Whether the disk takes the smallest file the change may store, tried under a name of its
// own (never the record's: a record left at start stays as it is) and removed: then the
// change may store some of its files without a record, which the user is told before it.
// A disk that takes not even that refuses each of the change's stores, which tell it.
bool room_for_smallest_file(const change_record& all)
{
    QByteArray smallest;
    bool found = false;
    for (const change_record_entry& e : all.entries)
        if (e.kind == change_record_entry::bytes && (!found || e.data.size() < smallest.size())) {
            smallest = e.data;
            found = true;
        }
    if (!write_file_whole(probe_path(), smallest))
        return false;
    if (!remove_file_checked(probe_path()))
        qWarning("%s could not be removed; the next start removes it", qPrintable(probe_path()));
    return true;
}

// The record's place: what stands there when it is no record we write.
not_a_record what_stands_at(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return not_a_record::none;
    if (S_ISLNK(st.st_mode))
        return not_a_record::link;
    if (S_ISDIR(st.st_mode))
        return not_a_record::folder;
    if (S_ISFIFO(st.st_mode))
        return not_a_record::fifo;
    if (S_ISSOCK(st.st_mode))
        return not_a_record::socket;
    if (!S_ISREG(st.st_mode))
        return not_a_record::device;
    return qint64(st.st_size) > k_record_max_bytes ? not_a_record::too_large : not_a_record::none;
}
} // namespace

void set_change_record_not_written_teller(void (*tell)(write_failure cause))
{
    g_not_written_teller = tell;
}

void set_left_record_given_up_teller(void (*tell)(const QStringList& files, write_failure cause))
{
    g_given_up_teller = tell;
}

void set_change_record_not_ended_teller(void (*tell)(write_failure cause))
{
    g_not_ended_teller = tell;
}

calibration_change_scope::calibration_change_scope()
{
    write_failure not_written = write_failure::none;
    {
        const QMutexLocker hold(&g_record_lock);
        if (g_change_depth++ > 0)
            return;
        set_before_store_hook(before_store);
        g_record_written = false;
        g_stored_in_change.clear();
        const bookkeeping_write bookkeeping;
        // The files as they are, but those a left record still holds as that record holds
        // them: a stop during this change puts back what the start promised.
        change_record record = record_of_files();
        if (g_left.active)
            for (change_record_entry& e : record.entries)
                for (const change_record_entry& left : g_left.entries)
                    if (left.name == e.name)
                        e = left;
        const write_result written = write_file_whole(record_path(), change_record_text(record));
        g_record_written = bool(written);
        if (g_record_written) {
            // Written over a record not ended: the files are as that change left them.
            g_not_ended = false;
            update_watch();
            return;
        }
        // Without a record the change still runs: each of its files is written whole, and
        // its own failures are put back as before; only a stop during it is not undone.
        qWarning("the record of the calibration change could not be written: a stop during it is not undone");
        // Told before the change whenever it may store a file without it, whatever the
        // sizes: a disk with room for its smallest file, or something in the record's
        // place. A disk that takes nothing refuses the change's own stores, which tell it.
        if (written.cause != write_failure::disk_full && written.cause != write_failure::write_protected)
            not_written = written.cause == write_failure::none ? write_failure::other : written.cause;
        else if (room_for_smallest_file(record))
            not_written = written.cause;
    }
    // Told with nothing held: the box waits for its key, and neither the PC link's change
    // nor a store made meanwhile may wait on it or pass as the record's own.
    if (not_written != write_failure::none && g_not_written_teller)
        g_not_written_teller(not_written);
}

calibration_change_scope::~calibration_change_scope()
{
    record_news news;
    {
        const QMutexLocker hold(&g_record_lock);
        if (--g_change_depth > 0 || !g_record_written)
            return;
        const bookkeeping_write bookkeeping;
        news = end_recorded_change();
    }
    news.tell();
}

void end_calibration_change_record()
{
    record_news news;
    {
        const QMutexLocker hold(&g_record_lock);
        if (g_change_depth == 0 || !g_record_written)
            return;
        const bookkeeping_write bookkeeping;
        news = end_recorded_change();
    }
    news.tell();
}

cut_change_undo undo_cut_calibration_change()
{
    cut_change_undo done;
    const QMutexLocker hold(&g_record_lock);
    forget_left_record();
    g_not_ended = false;
    update_watch();
    g_unreadable_left = false;
    // A room probe a stop left: no record, nothing to undo.
    if (QFileInfo(probe_path()).isFile() && !QFileInfo(probe_path()).isSymLink()) {
        const bookkeeping_write bookkeeping;
        remove_file_checked(probe_path());
    }
    const QString path = record_path();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return done;
    done.found = true;
    const bookkeeping_write bookkeeping;
    done.other = what_stands_at(path);
    if (done.other != not_a_record::none) {
        // No save writes such a thing: no change was recorded there, and it would stop the
        // record of every later one. A folder, which may hold the user's own, is set aside.
        qWarning("%s is no record of a calibration change: it is set aside or removed", qPrintable(path));
        write_result moved{write_failure::other, EEXIST};
        if (done.other == not_a_record::folder) {
            for (int n = 1; n < 100 && done.set_aside_as.isEmpty(); ++n) {
                const QString to = path + QStringLiteral(".not-a-record-%1").arg(n);
                if (QFileInfo(to).exists() || QFileInfo(to).isSymLink())
                    continue;
                moved = set_aside(path, to);
                if (moved)
                    done.set_aside_as = QFileInfo(to).fileName();
            }
        } else {
            moved = remove_file_checked(path);
        }
        if (!moved) {
            // Still there: every change runs without its record until it goes, and says so.
            qWarning("%s could not be moved out of the way", qPrintable(path));
            done.stays = true;
            done.stays_why = moved;
        }
        return done;
    }
    QByteArray text;
    change_record record;
    if (!read_file_within(path, k_record_max_bytes, &text) || !parse_change_record(text, &record)) {
        // No save writes such a record: what the files were before is not known. They stay
        // as they are; the start keeps the calibration off and, once that is stored, drops
        // the record (drop_unreadable_change_record).
        qWarning("%s cannot be read: the calibration change cut short is not undone", qPrintable(path));
        done.unreadable = true;
        g_unreadable_left = true;
        return done;
    }
    if (record.complete) {
        done.complete = true;
        qInfo("a calibration change had stored all its files before a stop: it is kept");
        if (!remove_file_checked(path))
            qWarning("%s could not be removed; the next start finds the change complete again", qPrintable(path));
        return done;
    }
    done.undone = true;
    QVector<change_record_entry> not_back;
    for (const change_record_entry& e : record.entries) {
        const write_result back = put_back_entry(e);
        if (back)
            continue;
        qWarning("%s could not be put back as it was before the calibration change cut short",
                 qPrintable(settings_file_path(e.name)));
        done.undone = false;
        if (done.cause == write_failure::none)
            done.cause = back.cause;
        done.not_put_back << e.name.mid(1);
        done.why_not << back;
        done.kit_files = done.kit_files || e.name == k_ecal_t_file || e.name == k_ecal_x_file;
        not_back.push_back(e);
    }
    g_left.found = true;
    g_left.entries = record.entries;
    if (done.undone) {
        qInfo("a calibration change cut short was undone: the files are as they were before it");
        if (remove_file_checked(path)) {
            forget_left_record();
            return done;
        }
        qWarning("%s could not be removed: what this run stores is taken out of it", qPrintable(path));
        return done;
    }
    // The record stays for the next start, holding only what is still to put back where
    // the disk takes that: a later store of a file put back now has nothing to undo.
    change_record rest;
    rest.entries = not_back;
    if (write_file_whole(path, change_record_text(rest)))
        g_left.entries = not_back;
    g_left.not_put_back = names_of(not_back);
    return done;
}

void follow_stores_over_left_change_record()
{
    const QMutexLocker hold(&g_record_lock);
    set_before_store_hook(before_store);
    g_left.active = g_left.found;
    update_watch();
}

bool end_change_record_left_open()
{
    const QMutexLocker hold(&g_record_lock);
    if (!g_not_ended)
        return true;
    const bookkeeping_write bookkeeping;
    if (!end_record())
        return false;
    g_not_ended = false;
    update_watch();
    return true;
}

void forget_change_records_as_a_new_process()
{
    const QMutexLocker hold(&g_record_lock);
    forget_left_record();
    g_not_ended = false;
    g_unreadable_left = false;
    g_stored_in_change.clear();
    update_watch();
}

bool drop_unreadable_change_record()
{
    if (!g_unreadable_left)
        return true;
    const bookkeeping_write bookkeeping;
    if (!remove_file_checked(record_path())) {
        qWarning("%s could not be removed: the next start tells it again", qPrintable(record_path()));
        return false;
    }
    g_unreadable_left = false;
    return true;
}
