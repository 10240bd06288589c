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
    const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
    const calibration_change_scope change;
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
};

QTEST_MAIN(tst_app_change_record)
#include "tst_app_change_record.moc"
