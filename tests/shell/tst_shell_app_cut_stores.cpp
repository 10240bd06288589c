// The running program started on a disk where stores were cut short at their rename (a
// kill, a power cut): the temporary files they left in every folder the program writes
// (the working directory, the settings folder, each data folder, the stick) are gone
// once it is up, and every hidden file of the user's, one that merely looks like the
// program's among them, is still there. A calibration change cut short between its
// stores is undone by the start, or, where its files cannot be put back, the start says
// so until Ok.
#include "running_program.h"
#include "write_protected.h"

#include "app/base/csv_file_names.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/next_start.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/writer/file_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <memory>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// Every folder the program writes into, relative to its working directory.
const char* const k_written_folders[] = {
    ".",           "system_setting_zkt_470b_5", "MeasureData",         "CalibrationData",
    "PowerMeterData", "SpectrumData",           "RawData",             "mnt",
    "mnt/usb",     "mnt/sd",                    "mnt/MeasureData",     "mnt/CalibrationData",
    "mnt/PowerMeterData", "mnt/SpectrumData"};

// What a store cut at its rename leaves: its new file whole, under the writer's
// temporary name beside the file's own.
const char* const k_left_by_cut_stores[] = {".SystemSetting.ini.rvx-unfinished.Q7wX2a",
                                            ".DataFile_DTF_3.csv.rvx-unfinished.0aZ9bY"};
// The user's own hidden files, some of them close to that name.
const char* const k_users_own[] = {".profile", ".notes.csv.bak", ".DataFile_DTF_3.csv.Q7wX2a",
                                   ".DataFile_DTF_3.csv.rvx-unfinished.Q7wX2", "DataFile_DTF_3.csv.rvx-unfinished.Q7wX2a"};

bool put_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The trace of the screens, keys and start-up, and the stores counted ("store 3: name").
const QString k_trace_with_stores = QStringLiteral(
    "rvx.screens.info=true;rvx.keys.info=true;rvx.startup.info=true;rvx.stores.info=true");

int stores_in(const QByteArray& log)
{
    return log.count("rvx.stores: store ");
}

// What a start in `work` comes up with by its stored files: the sweep and kits of the
// settings, the kit the stored calibration was measured with, whether it comes back.
QString stored_state(const QString& work)
{
    const QString here = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return QStringLiteral("no disk");
    stored_start s;
    const bool read = read_stored_start(&s);
    const calibration_kit measured = stored_measured_with(s);
    const next_start_state next = next_start_finds();
    QDir::setCurrent(here);
    if (!read || !next.known)
        return QStringLiteral("settings unread");
    return QStringLiteral("%1..%2 MHz at %3, kit %4, calibration kit %5, measured under kit %6: %7")
        .arg(next.start)
        .arg(next.stop)
        .arg(next.points_index)
        .arg(s.kit_type)
        .arg(s.cal_kit_type)
        .arg(measured.type)
        .arg(next.calibrated ? QStringLiteral("calibrated") : QStringLiteral("Cal.Off"));
}

