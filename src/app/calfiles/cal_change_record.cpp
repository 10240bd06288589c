#include "app/calfiles/cal_change_record.h"

#include "app/base/csv_file_names.h"
#include "app/base/file_io.h"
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

QString record_path()
{
    return settings_file_path(k_calibration_change_record);
}

// The depth of the scopes open, and whether the outermost one wrote its record.
int g_change_depth = 0;
bool g_record_written = false;
void (*g_not_written_teller)(write_failure) = nullptr;

// A record the start could not put back (or remove once put back) stands for the state
// before the change it was written for; what this run stores replaces it file by file.
std::atomic<bool> g_record_left_at_start{false};
// Whether the record the start found cannot be read and is still there.
bool g_unreadable_left = false;
QMutex g_left_record_lock;

void forget_left_record()
{
    g_record_left_at_start = false;
    set_store_observer(nullptr);
}

// A store of this run to one of the files the left record covers: that file is not put
// back by any later start, so that nothing this run stores is undone. The record goes
// when it covers no file any more.
void take_out_of_left_record(const QString& stored)
{
    if (!g_record_left_at_start)
        return;
    const QString stored_path = QFileInfo(stored).absoluteFilePath();
    QString name;
    for (const QString& file : calibration_change_files())
        if (QFileInfo(settings_file_path(file)).absoluteFilePath() == stored_path)
            name = file;
    if (name.isEmpty())
        return;
    const QMutexLocker hold(&g_left_record_lock);
    const bookkeeping_write bookkeeping;
    QByteArray text;
    change_record record;
    if (!read_file_within(record_path(), k_record_max_bytes, &text) || !parse_change_record(text, &record)) {
        forget_left_record();
        return;
    }
    for (int i = 0; i < record.entries.size(); ++i)
        if (record.entries[i].name == name)
            record.entries.remove(i--);
    const bool written = record.entries.isEmpty() ? bool(remove_file_checked(record_path()))
                                                  : bool(write_file_whole(record_path(), change_record_text(record)));
    if (!written)
        qWarning("%s stored, but the record of the calibration change cut short could not be rewritten without "
                 "it: the next start may put it back",
                 qPrintable(stored));
    else if (record.entries.isEmpty())
        forget_left_record();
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

namespace {
// Writes the record over as complete: a start that finds it undoes nothing, only removes it.
bool mark_record_complete()
{
    change_record complete;
    complete.complete = true;
    return bool(write_file_whole(record_path(), change_record_text(complete)));
}

// Whether the disk still takes a file as large as the largest the change covers: then the
// record alone did not fit, and the change's own stores may well go through unprotected.
// A disk that takes not even that refuses the change's stores, which say so themselves.
// Tried as a record of that one file (what a start would rightly put back), then removed.
bool room_for_largest_file(const change_record& all)
{
    change_record largest;
    for (const change_record_entry& e : all.entries)
        if (e.kind == change_record_entry::bytes
            && (largest.entries.isEmpty() || e.data.size() > largest.entries.first().data.size()))
            largest.entries = {e};
    if (!write_file_whole(record_path(), change_record_text(largest)))
        return false;
    // Left as it is, it would put that file back over the change that follows.
    if (!remove_file_checked(record_path()) && !mark_record_complete())
        qWarning("%s could not be removed: the next start puts back one file as it is now", qPrintable(record_path()));
    return true;
}
} // namespace

void set_change_record_not_written_teller(void (*tell)(write_failure cause))
{
    g_not_written_teller = tell;
}

calibration_change_scope::calibration_change_scope()
{
    if (g_change_depth++ > 0)
        return;
    g_record_written = false;
    write_failure not_written = write_failure::none;
    {
        const QMutexLocker hold(&g_left_record_lock);
        const bookkeeping_write bookkeeping;
        // Written over a record left at start, it stands for the files as this run left them.
        const change_record record = record_of_files();
        const write_result written = write_file_whole(record_path(), change_record_text(record));
        g_record_written = bool(written);
        if (g_record_written) {
            forget_left_record();
            return;
        }
        // Without a record the change still runs: each of its files is written whole, and
        // its own failures are put back as before; only a stop during it is not undone.
        qWarning("the record of the calibration change could not be written: a stop during it is not undone");
        if (written.cause == write_failure::disk_full && g_not_written_teller && room_for_largest_file(record))
            not_written = written.cause;
    }
    // Told with nothing held: the box waits for its key, and neither the PC link's change
    // nor a store made meanwhile may wait on it or pass as the record's own.
    if (not_written != write_failure::none)
        g_not_written_teller(not_written);
}

calibration_change_scope::~calibration_change_scope()
{
    if (--g_change_depth > 0 || !g_record_written)
        return;
    g_record_written = false;
    const bookkeeping_write bookkeeping;
    // Complete before it goes: a stop at the removal leaves a record no start undoes.
    const bool marked = mark_record_complete();
    if (!remove_file_checked(record_path()))
        qWarning(marked ? "the record of the calibration change could not be removed; the next start removes it"
                        : "the record of the calibration change could not be removed: the next start undoes the change");
}

cut_change_undo undo_cut_calibration_change()
{
    cut_change_undo done;
    forget_left_record();
    g_unreadable_left = false;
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
        if (done.other == not_a_record::folder) {
            for (int n = 1; n < 100 && done.set_aside_as.isEmpty(); ++n) {
                const QString to = path + QStringLiteral(".not-a-record-%1").arg(n);
                if (!QFileInfo(to).exists() && !QFileInfo(to).isSymLink() && set_aside(path, to))
                    done.set_aside_as = QFileInfo(to).fileName();
            }
        } else {
            remove_file_checked(path);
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
        done.kit_files = done.kit_files || e.name == k_ecal_t_file || e.name == k_ecal_x_file;
    }
    if (done.undone) {
        qInfo("a calibration change cut short was undone: the files are as they were before it");
        if (remove_file_checked(path))
            return done;
        qWarning("%s could not be removed: what this run stores is taken out of it", qPrintable(path));
    }
    // The record stays for the next start, as long as this run stores none of its files.
    g_record_left_at_start = true;
    return done;
}

void follow_stores_over_left_change_record()
{
    if (g_record_left_at_start)
        set_store_observer(take_out_of_left_record);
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
