// The record of a calibration change: its reader against damaged records, and what a
// start does with a record that is complete, cannot be read, or could not be put back.
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/base/sweep_in_force.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/settings_at_start.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/writer/file_writer.h"
#include "app_test_util.h"
#include "calibration_in_force_setup.h"
#include "file_size_limit.h"
#include "write_protected.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <cerrno>
#include <climits>
#include <cstring>

#include <sys/stat.h>

namespace {

void put_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A record as a change writes it: a settings file of several lines, a calibration file,
// a file that was not there and one that could not be read.
change_record real_record()
{
    change_record r;
    r.entries.push_back({k_system_setting_file, change_record_entry::bytes,
                         "[SystemSetting]\nLanguageIndex=1\nUnitIndex=0\n"});
    r.entries.push_back({k_last_cal_file, change_record_entry::bytes, "1,2,3\n4,5,6\n"});
    r.entries.push_back({k_ecal_t_file, change_record_entry::absent, QByteArray()});
    r.entries.push_back({k_ecal_x_file, change_record_entry::unread, "5000000000|946684800000|"});
    return r;
}

// The real record's text with the byte count of its first entry (44) written as `count`.
QByteArray with_count(const QByteArray& count)
{
    QByteArray text = change_record_text(real_record());
    const QByteArray line = "/SystemSetting.ini bytes 44\n";
    const int at = text.indexOf(line);
    return at < 0 ? QByteArray() : text.replace(at, line.size(), "/SystemSetting.ini bytes " + count + '\n');
}

QString record_path()
{
    return settings_file_path(k_calibration_change_record);
}

// The record left as a stop leaves it: written by a change's scope, the change killed
// before it ended.
void leave_record_of_a_cut_change()
{
    {
        const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
        const calibration_change_scope change;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could be neither marked complete")));
    }
    // What follows plays the stores the killed process made, then the next start.
    forget_change_records_as_a_new_process();
}


// What the tellers of a left record given up and of a record not ended were told.
QStringList g_given_up;
write_failure g_given_up_cause = write_failure::none;
void tell_given_up(const QStringList& files, write_failure cause)
{
    g_given_up += files;
    g_given_up_cause = cause;
}
write_failure g_not_ended = write_failure::none;
void tell_not_ended(write_failure cause)
{
    g_not_ended = cause;
}

// The names of the files a record on the disk covers (empty when there is none).
QStringList covered_by_record()
{
    change_record r;
    QStringList names;
    if (parse_change_record(file_bytes(settings_file_path(k_calibration_change_record)), &r))
        for (const change_record_entry& e : r.entries)
            names << e.name;
    return names;
}

// The full-band kit's pair split by a cut change on a nearly full disk: a change recorded
// the files (a small ecal_dataT.csv, a large ecal_dataX.csv), stored both anew and was
// cut; a start with room for `limit` bytes a file puts back the small one alone and
// cannot rewrite the record without the large one. What the pair held before the change.
struct split_pair {
    QByteArray t_before, x_before, x_cut;
    qint64 limit = 0;
};
split_pair leave_split_pair()
{
    split_pair pair;
    pair.t_before = QByteArray("ecal T before\n").repeated(100);   // 1.4 kB
    pair.x_before = QByteArray("ecal X before\n").repeated(4000);  // 56 kB
    pair.x_cut = QByteArray("ecal X of the cut\n").repeated(4000);
    put_bytes(path_of(k_ecal_t_file), pair.t_before);
    put_bytes(path_of(k_ecal_x_file), pair.x_before);
    leave_record_of_a_cut_change();
    put_bytes(path_of(k_ecal_t_file), QByteArray("ecal T of the cut\n").repeated(100));
    put_bytes(path_of(k_ecal_x_file), pair.x_cut);
    pair.limit = 16 * 1024;
    return pair;
}

// What the teller of a record not written was told, and the last calibration file as it
// stood then.
write_failure g_told = write_failure::none;
QByteArray g_calibration_when_told;
void tell_not_written(write_failure cause)
{
    g_told = cause;
    g_calibration_when_told = file_bytes(path_of(k_last_cal_file));
}
} // namespace

