// The one writer of the files the program keeps, on a disk that fills up: a write that
// fails leaves the old file byte for byte and says so; one that fits replaces it whole.
// Every store of the program, whatever stands under its file's name (a link to a FIFO,
// a device or a file outside, a FIFO), replaces the name and changes nothing it leads to.
#include "app/base/file_io.h"
#include "file_bytes.h"

#include "app/base/csv_file_names.h"
#include "app/settings/ini_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/memory_traces.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "calibration/calibration_core.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dump.h"
#include "factory/factory_rules.h"
#include "files/data_file.h"
#include "files/file_manager_core.h"
#include "files/pclink_protocol.h"
#include "gain_cal/gain_factory.h"
#include "measure_setup/core/param_list.h"

#include "../files/pclink_pc.h"
#include "calibration_in_force_setup.h"
#include "ends_within.h"
#include "file_size_limit.h"
#include "outside_targets.h"
#include "sparse_file.h"
#include "write_protected.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// What each fsync of this process flushed, by the name its descriptor has: a file, or
// a folder (the writer's entries made to last).
std::mutex g_synced_mutex;
std::vector<std::string> g_synced;
} // namespace

// Stands in for the C library's fsync in this test program, noting what it flushes,
// then does the flush itself.
extern "C" int fsync(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) {
        const std::lock_guard<std::mutex> lock(g_synced_mutex);
        g_synced.emplace_back(target, size_t(n));
    }
    return int(::syscall(SYS_fsync, fd));
}

namespace {

QByteArray rows_of(int size)
{
    // Rows as a data file has them, so that a cut shows in the middle of one.
    QByteArray out;
    for (int i = 0; out.size() < size; ++i)
        out += QByteArray::number(1000.0 + i * 0.25, 'f', 4) + ",-12.345678,\n";
    out.truncate(size);
    return out;
}

QByteArray file_bytes(const QString& path)
{
    QByteArray bytes;
    read_file_bytes(path, &bytes);
    return bytes;
}

// The type of the entry at `path` itself (lstat): 'f' a regular file, 'l' a link, 'p' a
// FIFO, 'd' a folder, '-' nothing.
char entry_type(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return '-';
    return S_ISREG(st.st_mode) ? 'f' : S_ISLNK(st.st_mode) ? 'l' : S_ISFIFO(st.st_mode) ? 'p' : S_ISDIR(st.st_mode) ? 'd' : '?';
}

// A calibration of the current sweep from the built-in reference sweeps.
bool make_calibration()
{
    const int n = current_points();
    put_reference_standards(n);
    return calculate_abc(1);
}

// One store of the program: the file it writes (relative to the working directory, in
// the folders start-up makes) and the store itself, which returns the path it wrote, or
// nothing when it was refused. A store that reads its file first (to keep what it does
// not write) logs that what stands there is not read.
struct store_case {
    const char* name;
    QString path;
    std::function<QString()> store;
    bool reads_first = false;
};

QString done_at(bool done, const QString& path)
{
    return done ? path : QString();
}

// Every store, each through the function its callers use.
const QVector<store_case>& stores()
{
    static const QVector<store_case> all = [] {
        QVector<store_case> s;
        const auto plain = [&s](const char* name, const QString& path, std::function<bool(const QString&)> store,
                                bool reads_first = false) {
            s.append({name, path, [path, store] { return done_at(store(path), path); }, reads_first});
        };
        plain("the checked writer", "MeasureData/written.csv",
              [](const QString& p) { return bool(write_file_whole(p, "new,\n")); });
        plain("a copy", "MeasureData/copy.csv", [](const QString& p) {
            return write_file_whole("source.csv", "copied,\n") && copy_file_whole("source.csv", p);
        });
        plain("a picture", "MeasureData/ImageFile_DTF_1.jpg", [](const QString& p) {
            QPixmap picture(16, 16);
            picture.fill(Qt::red);
            return bool(write_picture_whole(p, picture));
        });
        plain("a debug dump", "RawData/RawData_coe.csv", [](const QString& p) { return dump_write(p, "1,2,\n"); });
        plain("the system settings", settings_file_path(k_signal_setting_file),
              [](const QString&) { return bool(save_system_setting_all()); }, true);
        plain("the user information", settings_file_path(k_user_info_file),
              [](const QString&) { return bool(save_user_info_setting()); }, true);
        plain("the gain table", settings_file_path(k_gain_setting_file), [](const QString&) { return bool(save_gain_table()); }, true);
        plain("the spectrum settings", settings_file_path(k_spectrum_setting_file),
              [](const QString&) { return bool(save_spectrum_setting()); }, true);
        plain("the power-meter settings", settings_file_path(k_tpm_setting_file),
              [](const QString&) { return bool(save_tpm_dev_setting()); }, true);
        plain("the file manager's keywords", settings_file_path(k_keyword_setting_file),
              [](const QString&) { return bool(save_keyword_setting("a", "b", "c")); }, true);
        plain("the last calibration", settings_file_path(k_last_cal_file),
              [](const QString&) { return make_calibration() && save_last_cal_file(); });
        plain("a memory trace", settings_file_path(memory_trace_file_name(4)), [](const QString&) {
            g_measure_mode = 4;
            g_trace_pages[0][4][0] = -7.0;
            copy_data_to_memory(4);
            return bool(save_memory_trace_file());
        });
        plain("the full-band kit files", settings_file_path(k_ecal_t_file), [](const QString&) {
            return bool(calibration_core::write_kit_files(g_data_dir, "KIT T,\n", "KIT X,\n"));
        }, true);
        plain("a data file", "MeasureData/DataFile_DTF_1.csv",
              [](const QString& p) { return bool(data_file::write_text(p, "File Name:,DataFile_DTF\n")); });
        plain("the cable list", measure_setup::cable_list_path(), [](const QString& p) {
            return bool(measure_setup::store_list_file(p, "RG58,0.66,1,2,3,4,0\n"));
        });
        plain("a PC-link store", "MeasureData/m.csv", [](const QString& p) {
            pclink::context ctx{QDir::currentPath(), g_data_dir, QByteArray(), {}};
            pclink::handle_frame(pclink_pc::store_request(1, "m.csv", "stored,\n"), ctx);
            // Read only once it is a file: a link to a device would hold the read.
            return entry_type(p) == 'f' && file_bytes(p) == "stored,\n";
        });
        plain("the serial number", "BrdId.bin", [](const QString& p) { return bool(write_serial_file(p, "123456789")); });
        // A raw-data file takes the next free name: a link under the first is passed over.
        s.append({"a gain raw-data file", "RawData/gain_raw.csv", [] {
                      QString why;
                      return write_raw_data("RawData/gain_raw", "1,2,\n", &why);
                  }});
        return s;
    }();
    return all;
}

const store_case* store_named(const QString& name)
{
    for (const store_case& c : stores())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// The folders start-up makes, the settings in their defaults.
bool fresh_instrument()
{
    for (const char* folder : {"MeasureData", "CalibrationData", "RawData", "mnt/usb"})
        QDir(folder).removeRecursively();
    QDir(g_data_dir).removeRecursively();
    QFile::remove("BrdId.bin");
    QFile::remove("source.csv");
    load_default_system_para();
    g_measure_mode = 0;
    for (const char* folder : {"MeasureData", "CalibrationData", "RawData", "mnt/usb"})
        if (!QDir().mkpath(folder))
            return false;
    return QDir().mkpath(g_data_dir);
}

// The paths flushed since the last call, in order.
QStringList synced_since_last()
{
    const std::lock_guard<std::mutex> lock(g_synced_mutex);
    QStringList out;
    for (const std::string& path : g_synced)
        out << QFile::decodeName(QByteArray::fromStdString(path));
    g_synced.clear();
    return out;
}

// The hidden entries of `folder`, by name.
QStringList hidden_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .filter(QRegularExpression("^\\."));
}

} // namespace