bool copy_disk(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copy_disk(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The calibration sequences played on the real program, from the device-status page to
// the menu again.
bool calibrate(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration") && p.measure_standards()
           && p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration");
}
// The same from the menu, where a box over it was answered.
bool calibrate_on_menu(running_program& p)
{
    return p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration")
           && p.measure_standards() && p.touch_key("rvx_calibration.btnCalibrationHome")
           && p.wait_for_screen("hidden rvx_calibration");
}
// Over a calibration in force: the question it asks as the calibration goes off, agreed to.
bool tick_user_kit(running_program& p)
{
    return p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration")
           && p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set")
           && p.touch_keys({"rvx_calibration_set.rbCalKitUserDef", "rvx_calibration_set.btnCalibrationSetOK"})
           && p.agree_calibration_off() && p.wait_for_screen("hidden rvx_calibration_set") && p.touch_key("rvx_calibration.btnCalibrationHome")
           && p.wait_for_screen("hidden rvx_calibration");
}


QString record_in(const QString& work)
{
    return work + QLatin1Char('/') + settings_file_path(k_calibration_change_record);
}

// The store number of the last store the log names `file` at ("store 7: name").
int last_store_of(const QByteArray& log, const QByteArray& file)
{
    int last = -1;
    for (const QByteArray& line : log.split('\n')) {
        const int at = line.indexOf("rvx.stores: store ");
        if (at >= 0 && line.endsWith(": " + file))
            last = line.mid(at + 18, line.indexOf(':', at + 18) - at - 18).toInt();
    }
    return last;
}

// A record of a calibration change cut short as a stop leaves it in `work`: written for
// the files as they are, then the signal settings stored with the stop at `stop_mhz`.
bool leave_cut_change(const QString& work, int stop_mhz)
{
    const QString signal = work + QLatin1Char('/') + settings_file_path(k_signal_setting_file);
    QFile file(signal);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray settings = file.readAll();
    file.close();
    const QString home = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return false;
    {
        // Its record written (write 1), the program killed before the change ends.
        const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
        const calibration_change_scope change;
    }
    QDir::setCurrent(home);
    const int at = settings.indexOf("SignalEndFreq=");
    const int end = settings.indexOf('\n', at);
    if (at < 0 || end < 0)
        return false;
    settings.replace(at, end - at, "SignalEndFreq=" + QByteArray::number(stop_mhz));
    return QFileInfo(record_in(work)).isFile() && put_file(signal, settings);
}
QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

QString stored_in(const QString& work, const QString& file)
{
    return work + QLatin1Char('/') + settings_file_path(file);
}

// The full-band kit's pair split by a cut change on a nearly full disk: a change recorded
// a small ecal_dataT.csv and a large ecal_dataX.csv, stored both anew and was killed. A
// start with room for k_split_limit bytes a file puts back the small one alone, and cannot
// rewrite the record without the large one. What ecal_dataX.csv held before the change.
constexpr qint64 k_split_limit = 16 * 1024;
bool leave_split_pair(const QString& work, QByteArray* x_before)
{
    *x_before = QByteArray("ecal X before\n").repeated(4000);
    if (!put_file(stored_in(work, k_ecal_t_file), QByteArray("ecal T before\n").repeated(100))
        || !put_file(stored_in(work, k_ecal_x_file), *x_before))
        return false;
    const QString home = QDir::currentPath();
    if (!QDir::setCurrent(work))
        return false;
    {
        const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
        const calibration_change_scope change;
    }
    forget_change_records_as_a_new_process();
    QDir::setCurrent(home);
    return QFileInfo(record_in(work)).isFile()
           && put_file(stored_in(work, k_ecal_t_file), QByteArray("ecal T of the cut\n").repeated(100))
           && put_file(stored_in(work, k_ecal_x_file), QByteArray("ecal X of the cut\n").repeated(4000));
}

// A first start's files in a new folder.
bool first_start(const QString& work)
{
    running_program first;
    return first.start(work) && first.enter_menu() && first.end_by_sigterm();
}

const QByteArray k_split_told = "message Error: A calibration change was cut short | Not put back: ecal_dataX.csv (The "
                                "disk is full). Cal.Off: free room on the disk, then run the Ecal again; until then "
                                "each start tries again to put them back";
const QByteArray k_given_up_told = "message Warning: Files a stop left are no longer put back | The disk is full. The "
                                   "record that would put them back could not be rewritten, so it was removed. Kept "
                                   "as they are: ecal_dataX.csv";
} // namespace

class tst_shell_app_cut_stores : public QObject {
    Q_OBJECT
private slots:
    void a_start_removes_what_cut_stores_left_and_nothing_else()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir root(work.path());
        for (const char* folder : k_written_folders) {
            QVERIFY(root.mkpath(QLatin1String(folder)));
            const QDir at(root.filePath(QLatin1String(folder)));
            for (const char* name : k_left_by_cut_stores)
                QVERIFY(put_file(at.filePath(QLatin1String(name)), QByteArray(100 * 1024, 'x')));
            for (const char* name : k_users_own)
                QVERIFY(put_file(at.filePath(QLatin1String(name)), "the user's own\n"));
        }
        running_program p;
        QVERIFY2(p.start(work.path()), "the program did not come up");
        for (const char* folder : k_written_folders) {
            const QDir at(root.filePath(QLatin1String(folder)));
            for (const char* name : k_left_by_cut_stores)
                QVERIFY2(!QFileInfo::exists(at.filePath(QLatin1String(name))),
                         qPrintable(QStringLiteral("%1/%2 is still there").arg(QLatin1String(folder), QLatin1String(name))));
            for (const char* name : k_users_own) {
                QFile f(at.filePath(QLatin1String(name)));
                QVERIFY2(f.open(QIODevice::ReadOnly),
                         qPrintable(QStringLiteral("%1/%2 of the user's is gone").arg(QLatin1String(folder), QLatin1String(name))));
                QCOMPARE(f.readAll(), QByteArray("the user's own\n"));
            }
        }
        QVERIFY(p.end_by_sigterm());
    }

    // The real program killed (SIGKILL) just before each rename or removal of its stores,
    // from its start through a calibration sequence to its end, then started again: it
    // comes up with the state before the sequence or the one after it, by its stored
    // files, or says over the menu, until Ok, what it could not bring back.
    void a_program_killed_at_any_store_comes_back_whole_or_told_data()
    {
        QTest::addColumn<bool>("calibrated_before");
        QTest::addColumn<bool>("user_kit"); // the sequence: the kit ticked, else the standards measured
        QTest::newRow("first manual calibration") << false << false;
        QTest::newRow("kit ticked over a calibration") << true << true;
    }
    void a_program_killed_at_any_store_comes_back_whole_or_told()
    {
        QFETCH(bool, calibrated_before);
        QFETCH(bool, user_kit);
        const std::function<bool(running_program&)> sequence = user_kit ? tick_user_kit : calibrate;
        QTemporaryDir base;
        QVERIFY(base.isValid());
        {
            running_program p;
            QVERIFY2(p.start(base.path()), p.why().constData());
            QVERIFY2(!calibrated_before || calibrate(p), p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        const QString before = stored_state(base.path());
        // Played whole, its stores counted.
        QTemporaryDir runs;
        QVERIFY(runs.isValid());
        const QString whole = runs.filePath(QStringLiteral("whole"));
        QVERIFY(copy_disk(base.path(), whole));
        int stores = 0;
        {
            running_program p;
            p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"), k_trace_with_stores);
            QVERIFY2(p.start(whole), p.why().constData());
            QVERIFY2(sequence(p), p.why().constData());
            QVERIFY(p.end_by_sigterm());
            stores = stores_in(p.log);
        }
        const QString after = stored_state(whole);
        QVERIFY2(after != before, qPrintable(after));
        QVERIFY(stores > 1);
        qInfo("%d stores from the start to the end, the program killed at each in turn", stores);
        QStringList problems;
        for (int n = 1; n <= stores; ++n) {
            const QString disk = runs.filePath(QStringLiteral("cut%1").arg(n));
            QVERIFY(copy_disk(base.path(), disk));
            {
                running_program p;
                p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"), k_trace_with_stores);
                p.extra_environment.insert(QStringLiteral("RVX_STOP_AT_STORE"), QString::number(n));
                // Each step goes until the kill ends the program; one that outlives it ends by SIGTERM.
                if (p.start(disk) && sequence(p))
                    QVERIFY(p.end_by_sigterm());
                QTRY_VERIFY_WITH_TIMEOUT(p.app.state() == QProcess::NotRunning, 60000);
                QVERIFY2(p.app.exitStatus() == QProcess::CrashExit,
                         qPrintable(QStringLiteral("store %1 of %2 never came: %3").arg(n).arg(stores)
                                        .arg(QString::fromUtf8(p.why(2000)))));
            }
            running_program again;
            QVERIFY2(again.start(disk) && again.enter_menu(), again.why().constData());
            QVERIFY(again.end_by_sigterm());
            const QString came = stored_state(disk);
            if (came != before && came != after && !again.log.contains("rvx.screens: waits rvx_message_box"))
                problems << QStringLiteral("killed at store %1 of %2: came up with %3, without a word").arg(n).arg(stores).arg(came);
        }
        QVERIFY2(problems.isEmpty(),
                 qPrintable(problems.join(QLatin1Char('\n')) + QStringLiteral("\nbefore: %1\nafter: %2").arg(before, after)));
    }

    // A calibration change stopped between its stores, as a kill leaves it: its record of
    // the files before, and the signal settings already of the new sweep. With the
    // settings folder write-protected the start cannot put them back: it says so over
    // the menu until Ok, with the cause, the file, the calibration off and what to do.
    // Once the folder takes files again, the next start puts them back, says so until Ok,
    // and the record goes.
    void a_calibration_change_cut_short_is_undone_or_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program first;
            QVERIFY2(first.start(work.path()) && first.enter_menu(), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        const QString signal = work.path() + QLatin1Char('/') + settings_file_path(k_signal_setting_file);
        const QString record = work.path() + QLatin1Char('/') + settings_file_path(k_calibration_change_record);
        QFile file(signal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QString home = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        {
            // Its record written (write 1), the program killed before the change ends.
            const write_fault_for_test killed(ENOSPC, 2, 0, QString(), true);
            const calibration_change_scope change;
        }
        QVERIFY(QDir::setCurrent(home));
        QVERIFY(QFileInfo(record).isFile());
        QByteArray changed = before;
        changed.replace("SignalEndFreq=6000", "SignalEndFreq=2000");
        QVERIFY(changed != before);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(changed) == changed.size());
        file.close();
        {
            write_protected folder(work.path() + QLatin1Char('/') + g_data_dir);
            QVERIFY(folder.active());
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Error: A calibration change was cut short | Not put back: "
                                      "SignalSetting.ini (The folder is write-protected). Cal.Off: calibrate again; "
                                      "until then each start tries again to put them back"),
                     p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY2(again.answer_waiting("message Tip: A calibration change was cut short by a stop | The files are as "
                                      "they were before it: Cal.Off"),
                 again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QFile back(signal);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), before);
        QVERIFY(!QFileInfo::exists(record));
    }

    // Files a start cannot put back, each for its own cause: the box names each cause as
    // the file manager does, the file's own where only it refuses (not the disk), and a
    // folder standing in a file's place.
    void each_file_not_put_back_is_told_with_its_own_cause()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(first_start(work.path()));
        QVERIFY(leave_cut_change(work.path(), 2000));
        QVERIFY(QDir().mkpath(stored_in(work.path(), k_ecal_x_file)));
        {
            write_protected signal(stored_in(work.path(), k_signal_setting_file));
            QVERIFY(signal.active());
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Error: A calibration change was cut short | Not put back: "
                                      "SignalSetting.ini (The file is write-protected); ecal_dataX.csv (It is a "
                                      "folder, not a file). Cal.Off: run the Ecal again; until then each start tries "
                                      "again to put them back"),
                     p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        QVERIFY(QFileInfo(record_in(work.path())).isFile());
    }

    // A calibration whose files were all stored, the program killed at its record's
    // removal: the next start keeps it, says so until Ok, and the record goes.
    void a_calibration_killed_at_its_records_removal_is_kept_and_told()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        {
            running_program first;
            QVERIFY2(first.start(base.path()) && first.enter_menu(), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        const QString before = stored_state(base.path());
        QTemporaryDir runs;
        QVERIFY(runs.isValid());
        const QString whole = runs.filePath(QStringLiteral("whole"));
        QVERIFY(copy_disk(base.path(), whole));
        int removal = -1;
        {
            running_program p;
            p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"), k_trace_with_stores);
            QVERIFY2(p.start(whole), p.why().constData());
            QVERIFY2(calibrate(p), p.why().constData());
            QVERIFY(p.end_by_sigterm());
            removal = last_store_of(p.log, QFileInfo(k_calibration_change_record).fileName().toUtf8());
        }
        const QString after = stored_state(whole);
        QVERIFY2(after != before && after.endsWith(QLatin1String("calibrated")), qPrintable(after));
        QVERIFY(removal > 0);
        const QString cut = runs.filePath(QStringLiteral("cut"));
        QVERIFY(copy_disk(base.path(), cut));
        {
            running_program p;
            p.extra_environment.insert(QStringLiteral("RVX_STOP_AT_STORE"), QString::number(removal));
            if (p.start(cut) && calibrate(p))
                QVERIFY(p.end_by_sigterm());
            QTRY_VERIFY_WITH_TIMEOUT(p.app.state() == QProcess::NotRunning, 60000);
            QVERIFY2(p.app.exitStatus() == QProcess::CrashExit, "the record's removal never came");
        }
        QVERIFY(QFileInfo::exists(record_in(cut)));
        running_program again;
        QVERIFY2(again.start(cut) && again.enter_menu(), again.why().constData());
        QVERIFY2(again.answer_waiting("message Tip: A calibration change was ended by a stop | All its files had been "
                                      "stored: it is kept. Cal.On, kit Default"),
                 again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QCOMPARE(stored_state(cut), after);
        QVERIFY(!QFileInfo::exists(record_in(cut)));
    }

    // A record that cannot be read (its count at INT_MAX) neither crashes the start nor
    // undoes anything: the start says so until Ok, with the calibration off, and the
    // record goes. The Cal.Off it told is stored: the next start is Cal.Off too, silent.
    void an_unreadable_record_keeps_the_cal_off_it_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program first;
            QVERIFY2(first.start(work.path()) && calibrate(first), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        QVERIFY(stored_state(work.path()).endsWith(QLatin1String("calibrated")));
        QVERIFY(put_file(record_in(work.path()), "rvx calibration change 1\n/SystemSetting.ini bytes 2147483647\nend\n"));
        {
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Error: A calibration change was cut short | Its record could not be "
                                      "read, so its files may be of two changes; they are kept as they are. Cal.Off "
                                      "until a new calibration is made"),
                     p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        QVERIFY(!QFileInfo::exists(record_in(work.path())));
        const QString told = stored_state(work.path());
        QVERIFY2(told.endsWith(QLatin1String("Cal.Off")), qPrintable(told));
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QVERIFY(!again.log.contains("calibration change"));
        QCOMPARE(stored_state(work.path()), told);
    }

    // A folder in the record's place is told once, with what it is, and set aside with
    // what it holds; the calibration made after it is recorded as any other, and the
    // start after that is Cal.On without a word.
    void a_folder_in_the_records_place_is_told_once_and_blocks_nothing()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program first;
            QVERIFY2(first.start(work.path()) && first.enter_menu(), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        const QString record = record_in(work.path());
        QVERIFY(QDir().mkpath(record));
        QVERIFY(put_file(record + QStringLiteral("/the user's"), "kept\n"));
        {
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Warning: No record of a calibration change was found | A folder stood "
                                      "in its place and was set aside as calibration_change_undo.rec.not-a-record-1. "
                                      "No change is undone; the files are kept as they are"),
                     p.why().constData());
            QVERIFY2(calibrate_on_menu(p), p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QVERIFY(!again.log.contains("calibration change"));
        QVERIFY2(stored_state(work.path()).endsWith(QLatin1String("calibrated")), qPrintable(stored_state(work.path())));
        QFile kept(record + QStringLiteral(".not-a-record-1/the user's"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }

    // A start that could not put a cut change back (the folder write-protected) says so;
    // the user frees the disk and calibrates in that run: the calibration is stored, and
    // the next start keeps it rather than putting the files before the cut back.
    void a_calibration_after_a_failed_put_back_is_kept()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        {
            running_program first;
            QVERIFY2(first.start(work.path()) && first.enter_menu(), first.why().constData());
            QVERIFY(first.end_by_sigterm());
        }
        QVERIFY(leave_cut_change(work.path(), 2000));
        {
            auto folder = std::make_unique<write_protected>(work.path() + QLatin1Char('/') + g_data_dir);
            QVERIFY(folder->active());
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting("message Error: A calibration change was cut short | Not put back: "
                                      "SignalSetting.ini (The folder is write-protected). Cal.Off: calibrate again; "
                                      "until then each start tries again to put them back"),
                     p.why().constData());
            folder.reset();
            QVERIFY2(calibrate_on_menu(p), p.why().constData());
            QVERIFY(p.end_by_sigterm());
        }
        const QString calibrated = stored_state(work.path());
        QVERIFY2(calibrated.contains(QLatin1String("..2000 MHz")) && calibrated.endsWith(QLatin1String("calibrated")),
                 qPrintable(calibrated));
        QVERIFY(!QFileInfo::exists(record_in(work.path())));
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QVERIFY(!again.log.contains("calibration change"));
        QCOMPARE(stored_state(work.path()), calibrated);
    }

    // After a put-back that left ecal_dataX.csv out, on a disk still full: a store of
    // F2's display mode, Load Default, a kit change or DTF Parameter's Ok (the last three
    // changes told first as running without their own record) cannot rewrite the record
    // without its file, so
    // the record is given up and the file named as kept as it is; a start on the disk
    // still full, then one on the disk freed, keep the store and tell nothing more.
    void a_store_after_a_failed_put_back_on_a_full_disk_is_kept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("display mode") << 0;
        QTest::newRow("Load Default") << 1;
        QTest::newRow("kit change") << 2;
        QTest::newRow("DTF Parameter's Ok") << 3;
    }
    void a_store_after_a_failed_put_back_on_a_full_disk_is_kept()
    {
        QFETCH(int, kind);
        const bool load_default = kind == 1;
        // The settings file each stores, besides others.
        const QString stored_file = kind == 2 ? k_devtest_setting_file
                                              : kind == 3 ? k_signal_setting_file : k_system_setting_file;
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(first_start(work.path()));
        QByteArray x_before;
        QVERIFY(leave_split_pair(work.path(), &x_before));
        const QString system = stored_in(work.path(), stored_file);
        // A display mode of the user's, which Load Default resets.
        if (load_default)
            QVERIFY(put_file(system, bytes_of(system).replace("DisplayModeIndex=0", "DisplayModeIndex=1")));
        const QByteArray system_before = bytes_of(system);
        // A change whose own record does not fit, and whose files do: said before it stores.
        const QByteArray runs_without_record = "message Warning: A calibration change runs without its record | The "
                                               "disk is full: the record that undoes it after a stop could not be "
                                               "stored. It goes on, each of its files stored whole; a stop during it "
                                               "is not undone";
        {
            running_program p;
            p.app.limit = k_split_limit;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY2(p.answer_waiting(k_split_told), p.why().constData());
            switch (kind) {
            case 0:
                QVERIFY(p.press({key::f2}));
                QVERIFY2(p.answer_waiting(k_given_up_told), p.why().constData());
                break;
            case 1:
                QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
                QVERIFY(p.touch_key("rvx_dlg_sysset.btnLoadDefault"));
                QVERIFY2(p.answer_ok("message Tip: Load Default Parameters? | The language, the display mode and "
                                     "every setting go back to their defaults"),
                         p.why().constData());
                QVERIFY2(p.answer_waiting(runs_without_record), p.why().constData());
                QVERIFY2(p.answer_waiting(k_given_up_told), p.why().constData());
                break;
            case 2:
                QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet")
                        && p.wait_for_screen("shown rvx_calibration_set"));
                QVERIFY(p.touch_keys({"rvx_calibration_set.rbCalKitUserDef", "rvx_calibration_set.btnCalibrationSetOK"}));
                QVERIFY2(p.answer_waiting(runs_without_record), p.why().constData());
                QVERIFY2(p.answer_waiting(k_given_up_told), p.why().constData());
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationHome") && p.wait_for_screen("hidden rvx_calibration"));
                break;
            default:
                QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"})
                        && p.wait_for_screen("shown rvx_measure"));
                QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
                QVERIFY(p.type_frequency("rvx_measure_distance_set.edtmeasureSetFrequencyEnd", 3000));
                QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
                QVERIFY2(p.answer_waiting(runs_without_record), p.why().constData());
                QVERIFY2(p.answer_waiting(k_given_up_told), p.why().constData());
                QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_measure"));
                break;
            }
            QVERIFY(p.end_by_sigterm());
        }
        const QByteArray stored = bytes_of(system);
        QVERIFY(stored != system_before);
        QVERIFY(!QFileInfo::exists(record_in(work.path())));
        for (const bool freed : {false, true}) {
            running_program again;
            if (!freed)
                again.app.limit = k_split_limit;
            QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
            QVERIFY(again.end_by_sigterm());
            QVERIFY2(!again.log.contains("calibration change"), again.log.right(2000).constData());
            QCOMPARE(bytes_of(system), stored);
        }
    }

    // After a put-back the write-protected folder refused, with the folder writable
    // again: F2's display mode stored, the program killed at the very next step. The
    // record no longer held the system settings before they were stored, so the next
    // start keeps the display mode.
    void a_kill_right_after_a_store_over_a_left_record_keeps_it()
    {
        QTemporaryDir base, runs;
        QVERIFY(base.isValid() && runs.isValid());
        QVERIFY(first_start(base.path()));
        QVERIFY(leave_cut_change(base.path(), 2000));
        const QString system_name = QFileInfo(k_system_setting_file).fileName();
        const auto play = [&](const QString& disk, int stop_at, QByteArray* log) {
            running_program p;
            p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"), k_trace_with_stores);
            if (stop_at > 0)
                p.extra_environment.insert(QStringLiteral("RVX_STOP_AT_STORE"), QString::number(stop_at));
            auto folder = std::make_unique<write_protected>(disk + QLatin1Char('/') + g_data_dir);
            if (!folder->active() || !p.start(disk) || !p.enter_menu()
                || !p.answer_waiting("message Error: A calibration change was cut short | Not put back: "
                                     "SignalSetting.ini (The folder is write-protected). Cal.Off: calibrate again; "
                                     "until then each start tries again to put them back"))
                return QByteArray("the start did not tell the put-back refused: ") + p.why();
            folder.reset();
            if (!p.press({key::f2}) || !p.wait_for_log(": " + system_name.toUtf8() + '\n'))
                return QByteArray("F2 stored nothing: ") + p.why();
            if (stop_at <= 0) {
                if (!p.end_by_sigterm())
                    return QByteArray("no end: ") + p.why();
            } else {
                // Killed at the step after the store, or, where none comes before the
                // end, at one of the end's own.
                p.app.terminate();
                if (!QTest::qWaitFor([&] { return p.app.state() == QProcess::NotRunning; }, 60000))
                    return QByteArray("no end");
            }
            *log = p.log;
            return QByteArray();
        };
        const QString whole = runs.filePath(QStringLiteral("whole"));
        QVERIFY(copy_disk(base.path(), whole));
        QByteArray log;
        const QByteArray played = play(whole, 0, &log);
        QVERIFY2(played.isEmpty(), played.constData());
        const int store = last_store_of(log, system_name.toUtf8());
        QVERIFY(store > 0);
        const QByteArray stored = bytes_of(stored_in(whole, k_system_setting_file));
        const QString cut = runs.filePath(QStringLiteral("cut"));
        QVERIFY(copy_disk(base.path(), cut));
        const QByteArray killed = play(cut, store + 1, &log);
        QVERIFY2(killed.isEmpty(), killed.constData());
        QCOMPARE(bytes_of(stored_in(cut, k_system_setting_file)), stored);
        running_program again;
        QVERIFY2(again.start(cut) && again.enter_menu(), again.why().constData());
        QVERIFY2(again.answer_waiting("message Tip: A calibration change was cut short by a stop | The files are as "
                                      "they were before it: Cal.Off"),
                 again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QCOMPARE(bytes_of(stored_in(cut, k_system_setting_file)), stored);
        QVERIFY(bytes_of(stored_in(cut, k_signal_setting_file)).contains("SignalEndFreq=6000"));
    }

    // A folder in the record's place that cannot be set aside (every name for it taken) is
    // told as still there, not as removed; a later change is told it runs without a record.
    void a_folder_that_cannot_be_set_aside_is_told_truly()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(first_start(work.path()));
        const QString record = record_in(work.path());
        QVERIFY(QDir().mkpath(record));
        for (int n = 1; n < 100; ++n)
            QVERIFY(put_file(record + QStringLiteral(".not-a-record-%1").arg(n), "taken\n"));
        running_program p;
        QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
        QVERIFY2(p.answer_waiting("message Warning: No record of a calibration change was found | A folder stands in "
                                  "its place and could not be set aside: every name to set it aside as is taken. No "
                                  "change is undone; the files are kept as they are. Until it is moved, each "
                                  "calibration change runs without a record"),
                 p.why().constData());
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnLoadDefault"));
        QVERIFY2(p.answer_ok("message Tip: Load Default Parameters? | The language, the display mode and every "
                             "setting go back to their defaults"),
                 p.why().constData());
        QVERIFY2(p.answer_waiting("message Warning: A calibration change runs without its record | The record that "
                                  "undoes it after a stop could not be stored. It goes on, each of its files stored "
                                  "whole; a stop during it is not undone"),
                 p.why().constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(QFileInfo(record).isDir());
    }

    // Load Default refused by a write-protected DevTestSetting.ini: the box that says so
    // waits, and the program is killed there. The change was put back and its record
    // ended before the box: the next start tells no change cut short by a stop.
    void a_kill_at_a_failed_changes_box_tells_no_stop()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(first_start(work.path()));
        const QString system = stored_in(work.path(), k_system_setting_file);
        QVERIFY(put_file(system, bytes_of(system).replace("DisplayModeIndex=0", "DisplayModeIndex=1")));
        const QByteArray system_before = bytes_of(system);
        QVERIFY(system_before.contains("DisplayModeIndex=1"));
        {
            write_protected devtest(stored_in(work.path(), k_devtest_setting_file));
            QVERIFY(devtest.active());
            running_program p;
            QVERIFY2(p.start(work.path()) && p.enter_menu(), p.why().constData());
            QVERIFY(p.touch_key("rvx_main.btnMainSystemSet") && p.wait_for_screen("shown rvx_dlg_sysset"));
            QVERIFY(p.touch_key("rvx_dlg_sysset.btnLoadDefault"));
            QVERIFY2(p.answer_ok("message Tip: Load Default Parameters? | The language, the display mode and every "
                                 "setting go back to their defaults"),
                     p.why().constData());
            QVERIFY2(p.box_waits("message Error: The settings could not be saved: DevTestSetting.ini | The disk is "
                                 "write-protected. Nothing was reset: every setting in force is kept"),
                     p.why().constData());
            p.app.kill();
            QVERIFY(p.app.waitForFinished(20000));
        }
        QVERIFY(!QFileInfo::exists(record_in(work.path())));
        running_program again;
        QVERIFY2(again.start(work.path()) && again.enter_menu(), again.why().constData());
        QVERIFY(again.end_by_sigterm());
        QVERIFY2(!again.log.contains("calibration change"), again.log.right(2000).constData());
        QCOMPARE(bytes_of(system), system_before);
    }
};

QTEST_MAIN(tst_shell_app_cut_stores)
#include "tst_shell_app_cut_stores.moc"