class tst_app_change_record : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        g_given_up.clear();
        g_given_up_cause = write_failure::none;
        g_not_ended = write_failure::none;
        set_left_record_given_up_teller(tell_given_up);
        set_change_record_not_ended_teller(tell_not_ended);
        QDir(g_data_dir).removeRecursively();
        QVERIFY(QDir().mkdir(g_data_dir));
        load_default_system_para();
        g_stored_cal_kit = {k_cal_kit_unrecorded, 0.0, 0.0};
        put_cal_standards(0, 0, 0);
        put_cal_on(false);
    }

    void a_record_reads_back_as_written()
    {
        for (const bool complete : {false, true}) {
            change_record written = complete ? change_record() : real_record();
            written.complete = complete;
            change_record read;
            QVERIFY(parse_change_record(change_record_text(written), &read));
            QCOMPARE(read.complete, complete);
            QCOMPARE(read.entries.size(), written.entries.size());
            for (int i = 0; i < read.entries.size(); ++i) {
                QCOMPARE(read.entries[i].name, written.entries[i].name);
                QCOMPARE(int(read.entries[i].kind), int(written.entries[i].kind));
                QCOMPARE(read.entries[i].data, written.entries[i].data);
            }
        }
    }

    // Every damaged record is refused whole, and a start given it neither crashes nor
    // puts anything back from it: it says once that it could not be read, and it goes.
    void a_damaged_record_is_refused_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray real = change_record_text(real_record());
        QVERIFY(!with_count("44").isEmpty() && with_count("44") == real);
        QTest::newRow("a count near 2^31") << with_count("2147483600");
        QTest::newRow("INT_MAX") << with_count(QByteArray::number(INT_MAX));
        QTest::newRow("INT_MAX + 1") << with_count("2147483648");
        QTest::newRow("past 64 bits") << with_count("99999999999999999999999");
        QTest::newRow("negative") << with_count("-1");
        QTest::newRow("signed") << with_count("+44");
        QTest::newRow("a leading zero") << with_count("044");
        QTest::newRow("one short") << with_count("43");
        QTest::newRow("one over") << with_count("45");
        QTest::newRow("no count") << with_count("");
        QTest::newRow("over the file's bound, within the text")
            << QByteArray("rvx calibration change 1\n/SystemSetting.ini bytes 4194305\n")
                   + QByteArray(4194305, 'x') + "\nend\n";
        QTest::newRow("a name outside the seven") << QByteArray(real).replace(k_last_cal_file.toUtf8(), "/Other.csv");
        QTest::newRow("a name with a path") << QByteArray(real).replace(k_last_cal_file.toUtf8(), "/.." + k_last_cal_file.toUtf8());
        QTest::newRow("a name twice") << QByteArray(real).replace(k_ecal_t_file.toUtf8() + " absent", k_last_cal_file.toUtf8() + " absent");
        QTest::newRow("no end") << real.left(real.size() - 4);
        QTest::newRow("trailing bytes") << real + "x";
        QTest::newRow("a second end") << real + "end\n";
        QTest::newRow("another head") << QByteArray(real).replace("change 1", "change 2");
        QTest::newRow("an unknown kind") << QByteArray(real).replace("absent", "missing");
        QTest::newRow("a complete mark among files")
            << QByteArray(real).replace("absent\n", "absent\ncomplete\n");
        QTest::newRow("a complete mark followed by files")
            << QByteArray("rvx calibration change 1\ncomplete\n") + k_ecal_t_file.toUtf8() + " absent\nend\n";
        QTest::newRow("a file's bytes not ended by a line feed") << QByteArray(real).replace("4,5,6\n\n", "4,5,6\nx");
        QTest::newRow("empty") << QByteArray();
    }
    void a_damaged_record_is_refused()
    {
        QFETCH(QByteArray, text);
        QVERIFY(real_record().entries.size() == 4);
        change_record got;
        got.complete = true;
        QVERIFY(!parse_change_record(text, &got));
        QVERIFY(!got.complete && got.entries.isEmpty());

        // At a start: the files stay as they are, Cal.Off is told, and the record goes.
        QVERIFY(save_system_setting_all());
        const QByteArray system = file_bytes(path_of(k_system_setting_file));
        put_bytes(record_path(), text);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
        load_all_setting();
        const cut_change_undo cut = calibration_change_cut_at_start();
        QVERIFY(cut.found && cut.unreadable && !cut.files_whole());
        QCOMPARE(file_bytes(path_of(k_system_setting_file)), system);
        QVERIFY(!QFileInfo::exists(record_path()));
        load_all_setting();
        QVERIFY(!calibration_change_cut_at_start().found);
    }

    void a_record_cut_at_any_byte_is_refused()
    {
        for (const bool complete : {false, true}) {
            change_record r = complete ? change_record() : real_record();
            r.complete = complete;
            const QByteArray text = change_record_text(r);
            for (int n = 0; n < text.size(); ++n) {
                change_record got;
                QVERIFY2(!parse_change_record(text.left(n), &got),
                         qPrintable(QStringLiteral("taken when cut after byte %1 of %2").arg(n).arg(text.size())));
            }
        }
    }

    // A change that had stored all its files is never undone: stopped at the record's
    // removal, its files are kept by the next start, which removes the record.
    void a_change_stopped_at_its_records_removal_is_kept()
    {
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray old_calibration = file_bytes(path_of(k_last_cal_file));
        g_devtest_setting.cal_kit_type = 1;
        g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
        QVERIFY(save_devtest_setting());
        make_calibration();
        put_cal_on(true);
        {
            calibration_backup before;
            // The record's writes: 1 the record, 2 the complete mark, 3 its removal, which
            // fails as a stop there leaves it.
            const write_fault_for_test stopped(ENOSPC, 3, 0, k_calibration_change_record.mid(1), true);
            QCOMPARE(int(commit_calibration(before)), int(write_failure::none));
        }
        const QByteArray new_calibration = file_bytes(path_of(k_last_cal_file));
        QVERIFY(new_calibration != old_calibration);
        QVERIFY(QFileInfo::exists(record_path()));
        load_all_setting();
        const cut_change_undo cut = calibration_change_cut_at_start();
        QVERIFY(cut.found && cut.complete && !cut.undone && cut.files_whole());
        QCOMPARE(file_bytes(path_of(k_last_cal_file)), new_calibration);
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(!QFileInfo::exists(record_path()));
    }

    // A start that could not put a cut change back leaves its record; what this run
    // then stores is taken out of it, file by file, so that no later start reverts a
    // language or display mode stored since. A calibration made in that run writes its
    // own record in its place and removes it once done: the start after keeps it.
    void stores_after_a_failed_put_back_are_not_undone()
    {
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        leave_record_of_a_cut_change();
        QVERIFY(QFileInfo::exists(record_path()));
        // What the cut change had stored: the signal settings of another sweep.
        g_signal_setting.stop_freq = 2000.0;
        QVERIFY(save_signal_setting());
        const QByteArray cut_signal = file_bytes(path_of(k_signal_setting_file));
        {
            write_protected folder(g_data_dir);
            QVERIFY(folder.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        const cut_change_undo cut = calibration_change_cut_at_start();
        QVERIFY(cut.found && !cut.files_whole());
        QCOMPARE(cut.not_put_back, QStringList{QStringLiteral("SignalSetting.ini")});
        QCOMPARE(int(cut.cause), int(write_failure::write_protected));
        QCOMPARE(int(g_cal_on), 0);

        // The language changed in this run, stored once the disk takes files again.
        g_system_setting.language_index = 2;
        QVERIFY(save_system_setting());
        const QByteArray language = file_bytes(path_of(k_system_setting_file));
        change_record left;
        QVERIFY(parse_change_record(file_bytes(record_path()), &left));
        for (const change_record_entry& e : left.entries)
            QVERIFY2(e.name != k_system_setting_file, "the stored language is still in the record");
        load_all_setting();
        QVERIFY(calibration_change_cut_at_start().undone);
        QCOMPARE(file_bytes(path_of(k_system_setting_file)), language);
        QVERIFY(file_bytes(path_of(k_signal_setting_file)) != cut_signal);

        // Again, and a calibration made in the run supersedes the record.
        leave_record_of_a_cut_change();
        g_signal_setting.stop_freq = 2000.0;
        QVERIFY(save_signal_setting());
        {
            write_protected folder(g_data_dir);
            QVERIFY(folder.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        QVERIFY(!calibration_change_cut_at_start().files_whole());
        set_sweep_in_force(g_signal_setting.start_freq, 2000.0, g_signal_setting.points_index);
        make_calibration();
        put_cal_on(true);
        calibration_backup before;
        QCOMPARE(int(commit_calibration(before)), int(write_failure::none));
        const QByteArray calibration = file_bytes(path_of(k_last_cal_file));
        QVERIFY(!QFileInfo::exists(record_path()));
        load_all_setting();
        QVERIFY(!calibration_change_cut_at_start().found);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(g_signal_setting.stop_freq, 2000.0);
        QCOMPARE(file_bytes(path_of(k_last_cal_file)), calibration);
    }

    // A record larger than the space left is not written: the user is told so, with its
    // cause, before the change stores anything, and the change goes on without it.
    void a_record_the_disk_cannot_hold_is_told_before_the_change()
    {
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        const QByteArray old_calibration = file_bytes(path_of(k_last_cal_file));
        // Kit files the change keeps in its record and does not store.
        put_bytes(path_of(k_ecal_t_file), old_calibration);
        put_bytes(path_of(k_ecal_x_file), old_calibration);
        qint64 largest = 0, all = 0;
        for (const QFileInfo& f : QDir(g_data_dir).entryInfoList(QDir::Files)) {
            largest = std::max(largest, f.size());
            all += f.size();
        }
        // Room for any one file, a little larger than it is now, but not for all of them.
        const qint64 limit = largest + largest / 4;
        QVERIFY2(all > limit, "the fixture's files would fit in one record");
        set_sweep_in_force(1000.0, 2000.0, g_signal_setting.points_index);
        make_calibration();
        put_cal_on(true);
        g_told = write_failure::none;
        set_change_record_not_written_teller(tell_not_written);
        write_failure stored = write_failure::other;
        {
            const file_size_limit::scope full{rlim_t(limit)};
            QVERIFY(full.active());
            calibration_backup before;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("record of the calibration change "
                                                                                 "could not be written")));
            stored = commit_calibration(before);
        }
        set_change_record_not_written_teller(nullptr);
        QCOMPARE(int(stored), int(write_failure::none));
        QCOMPARE(int(g_told), int(write_failure::disk_full));
        QVERIFY(g_calibration_when_told == old_calibration);
        QVERIFY(file_bytes(path_of(k_last_cal_file)) != old_calibration);
        QVERIFY(!QFileInfo::exists(record_path()));
    }

    // Anything in the record's place that no change writes is no record: it is told with
    // what it is, set aside (a folder, with what it holds) or removed, and the next
    // change records and ends as any other.
    void what_is_no_record_is_set_aside_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("a folder") << int(not_a_record::folder);
        QTest::newRow("a FIFO") << int(not_a_record::fifo);
        QTest::newRow("a link") << int(not_a_record::link);
        QTest::newRow("a file over its bound") << int(not_a_record::too_large);
    }
    void what_is_no_record_is_set_aside()
    {
        QFETCH(int, kind);
        const QString path = record_path();
        switch (not_a_record(kind)) {
        case not_a_record::folder:
            QVERIFY(QDir().mkpath(path));
            put_bytes(path + QStringLiteral("/the user's"), "kept\n");
            break;
        case not_a_record::fifo:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            break;
        case not_a_record::link:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        default: {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(64LL * 1024 * 1024));
            break;
        }
        }
        QVERIFY(save_system_setting_all());
        make_calibration();
        QVERIFY(save_last_cal_file());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no record")));
        load_all_setting();
        const cut_change_undo cut = calibration_change_cut_at_start();
        QCOMPARE(int(cut.other), kind);
        QVERIFY(cut.files_whole());
        QCOMPARE(int(g_cal_on), 1);
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        if (not_a_record(kind) == not_a_record::folder)
            QCOMPARE(file_bytes(QFileInfo(path).path() + QLatin1Char('/') + cut.set_aside_as
                                + QStringLiteral("/the user's")),
                     QByteArray("kept\n"));
        {
            const calibration_change_scope change;
            QVERIFY(QFileInfo(path).isFile());
        }
        QVERIFY(!QFileInfo::exists(path));
        load_all_setting();
        QVERIFY(!calibration_change_cut_at_start().found);
        QCOMPARE(int(g_cal_on), 1);
    }

    // A put-back that fails for one file alone, on a disk that takes the record: the
    // record stays, holding that file only, and the next start puts it back.
    void a_failed_put_back_keeps_the_record_of_what_it_left()
    {
        QVERIFY(save_system_setting_all());
        const QByteArray signal_before = file_bytes(path_of(k_signal_setting_file));
        leave_record_of_a_cut_change();
        g_signal_setting.stop_freq = 2000.0;
        QVERIFY(save_signal_setting());
        {
            const write_fault_for_test full(ENOSPC, 1, 0, k_signal_setting_file.mid(1), false, true); // the put-back is the start's own
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        const cut_change_undo cut = calibration_change_cut_at_start();
        QCOMPARE(cut.not_put_back, QStringList{QStringLiteral("SignalSetting.ini")});
        QCOMPARE(cut.why_not.size(), 1);
        QCOMPARE(int(cut.why_not[0].cause), int(write_failure::disk_full));
        QCOMPARE(covered_by_record(), QStringList{k_signal_setting_file});
        load_all_setting();
        QVERIFY(calibration_change_cut_at_start().undone);
        QCOMPARE(file_bytes(path_of(k_signal_setting_file)), signal_before);
        QVERIFY(!QFileInfo::exists(record_path()));
    }

    // A file the record could not read (a link to a device) is not put back; one that
    // replaced it since is taken away, and the entry itself, still there, is kept.
    void the_undo_takes_away_what_replaced_a_file_not_read()
    {
        for (const bool replaced : {true, false}) {
            init();
            QVERIFY(save_system_setting_all());
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path_of(k_ecal_x_file)));
            leave_record_of_a_cut_change();
            QCOMPARE(covered_by_record().size(), calibration_change_files().size());
            if (replaced) {
                QVERIFY(QFile::remove(path_of(k_ecal_x_file)));
                put_bytes(path_of(k_ecal_x_file), "a kit file of the cut change\n");
            }
            load_all_setting();
            QVERIFY(calibration_change_cut_at_start().undone);
            const QFileInfo x(path_of(k_ecal_x_file));
            QCOMPARE(x.exists() || x.isSymLink(), !replaced);
            QCOMPARE(x.isSymLink(), !replaced);
        }
    }

    // After a put-back that left a file out, each kind of store on a disk still full
    // (no room to rewrite the record) and on one with room: the file stored is out of the
    // record before it is stored, the record given up (and the files it still held told)
    // where it cannot be rewritten, and a start with the disk full or freed keeps the store.
    void a_store_after_a_failed_put_back_is_never_undone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("full");
        const char* const kinds[] = {"display mode", "kit change", "Load Default"};
        for (int k = 0; k < 3; ++k)
            for (const bool full : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kinds[k]),
                                                                      full ? QStringLiteral("disk still full")
                                                                           : QStringLiteral("room"))))
                    << k << full;
    }
    void a_store_after_a_failed_put_back_is_never_undone()
    {
        QFETCH(int, kind);
        QFETCH(bool, full);
        QVERIFY(save_system_setting_all());
        const split_pair pair = leave_split_pair();
        {
            const file_size_limit::scope disk{rlim_t(pair.limit)};
            QVERIFY(disk.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        const cut_change_undo cut = calibration_change_cut_at_start();
        QCOMPARE(cut.not_put_back, QStringList{QStringLiteral("ecal_dataX.csv")});
        QVERIFY(cut.kit_files);
        QCOMPARE(file_bytes(path_of(k_ecal_t_file)), pair.t_before);
        // The record too large to be rewritten without what was put back.
        QCOMPARE(covered_by_record().size(), calibration_change_files().size());

        QString stored_file;
        {
            std::unique_ptr<file_size_limit::scope> disk;
            if (full) {
                disk.reset(new file_size_limit::scope{rlim_t(pair.limit)});
                QVERIFY(disk->active());
            }
            switch (kind) {
            case 0:
                g_system_setting.display_mode_index = 2;
                QVERIFY(save_system_setting());
                stored_file = k_system_setting_file;
                break;
            case 1:
                g_devtest_setting.cal_kit_type = 1;
                g_devtest_setting.cal_open_phase = g_devtest_setting.cal_short_phase = -20.0;
                QVERIFY(save_devtest_setting());
                stored_file = k_devtest_setting_file;
                break;
            default: {
                // As Load Default stores them, in a change of its own.
                const calibration_change_scope change;
                g_cable_setting.cable_vf = 0.77;
                QVERIFY(bool(save_system_setting_all()));
                stored_file = k_cable_setting_file;
                break;
            }
            }
        }
        const QByteArray stored = file_bytes(path_of(stored_file));
        QVERIFY(!covered_by_record().contains(stored_file));
        if (full) {
            // Given up whole, the file it still held told as it stays.
            QVERIFY(!QFileInfo::exists(record_path()));
            QCOMPARE(g_given_up, QStringList{QStringLiteral("ecal_dataX.csv")});
            QCOMPARE(int(g_given_up_cause), int(write_failure::disk_full));
        } else {
            QVERIFY(covered_by_record().contains(k_ecal_x_file));
            QVERIFY(g_given_up.isEmpty());
        }
        // A start on the disk still full, then one on the disk freed: the store stays.
        for (const bool freed : {false, true}) {
            std::unique_ptr<file_size_limit::scope> disk;
            if (!freed) {
                disk.reset(new file_size_limit::scope{rlim_t(pair.limit)});
                QVERIFY(disk->active());
            }
            if (!full && !freed)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
            QCOMPARE(file_bytes(path_of(stored_file)), stored);
        }
        // Only the record kept puts the pair back whole.
        QCOMPARE(file_bytes(path_of(k_ecal_x_file)), full ? pair.x_cut : pair.x_before);
        QVERIFY(!QFileInfo::exists(record_path()));
    }

    // A change after a put-back that left a file out keeps the file still to put back in
    // its own record: stopped part-way, the next start puts back both its own stores and
    // that file; ended, it leaves a record of that file alone, which the next start puts
    // back. A calibration makes its sweep and kit its own, and so leaves no record of them.
    void a_change_after_a_failed_put_back_keeps_what_is_still_to_put_back()
    {
        QVERIFY(save_system_setting_all());
        const QByteArray devtest_before = file_bytes(path_of(k_devtest_setting_file));
        const split_pair pair = leave_split_pair();
        {
            const write_fault_for_test full(ENOSPC, 1, 0, k_ecal_x_file.mid(1), false, true); // the put-back is the start's own
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        QCOMPARE(covered_by_record(), QStringList{k_ecal_x_file});
        // A kit change stopped after its store (its scope left as a kill leaves it).
        {
            // Writes: 1 the record, 2 the kit's store, 3 on (the record's end) as killed.
            const write_fault_for_test killed(ENOSPC, 3, 0, QString(), true);
            const calibration_change_scope change;
            g_devtest_setting.cal_kit_type = 1;
            QVERIFY(save_devtest_setting());
            QVERIFY(file_bytes(path_of(k_devtest_setting_file)) != devtest_before);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could be neither marked")));
        }
        forget_change_records_as_a_new_process();
        load_all_setting();
        QVERIFY(calibration_change_cut_at_start().undone);
        QCOMPARE(file_bytes(path_of(k_devtest_setting_file)), devtest_before);
        QCOMPARE(file_bytes(path_of(k_ecal_x_file)), pair.x_before);

        // Ended: the file it did not store stays to put back.
        put_bytes(path_of(k_ecal_x_file), pair.x_cut);
        leave_record_of_a_cut_change();
        put_bytes(path_of(k_ecal_x_file), QByteArray("another cut\n"));
        {
            const write_fault_for_test full(ENOSPC, 1, 0, k_ecal_x_file.mid(1), false, true); // the put-back is the start's own
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        {
            const calibration_change_scope change;
            g_devtest_setting.cal_kit_type = 1;
            QVERIFY(save_devtest_setting());
        }
        const QByteArray kit_changed = file_bytes(path_of(k_devtest_setting_file));
        QCOMPARE(covered_by_record(), QStringList{k_ecal_x_file});
        load_all_setting();
        QVERIFY(calibration_change_cut_at_start().undone);
        QCOMPARE(file_bytes(path_of(k_ecal_x_file)), pair.x_cut);
        QCOMPARE(file_bytes(path_of(k_devtest_setting_file)), kit_changed);
        QVERIFY(g_given_up.isEmpty());
    }

    // A change that stored all it stores, whose record's complete mark and removal are
    // both refused: told at once, and the first store the disk takes afterwards ends the
    // record first, so that no start undoes the change or tells it as cut by a stop.
    void a_change_whose_record_cannot_be_ended_is_told_at_once_data()
    {
        QTest::addColumn<bool>("at_the_end");
        QTest::newRow("ended by a later store") << false;
        QTest::newRow("ended at the program's end") << true;
    }
    void a_change_whose_record_cannot_be_ended_is_told_at_once()
    {
        QFETCH(bool, at_the_end);
        QVERIFY(save_system_setting_all());
        make_calibration();
        put_cal_on(true);
        {
            calibration_backup before;
            // The record's writes: 1 the record, 2 the complete mark, 3 its removal.
            const write_fault_for_test read_only(EROFS, 2, 0, k_calibration_change_record.mid(1), false, true);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("neither marked complete")));
            QCOMPARE(int(commit_calibration(before)), int(write_failure::none));
        }
        QCOMPARE(int(g_not_ended), int(write_failure::write_protected));
        QVERIFY(QFileInfo::exists(record_path()));
        const QByteArray calibration = file_bytes(path_of(k_last_cal_file));
        if (at_the_end) {
            QVERIFY(end_change_record_left_open());
        } else {
            g_system_setting.display_mode_index = 1;
            QVERIFY(save_system_setting());
        }
        QVERIFY(!QFileInfo::exists(record_path()));
        load_all_setting();
        QVERIFY(!calibration_change_cut_at_start().found);
        QCOMPARE(int(g_cal_on), 1);
        QCOMPARE(file_bytes(path_of(k_last_cal_file)), calibration);
    }

    // The room probe of a change whose record does not fit is no record: on a disk with
    // room for it alone, a record left at start stays as it was, whole.
    void the_room_probe_leaves_a_left_record_whole()
    {
        QVERIFY(save_system_setting_all());
        const split_pair pair = leave_split_pair();
        {
            const write_fault_for_test full(ENOSPC, 1, 0, k_ecal_x_file.mid(1), false, true); // the put-back is the start's own
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be put back")));
            load_all_setting();
        }
        const QByteArray left = file_bytes(record_path());
        QCOMPARE(covered_by_record(), QStringList{k_ecal_x_file});
        g_told = write_failure::none;
        set_change_record_not_written_teller(tell_not_written);
        {
            // Room for the smallest file (the probe), none for the record.
            const file_size_limit::scope disk{rlim_t(pair.t_before.size() + 64)};
            QVERIFY(disk.active());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
            const calibration_change_scope change;
        }
        set_change_record_not_written_teller(nullptr);
        QCOMPARE(int(g_told), int(write_failure::disk_full));
        QCOMPARE(file_bytes(record_path()), left);
        QVERIFY(!QFileInfo::exists(path_of(k_change_room_probe)));
        load_all_setting();
        QVERIFY(calibration_change_cut_at_start().undone);
        QCOMPARE(file_bytes(path_of(k_ecal_x_file)), pair.x_before);
    }

    // A folder in the record's place whose every set-aside name is taken stays: the start
    // says so (not that it went), and each later change is told it runs without a record.
    void a_folder_that_cannot_be_set_aside_is_told_as_staying()
    {
        const QString path = record_path();
        QVERIFY(QDir().mkpath(path));
        for (int n = 1; n < 100; ++n)
            put_bytes(path + QStringLiteral(".not-a-record-%1").arg(n), "taken\n");
        QVERIFY(save_system_setting_all());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is no record")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be moved")));
        load_all_setting();
        const cut_change_undo cut = calibration_change_cut_at_start();
        QCOMPARE(int(cut.other), int(not_a_record::folder));
        QVERIFY(cut.stays && cut.set_aside_as.isEmpty());
        QVERIFY(QFileInfo(path).isDir());
        g_told = write_failure::none;
        set_change_record_not_written_teller(tell_not_written);
        {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be written")));
            const calibration_change_scope change;
        }
        set_change_record_not_written_teller(nullptr);
        QVERIFY(g_told != write_failure::none);
    }
};

QTEST_MAIN(tst_app_change_record)
#include "tst_app_change_record.moc"