class tst_app_file_io : public QObject
{
    Q_OBJECT

private slots:
    void write_on_a_filling_disk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("fits");
        // Below 16 KB everything is still in the write buffer when the file is committed.
        QTest::newRow("nothing fits, small file") << qint64(0) << 600 << false;
        QTest::newRow("cut in a row, under 16 KB") << qint64(4096) << 9549 << false;
        QTest::newRow("cut in a row, over 16 KB") << qint64(4096) << 40000 << false;
        QTest::newRow("cut near the end, over 16 KB") << qint64(39000) << 40000 << false;
        QTest::newRow("fits, under 16 KB") << qint64(20000) << 9549 << true;
        QTest::newRow("fits, over 16 KB") << qint64(50000) << 40000 << true;
    }
    void write_on_a_filling_disk()
    {
        QFETCH(qint64, limit);
        QFETCH(int, size);
        QFETCH(bool, fits);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("data.csv"));
        const QByteArray old_bytes = "the old file,\n" + rows_of(3000);
        QVERIFY(write_file_whole(path, old_bytes));
        // The file's permissions, which the new one keeps.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);

        const QByteArray new_bytes = rows_of(size);
        QString error;
        write_result written;
        {
            file_size_limit::scope full{rlim_t(limit)};
            QVERIFY(full.active());
            written = write_file_whole(path, new_bytes, &error);
        }
        QCOMPARE(bool(written), fits);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), fits ? new_bytes : old_bytes);
        QCOMPARE(error.isEmpty(), fits);
        QCOMPARE(written.cause, fits ? write_failure::none : write_failure::disk_full);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.csv")});
    }

    void failed_first_write_leaves_no_file()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("new.csv"));
        {
            file_size_limit::scope full(100);
            QVERIFY(full.active());
            QVERIFY(!write_file_whole(path, rows_of(9549)));
        }
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Each write and copy says why it failed, as the disk told it: a message built on
    // it must not send the user deleting files from a stick that takes nothing.
    void the_cause_of_a_failure_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<int>("cause");
        for (bool copy : {false, true}) {
            const char* how = copy ? "copy" : "write";
            QTest::addRow("%s, room", how) << "" << copy << int(write_failure::none);
            QTest::addRow("%s, full disk", how) << "full" << copy << int(write_failure::disk_full);
            QTest::addRow("%s, write-protected folder", how) << "folder" << copy << int(write_failure::write_protected);
            QTest::addRow("%s, write-protected file", how) << "file" << copy << int(write_failure::write_protected);
            QTest::addRow("%s, folder gone", how) << "gone" << copy << int(write_failure::folder_missing);
            QTest::addRow("%s, a file where the folder belongs", how)
                << "file for folder" << copy << int(write_failure::folder_not_a_folder);
            // The folder could not be made: a read-only disk, as the user sees it.
            QTest::addRow("%s, folder gone from a write-protected disk", how)
                << "gone, protected" << copy << int(write_failure::write_protected);
        }
    }
    void the_cause_of_a_failure()
    {
        QFETCH(QString, fault);
        QFETCH(bool, copy);
        QFETCH(int, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("stick")));
        const QString source = dir.filePath(QStringLiteral("source.csv"));
        QVERIFY(write_file_whole(source, rows_of(9549)));
        const QString target = dir.filePath(fault.startsWith("gone") ? QStringLiteral("stick/none/data.csv")
                                            : fault == "file for folder" ? QStringLiteral("stick/a.csv/data.csv")
                                                                         : QStringLiteral("stick/data.csv"));
        if (fault == "file")
            QVERIFY(write_file_whole(target, "kept,\n"));
        if (fault == "file for folder")
            QVERIFY(write_file_whole(dir.filePath(QStringLiteral("stick/a.csv")), "kept,\n"));
        std::unique_ptr<write_protected> locked;
        if (fault == "folder" || fault == "file" || fault == "gone, protected") {
            locked = std::make_unique<write_protected>(fault == "file" ? target : dir.filePath(QStringLiteral("stick")));
            QVERIFY(locked->active());
        }
        write_result done;
        {
            file_size_limit::scope full{fault == "full" ? rlim_t(100) : RLIM_INFINITY};
            QVERIFY(full.active());
            done = copy ? copy_file_whole(source, target) : write_file_whole(target, rows_of(9549));
        }
        QCOMPARE(int(done.cause), cause);
        QCOMPARE(bool(done), cause == int(write_failure::none));
    }

    // A write that fails where something that is no regular file stands in the file's
    // place names that, not a fault the user cannot act on; a cause the disk gave stands.
    void a_write_onto_what_is_no_file_names_it_data()
    {
        QTest::addColumn<QString>("in_place"); // what stands at the file's name
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("cause");
        QTest::newRow("a folder") << "folder" << int(write_failure::other) << int(write_failure::not_a_file);
        QTest::newRow("a device") << "/dev/null" << int(write_failure::other) << int(write_failure::not_a_file);
        QTest::newRow("a regular file") << "file" << int(write_failure::other) << int(write_failure::other);
        QTest::newRow("nothing") << "" << int(write_failure::other) << int(write_failure::other);
        QTest::newRow("a folder on a full disk") << "folder" << int(write_failure::disk_full)
                                                 << int(write_failure::disk_full);
    }
    void a_write_onto_what_is_no_file_names_it()
    {
        QFETCH(QString, in_place);
        QFETCH(int, given);
        QFETCH(int, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = dir.filePath(QStringLiteral("SystemSetting.ini"));
        if (in_place == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (in_place == "file")
            QVERIFY(write_file_whole(path, "kept\n"));
        else if (!in_place.isEmpty())
            path = in_place;
        if (in_place == "folder" && given == int(write_failure::other)) {
            // As a store onto it fails.
            const write_result done = write_file_whole(path, "new\n");
            QVERIFY(!done);
            QCOMPARE(int(write_failure_at(path, done.cause)), cause);
        }
        QCOMPARE(int(write_failure_at(path, write_failure(given))), cause);
    }

    // A test's stand-in for a refusing disk may fail only some writes: the n-th from its
    // start on, only the n-th, or only those to one file's name, so that a change that
    // stores several files is seen failing after its first ones went. The writes it lets
    // through are written; those it fails leave the file as it was.
    void a_test_fault_fails_the_writes_it_names_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("written"); // of the writes a, b, b, c (and the removal of d): 1 went, 0 failed
        QTest::newRow("every one") << 1 << 0 << "" << "00000";
        QTest::newRow("from the second on") << 2 << 0 << "" << "10000";
        QTest::newRow("the second alone") << 2 << 2 << "" << "10111";
        QTest::newRow("the third and fourth") << 3 << 4 << "" << "11001";
        QTest::newRow("the removal, the fifth") << 5 << 5 << "" << "11110";
        QTest::newRow("every one to b") << 1 << 0 << "b.csv" << "10011";
        QTest::newRow("the second to b") << 2 << 0 << "b.csv" << "11011";
        QTest::newRow("the removal of d") << 1 << 0 << "d.csv" << "11110";
    }
    void a_test_fault_fails_the_writes_it_names()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, name);
        QFETCH(QString, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* f : {"a.csv", "b.csv", "c.csv", "d.csv"})
            QVERIFY(write_file_whole(dir.filePath(QLatin1String(f)), "kept,\n"));
        const QStringList targets{"a.csv", "b.csv", "b.csv", "c.csv"};
        QString went;
        int seen = 0;
        {
            const write_fault_for_test disk(ENOSPC, first, last, name);
            for (int i = 0; i < targets.size(); ++i) {
                const write_result done = write_file_whole(dir.filePath(targets[i]), QByteArray::number(i) + ",\n");
                went += done ? QLatin1Char('1') : QLatin1Char('0');
                if (!done)
                    QCOMPARE(int(done.cause), int(write_failure::disk_full));
            }
            went += remove_file_checked(dir.filePath(QStringLiteral("d.csv"))) ? QLatin1Char('1') : QLatin1Char('0');
            seen = disk.writes_seen();
        }
        QCOMPARE(went, written);
        QCOMPARE(seen, name.isEmpty() ? 5 : targets.count(name) + (name == "d.csv" ? 1 : 0));
        // What went is there, what failed left the file as it was.
        for (int i = 0; i < targets.size(); ++i) {
            const QByteArray now = file_bytes(dir.filePath(targets[i]));
            const bool later_went = targets.lastIndexOf(targets[i]) > i && went.at(targets.lastIndexOf(targets[i])) == '1';
            if (went.at(i) == '1' && !later_went)
                QCOMPARE(now, QByteArray::number(i) + ",\n");
        }
        if (went == QStringLiteral("00000"))
            for (const char* f : {"a.csv", "b.csv", "c.csv"})
                QCOMPARE(file_bytes(dir.filePath(QLatin1String(f))), QByteArray("kept,\n"));
        QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("d.csv"))), went.at(4) == '0');
        // Out of the scope every write goes through again.
        QVERIFY(write_file_whole(dir.filePath(QStringLiteral("a.csv")), "after,\n"));
    }

    // A removal says why a file stayed as a write does: write-protected only when the
    // disk said so, nothing the user could act on for any other fault.
    void the_cause_of_a_removal_that_failed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("cause");
        QTest::newRow("removed") << "" << int(write_failure::none);
        QTest::newRow("write-protected folder") << "folder" << int(write_failure::write_protected);
        QTest::newRow("a folder in the file's place") << "in place" << int(write_failure::other);
        QTest::newRow("file and its folder gone") << "gone" << int(write_failure::folder_missing);
    }
    void the_cause_of_a_removal_that_failed()
    {
        QFETCH(QString, fault);
        QFETCH(int, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("stick/data.csv"));
        if (fault == "in place")
            QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        else if (fault != "gone")
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("stick"))) && write_file_whole(path, "kept,\n"));
        std::unique_ptr<write_protected> locked;
        if (fault == "folder") {
            locked = std::make_unique<write_protected>(dir.filePath(QStringLiteral("stick")));
            QVERIFY(locked->active());
        }
        const write_result removed = remove_file_checked(path);
        locked.reset();
        QCOMPARE(int(removed.cause), cause);
        QCOMPARE(bool(removed), cause == int(write_failure::none));
        QCOMPARE(QFileInfo::exists(path), fault == "folder" || fault == "in place");
    }

    // Every error a disk gives for a change it refuses, as the system call reports it,
    // through each checked write: the user is told the cause the disk gave (no room, or
    // no change taken), the old file stays whole and nothing is left beside it. Any
    // other error names no cause the user could act on.
    void each_disk_error_is_told_as_its_cause_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("err");
        QTest::addColumn<int>("cause");
        const struct {
            const char* name;
            int err;
            write_failure cause;
            bool on_removal; // an error removing a file gives
        } errors[] = {{"ENOSPC", ENOSPC, write_failure::disk_full, false},
                      {"EDQUOT", EDQUOT, write_failure::disk_full, false},
                      {"EFBIG", EFBIG, write_failure::disk_full, false},
                      {"EROFS", EROFS, write_failure::write_protected, true},
                      {"EACCES", EACCES, write_failure::write_protected, true},
                      {"EPERM", EPERM, write_failure::write_protected, true},
                      {"EIO", EIO, write_failure::other, true}};
        for (const char* step : {"write", "copy", "remove"}) {
            for (const auto& e : errors) {
                if (e.on_removal || qstrcmp(step, "remove") != 0)
                    QTest::addRow("%s, %s", step, e.name) << QString::fromLatin1(step) << e.err << int(e.cause);
            }
        }
    }
    void each_disk_error_is_told_as_its_cause()
    {
        QFETCH(QString, step);
        QFETCH(int, err);
        QFETCH(int, cause);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString source = dir.filePath(QStringLiteral("source.csv"));
        const QString target = dir.filePath(QStringLiteral("data.csv"));
        QVERIFY(write_file_whole(source, rows_of(9549)));
        QVERIFY(write_file_whole(target, "kept,\n"));
        write_result done;
        {
            const write_fault_for_test disk(err);
            done = step == "write"  ? write_file_whole(target, rows_of(9549))
                   : step == "copy" ? copy_file_whole(source, target)
                                    : remove_file_checked(target);
        }
        QVERIFY(!done);
        QCOMPARE(int(done.cause), cause);
        QCOMPARE(file_bytes(target), QByteArray("kept,\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("data.csv"), QStringLiteral("source.csv")}));
        // The same write goes through once the disk takes it again.
        QVERIFY(step == "remove" ? remove_file_checked(target) : write_file_whole(target, "new,\n"));
    }

    // A file is read whole only within the bound its kind gives, and only a regular
    // file: a larger one (a sparse file of gigabytes, one byte over, one that reads more
    // than its size says) is refused with its size, one that is no regular file (a
    // device that reads without end, a FIFO that would hold the reader until a writer
    // came) before a byte is read; each is logged, and the caller's bytes stay.
    void a_file_is_read_only_within_its_bound_data()
    {
        QTest::addColumn<QString>("file"); // in the test's folder; empty: none
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logged");
        const int read = int(read_status::read);
        const int too_large = int(read_status::too_large);
        const int not_regular = int(read_status::not_regular);
        QTest::newRow("at the bound") << "f.csv" << qint64(1000) << read << QString();
        QTest::newRow("empty") << "f.csv" << qint64(0) << read << QString();
        QTest::newRow("one byte over") << "f.csv" << qint64(1001) << too_large
                                       << "not read: 1001 bytes, more than the 1000 a file of its kind holds";
        QTest::newRow("a few gigabytes") << "f.csv" << k_sparse_file_size << too_large
                                         << QStringLiteral("not read: %1 bytes, more than the 1000 a file of its kind holds").arg(k_sparse_file_size);
        // Its size says 0 bytes; what it reads is many times the bound.
        QTest::newRow("reads past the size it has") << "/proc/self/maps" << qint64(0) << too_large
                                                     << "bytes, more than the 1000 a file of its kind holds";
        QTest::newRow("a device without end") << "/dev/zero" << qint64(0) << not_regular
                                              << "not read: it is not a regular file";
        QTest::newRow("a FIFO") << "fifo" << qint64(0) << not_regular << "not read: it is not a regular file";
        // What a link leads to is none of the instrument's files, wherever it lies.
        QTest::newRow("a link to a file") << "link" << qint64(600) << not_regular << "not read: it is not a regular file";
        // A folder where a file belongs is none either, not a file that is missing.
        QTest::newRow("a folder") << "folder" << qint64(0) << not_regular << "not read: it is a folder, not a file";
        QTest::newRow("no file") << QString() << qint64(0) << int(read_status::cannot_open) << QString();
    }
    void a_file_is_read_only_within_its_bound()
    {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(int, status);
        QFETCH(QString, logged);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString path = file.startsWith('/') ? file : dir.filePath(file.isEmpty() ? QStringLiteral("none") : file);
        const QByteArray head = rows_of(600).left(int(qMin<qint64>(size, 600)));
        if (file == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (file == QLatin1String("link"))
            QVERIFY(make_sparse_file(path + ".target", head, size) && QFile::link(path + ".target", path));
        else if (file == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (!file.isEmpty() && !file.startsWith('/'))
            QVERIFY(make_sparse_file(path, head, size));
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged) + '$'));
        QByteArray bytes("kept");
        bounded_read found;
        QVERIFY(ends_within(20000, [&] { found = read_file_within(path, 1000, &bytes); }, {path}));
        QCOMPARE(int(found.status), status);
        if (file == QLatin1String("link")) {
            // Asked before a read as well.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged) + '$'));
            QCOMPARE(int(file_within(path, 1000).status), status);
        }
        QCOMPARE(bool(found), status == int(read_status::read));
        if (found) {
            QCOMPARE(found.size, size);
            QCOMPARE(bytes.size(), int(size));
            QVERIFY(bytes.startsWith(head));
        } else {
            QCOMPARE(bytes, QByteArray("kept"));
        }
        if (status == int(read_status::too_large))
            QVERIFY2(found.size > 1000 && (size == 0 || found.size == size), qPrintable(QString::number(found.size)));
        // The cause in the user's words, with the size found.
        if (status == int(read_status::too_large))
            QCOMPARE(read_refusal_text(found), QStringLiteral("It is too large: %1").arg(file_size_text(found.size)));
        else if (status == int(read_status::not_regular))
            QCOMPARE(read_refusal_text(found), QStringLiteral("It is not a regular file"));
    }

    // A read holds the memory the file needs, not its bound: a settings file of a few
    // hundred bytes, read within 4 MB at every save, kept a 4 MB buffer.
    void a_read_holds_the_file_not_its_bound()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("small.ini"));
        const QByteArray text = rows_of(600);
        QVERIFY(write_file_whole(path, text));
        QByteArray bytes;
        QVERIFY(read_file_within(path, 4 * 1024 * 1024, &bytes));
        QCOMPARE(bytes, text);
        QVERIFY2(bytes.capacity() <= text.size() + 1, qPrintable(QString::number(bytes.capacity())));
    }

    // A copy takes only a regular file: a device or a FIFO under a data file's name is
    // refused as such before a byte is read, and nothing is written in its place (a copy
    // of the device read as an empty file was reported done; one of a FIFO never ended).
    void a_copy_takes_only_a_regular_file_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("a device") << "/dev/null";
        QTest::newRow("a FIFO") << "fifo";
    }
    void a_copy_takes_only_a_regular_file()
    {
        QFETCH(QString, source);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Under a data file's name, as the file manager lists it.
        const QString from = dir.filePath(QStringLiteral("DTF_0001.csv"));
        if (source == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(from).constData(), 0600) == 0);
        else
            QVERIFY(QFile::link(source, from));
        const QString to = dir.filePath(QStringLiteral("copy.csv"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not read: it is not a regular file$"));
        write_result copied;
        QString error;
        QVERIFY(ends_within(20000, [&] { copied = copy_file_whole(from, to, &error); }, {from}));
        QCOMPARE(int(copied.cause), int(write_failure::not_a_file));
        QVERIFY(error.contains(QStringLiteral("it is not a regular file")));
        QVERIFY(!QFileInfo::exists(to));
        QCOMPARE(write_failure_text(copied.cause), QStringLiteral("It is not a regular file"));
    }

    // No store writes through what stands under its file's name: a link is replaced by
    // the new file (what it leads to, a FIFO, a device, a file or a folder outside, or
    // nothing, stays as it was: no file is made outside either), and a FIFO at the name is
    // replaced without being opened. The store is done, and reads back as a regular file.
    void no_store_writes_through_what_stands_at_its_name_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("kind");
        for (const store_case& c : stores())
            for (const QString& kind : outside_targets::kinds())
                QTest::addRow("%s, %s", c.name, qPrintable(kind)) << QString::fromLatin1(c.name) << kind;
    }
    void no_store_writes_through_what_stands_at_its_name()
    {
        QFETCH(QString, store);
        QFETCH(QString, kind);
        const store_case* c = store_named(store);
        QVERIFY(c);
        QVERIFY(fresh_instrument());
        outside_targets targets;
        QVERIFY(targets.ready());
        QVERIFY(targets.put(kind, c->path));
        const char before = entry_type(c->path);
        if (c->reads_first)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not read: it is not a regular file$"));
        QString written;
        QVERIFY2(ends_within(20000, [&] { written = c->store(); }, targets.fifos()), "the store waited on a FIFO");
        QVERIFY2(!written.isEmpty(), "the store was refused");
        QCOMPARE(entry_type(written), 'f');
        QVERIFY(!file_bytes(written).isEmpty());
        // In place of what was no file of the instrument's: the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(written).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0666 & ~mask));
        // The name itself took the new file, unless the store chose another name.
        QCOMPARE(entry_type(c->path), written == c->path ? 'f' : before);
        QCOMPARE(targets.changes(), QString());
        // Nothing was left beside it under a temporary name.
        const QStringList left = QDir(QFileInfo(written).path()).entryList(QDir::Files | QDir::Hidden | QDir::System)
                                     .filter(QRegularExpression("^\\."));
        QCOMPARE(left, QStringList());
    }

    // A store over a regular file keeps that file's owner (as far as the process may give
    // it: the tests run as root, who may) and its permissions; permissions 0000, which
    // would leave the program unable to read what it stored, come back as 0644.
    void a_store_keeps_the_owner_and_mode_of_what_it_replaces_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<uint>("kept_mode");
        for (const store_case& c : stores()) {
            // That store takes a name of its own beside the file: it replaces nothing.
            if (QLatin1String(c.name) == QLatin1String("a gain raw-data file"))
                continue;
            QTest::addRow("%s, uid 1234 at 0640", c.name) << QString::fromLatin1(c.name) << 1234u << 0640u << 0640u;
            QTest::addRow("%s, uid 1234 at 0000", c.name) << QString::fromLatin1(c.name) << 1234u << 0000u << 0644u;
            QTest::addRow("%s, own at 0600", c.name) << QString::fromLatin1(c.name) << uint(::geteuid()) << 0600u << 0600u;
            // Bytes stored by anyone never run with the rights of the file's owner or
            // group: the set-id bits go, and the sticky bit, which means nothing on a file.
            QTest::addRow("%s, uid 1234 at 4755", c.name) << QString::fromLatin1(c.name) << 1234u << 04755u << 0755u;
            QTest::addRow("%s, uid 1234 at 6750", c.name) << QString::fromLatin1(c.name) << 1234u << 06750u << 0750u;
            QTest::addRow("%s, own at 3644", c.name) << QString::fromLatin1(c.name) << uint(::geteuid()) << 03644u << 0644u;
        }
    }
    void a_store_keeps_the_owner_and_mode_of_what_it_replaces()
    {
        QFETCH(QString, store);
        QFETCH(uint, owner);
        QFETCH(uint, mode);
        QFETCH(uint, kept_mode);
        const store_case* c = store_named(store);
        QVERIFY(c);
        QVERIFY(fresh_instrument());
        QVERIFY2(c->store() == c->path, "the first store, which makes the file, was refused");
        const QByteArray path = QFile::encodeName(c->path);
        QVERIFY2(::chown(path.constData(), uid_t(owner), gid_t(owner)) == 0, "the test may not give the file away");
        QVERIFY(::chmod(path.constData(), mode_t(mode)) == 0);
        QVERIFY2(c->store() == c->path, "the store over the file was refused");
        struct stat st {};
        QVERIFY(::lstat(path.constData(), &st) == 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(uint(st.st_uid), owner);
        QCOMPARE(uint(st.st_gid), owner);
        QCOMPARE(uint(st.st_mode & 07777), kept_mode);
    }

    // Every store flushes its folder once the new file has its name, so that a power cut
    // right after it cannot bring back the old entry: the folder's flush comes after the
    // file's own.
    void every_store_flushes_its_folder_after_the_rename_data()
    {
        QTest::addColumn<QString>("store");
        for (const store_case& c : stores())
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }
    void every_store_flushes_its_folder_after_the_rename()
    {
        QFETCH(QString, store);
        const store_case* c = store_named(store);
        QVERIFY(c);
        QVERIFY(fresh_instrument());
        synced_since_last();
        const QString written = c->store();
        QVERIFY2(!written.isEmpty(), "the store was refused");
        const QStringList synced = synced_since_last();
        const QString folder = QFileInfo(written).canonicalPath();
        const int folder_at = synced.lastIndexOf(folder);
        QVERIFY2(folder_at >= 0, qPrintable(QStringLiteral("%1 was never flushed; flushed: %2").arg(folder, synced.join(", "))));
        // The file was flushed under its temporary name, before its folder.
        const QString temporary_prefix = folder + QStringLiteral("/.") + QFileInfo(written).fileName() + QLatin1Char('.');
        int file_at = -1;
        for (int i = 0; i < synced.size(); ++i)
            if (synced[i].startsWith(temporary_prefix))
                file_at = i;
        QVERIFY2(file_at >= 0 && file_at < folder_at, qPrintable(synced.join(", ")));
    }

    // A removal flushes its folder once the name is gone, or a power cut right after a
    // delete brings the file back: the writer's own removal and the file manager's
    // delete (which the save dialog's delete uses too), on the disk and on the stick.
    void every_removal_flushes_its_folder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("by_file_manager");
        QTest::newRow("removal, data folder") << "MeasureData" << false;
        QTest::newRow("removal, settings folder") << QString(g_data_dir) << false;
        QTest::newRow("file manager delete, data folder") << "CalibrationData" << true;
        QTest::newRow("file manager delete, stick") << "mnt/usb" << true;
    }
    void every_removal_flushes_its_folder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, by_file_manager);
        QVERIFY(fresh_instrument());
        const QString path = QDir(folder).absoluteFilePath(QStringLiteral("gone.csv"));
        QVERIFY(write_file_whole(path, "1,2\n"));
        synced_since_last();
        if (by_file_manager) {
            const remove_result done = remove_files({{QStringLiteral("gone.csv"), path, 1}}, false);
            QCOMPARE(done.removed, 1);
        } else {
            QVERIFY(remove_file_checked(path));
        }
        QVERIFY(!QFileInfo::exists(path));
        const QStringList synced = synced_since_last();
        QVERIFY2(synced.contains(QDir(folder).canonicalPath()),
                 qPrintable(QStringLiteral("%1 was not flushed; flushed: %2").arg(folder, synced.join(", "))));
    }

    // The temporary name beside a file is kept within the file system's 255 bytes, so
    // that a name as long as the disk takes (up to 255 bytes, a letter outside ASCII
    // taking two or three) stores as a short one does: its temporary name shortens the
    // stored name, never the stored file's own.
    void a_name_as_long_as_the_disk_takes_is_stored_data()
    {
        QTest::addColumn<QString>("name");
        const QString csv = QStringLiteral(".csv");
        QTest::newRow("233 bytes") << QString(229, QLatin1Char('a')) + csv;
        QTest::newRow("240 bytes") << QString(236, QLatin1Char('b')) + csv;
        QTest::newRow("254 bytes") << QString(250, QLatin1Char('c')) + csv;
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('d')) + csv;
        QTest::newRow("255 bytes, two-byte letters") << QString(125, QChar(0x00F1)) + QStringLiteral("x") + csv;
        QTest::newRow("255 bytes, three-byte letters") << QString(83, QChar(0x7535)) + QStringLiteral("xx") + csv;
    }
    void a_name_as_long_as_the_disk_takes_is_stored()
    {
        QFETCH(QString, name);
        QVERIFY(fresh_instrument());
        const QByteArray encoded = QFile::encodeName(name);
        QVERIFY2(encoded.size() >= 233 && encoded.size() <= 255, qPrintable(QString::number(encoded.size())));
        const QString path = QDir(QStringLiteral("MeasureData")).absoluteFilePath(name);
        const QByteArray bytes = rows_of(3000);
        QString error;
        QVERIFY2(write_file_whole(path, bytes, &error), qPrintable(error));
        QCOMPARE(file_bytes(path), bytes);
        // Replaced as well: the old file stands while the new one is written beside it.
        QVERIFY2(write_file_whole(path, rows_of(100), &error), qPrintable(error));
        QCOMPARE(file_bytes(path), rows_of(100));
        QCOMPARE(hidden_in(QStringLiteral("MeasureData")), QStringList());
    }

    // A folder that cannot be flushed once the new file has its name leaves the store
    // done: the file is replaced and read back so, and only its surviving a power cut is
    // in doubt, which the result says.
    void a_folder_not_flushed_leaves_the_store_done_data()
    {
        QTest::addColumn<QString>("store");
        for (const store_case& c : stores())
            QTest::newRow(c.name) << QString::fromLatin1(c.name);
    }
    void a_folder_not_flushed_leaves_the_store_done()
    {
        QFETCH(QString, store);
        const store_case* c = store_named(store);
        QVERIFY(c);
        QVERIFY(fresh_instrument());
        const QString written = c->store();
        QVERIFY2(!written.isEmpty(), "the first store was refused");
        QFile::remove(written);
        fail_folder_flushes_for_test(EIO);
        const QString again = c->store();
        fail_folder_flushes_for_test(0);
        QVERIFY2(!again.isEmpty(), "told as not stored");
        QVERIFY(QFileInfo(again).isFile());
    }
    void a_folder_not_flushed_is_told_with_the_result()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("data.csv"));
        QVERIFY(write_file_whole(path, "old,\n"));
        fail_folder_flushes_for_test(EIO);
        const write_result done = write_file_whole(path, "new,\n");
        fail_folder_flushes_for_test(0);
        QVERIFY(done);
        QCOMPARE(done.folder_not_flushed, EIO);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("new,\n"));
        QCOMPARE(write_file_whole(path, "newer,\n").folder_not_flushed, 0);
    }

    // What a store cut short at its rename left (its temporary file, written whole) goes
    // when the folder is next read: at start in every folder the program writes, and on
    // the stick whenever it is listed. Nothing else goes: the user's hidden files, even
    // those that look like the writer's, a link or a folder under the writer's kind of
    // name (and what the link leads to), and the temporary file of a store under way,
    // which then lands.
    void what_a_cut_store_left_goes_and_nothing_else_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("listed");
        QTest::newRow("the working directory, at start") << "." << false;
        QTest::newRow("the settings folder, at start") << g_data_dir << false;
        for (const char* folder : k_data_directories)
            QTest::addRow("%s, at start", folder) << QString::fromLatin1(folder) << false;
        QTest::newRow("the stick, as the file manager lists it") << "mnt/usb" << true;
    }
    void what_a_cut_store_left_goes_and_nothing_else()
    {
        QFETCH(QString, folder);
        QFETCH(bool, listed);
        QVERIFY(fresh_instrument());
        QVERIFY(QDir().mkpath(folder));
        const QDir at(folder);
        {
            const write_fault_for_test killed(ENOSPC, 1, 0, QString(), true);
            QVERIFY(!write_file_whole(at.filePath(QStringLiteral("cut.csv")), "cut short,\n"));
        }
        const QStringList left = hidden_in(folder).filter(QRegularExpression("^\\.cut\\.csv\\."));
        QCOMPARE(left.size(), 1);
        QCOMPARE(file_bytes(at.filePath(left[0])), QByteArray("cut short,\n"));

        const QStringList users_own = {QStringLiteral(".profile"), QStringLiteral(".cut.csv.bak"),
                                       QStringLiteral(".cut.csv.Ab3dE9"), QStringLiteral(".rvx-unfinished.Ab3dE9"),
                                       QStringLiteral(".cut.csv.rvx-unfinished.Ab3dE"),
                                       QStringLiteral(".cut.csv.rvx-unfinished.Ab3dE9x"),
                                       QStringLiteral(".cut.csv.rvx-unfinished.Ab-dE9"),
                                       QStringLiteral("cut.csv.rvx-unfinished.Ab3dE9")};
        for (const QString& name : users_own)
            QVERIFY(write_file_whole(at.filePath(name), "the user's own\n"));
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString target = outside.filePath(QStringLiteral("target.csv"));
        QVERIFY(write_file_whole(target, "outside\n"));
        const QString link = at.filePath(QStringLiteral(".link.csv.rvx-unfinished.Ab3dE9"));
        QVERIFY(QFile::link(target, link));
        const QString folder_named = at.filePath(QStringLiteral(".dir.rvx-unfinished.Ab3dE9"));
        QVERIFY(QDir().mkpath(folder_named));
        whole_file_writer under_way(at.filePath(QStringLiteral("live.csv")));
        QVERIFY(under_way.open());
        QVERIFY(under_way.write("landed,\n", 8));

        if (listed) {
            const QString keywords[k_keyword_count];
            list_external_files(0, keywords);
        } else {
            remove_unfinished_stores_at_start();
        }

        const QStringList now = hidden_in(folder);
        QVERIFY2(!now.contains(left[0]), qPrintable(now.join(", ")));
        for (const QString& name : users_own)
            QCOMPARE(file_bytes(at.filePath(name)), QByteArray("the user's own\n"));
        QCOMPARE(QFile::symLinkTarget(link), target);
        QCOMPARE(file_bytes(target), QByteArray("outside\n"));
        QVERIFY(QFileInfo(folder_named).isDir());
        QCOMPARE(now.filter(QRegularExpression("^\\.live\\.csv\\.")).size(), 1);
        QVERIFY2(under_way.commit(), "the store under way did not land");
        QCOMPARE(file_bytes(at.filePath(QStringLiteral("live.csv"))), QByteArray("landed,\n"));

        for (const QString& name : users_own + QStringList{QStringLiteral("live.csv")})
            QFile::remove(at.filePath(name));
        QFile::remove(link);
        QDir(folder_named).removeRecursively();
    }

    // The file manager takes a link on no side. One under a copy's source is no regular
    // file and is not read (a file outside is none of the instrument's), so nothing is
    // written; one under the destination's name stands for a file already there and is
    // left, with what it leads to. A deletion takes the link away, never its target.
    void the_file_manager_takes_no_link_for_a_file_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("at_source");
        QTest::addColumn<QString>("kind");
        const char* kinds[] = {outside_targets::fifo, outside_targets::device, outside_targets::file,
                               outside_targets::nothing};
        for (const char* operation : {"copy to the stick", "copy to the instrument"})
            for (bool at_source : {true, false})
                for (const char* kind : kinds) {
                    // A link to nothing is no file the lists show.
                    if (at_source && kind == outside_targets::nothing)
                        continue;
                    QTest::addRow("%s, link at the %s, %s", operation, at_source ? "source" : "destination", kind)
                        << QString::fromLatin1(operation) << at_source << QString::fromLatin1(kind);
                }
        for (const char* kind : {outside_targets::fifo, outside_targets::device, outside_targets::file})
            QTest::addRow("delete, %s", kind) << "delete" << true << QString::fromLatin1(kind);
    }
    void the_file_manager_takes_no_link_for_a_file()
    {
        QFETCH(QString, operation);
        QFETCH(bool, at_source);
        QFETCH(QString, kind);
        QVERIFY(fresh_instrument());
        outside_targets targets;
        QVERIFY(targets.ready());
        const bool to_stick = operation != QLatin1String("copy to the instrument");
        const QString name = QStringLiteral("DataFile_DTF_1.csv");
        const QString source = (to_stick ? QStringLiteral("MeasureData/") : QStringLiteral("mnt/usb/")) + name;
        const QString destination = (to_stick ? QStringLiteral("mnt/usb/") : QStringLiteral("MeasureData/")) + name;
        if (at_source)
            QVERIFY(targets.put(kind, source));
        else
            QVERIFY(write_file_whole(source, "File Name:,DataFile_DTF\n") && targets.put(kind, destination));
        const QString link = QFile::symLinkTarget(at_source ? source : destination);
        const QVector<file_entry> entries{{name, source, file_category(name)}};

        if (operation == QLatin1String("delete")) {
            const remove_result removed = remove_files(entries);
            QCOMPARE(removed.removed, 1);
            QCOMPARE(entry_type(source), '-');
            QCOMPARE(targets.changes(), QString());
            return;
        }
        copy_result done;
        QVERIFY(ends_within(20000, [&] { done = to_stick ? copy_to_external(entries) : copy_to_internal(entries); },
                            targets.fifos()));
        QCOMPARE(done.copied, 0);
        if (at_source) {
            QCOMPARE(done.failed, 1);
            // Named for what it is, whatever it points at.
            QCOMPARE(done.not_written.value(0).cause, QStringLiteral("It is a link, not a file"));
            QCOMPARE(entry_type(destination), '-');
        } else {
            QCOMPARE(done.already_there, 1);
            QCOMPARE(file_bytes(source), QByteArray("File Name:,DataFile_DTF\n"));
        }
        QCOMPARE(QFile::symLinkTarget(at_source ? source : destination), link);
        QCOMPARE(targets.changes(), QString());
    }
};

QTEST_MAIN(tst_app_file_io)
#include "tst_app_file_io.moc"
