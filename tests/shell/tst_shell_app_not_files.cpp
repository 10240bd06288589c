// The program started with what is no file of its kind in the place of the files it
// reads: a FIFO (which holds whoever opens it for reading until a writer comes) or a
// sparse file of gigabytes. It shows its window, says once what it did not read, with
// the cause and the size, in a box that waits for Ok; each screen that reads a file of
// its own says so as it opens; and it ends on SIGTERM. The test's own waits are
// bounded: a program that hangs fails them.
#include "running_program.h"
#include "shell_test_support.h"
#include "sparse_file.h"
#include "write_protected.h"

#include "app/base/csv_file_names.h"
#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// A FIFO, or a sparse file of k_sparse_file_size bytes, at `path`.
bool put_in_place(const QString& path, bool fifo)
{
    if (fifo)
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    return make_sparse_file(path, "[System-Setting]\n");
}

// A Unix socket bound at `path` (the file stays when the socket is closed).
bool put_socket(const QString& path)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= int(sizeof a.sun_path))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return bound;
}

bool is_fifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// The box of one stored file not read, in English or Spanish.
QByteArray not_read_box(bool spanish, const QString& line)
{
    return (spanish ? QStringLiteral("message Advertencia: Un archivo guardado no se leyó | ")
                    : QStringLiteral("message Warning: A stored file was not read | "))
               .append(line)
        .toUtf8();
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// No power meter answers here: its screen closes with a box of its own, a failure that
// waits for its key. When that box comes before the one telling a file not read, it is
// answered: the screen closes, and the menu tells the file as it comes back.
bool meter_box_answered_if_first(program_test::running_program& p, const QByteArray& told)
{
    const QByteArray shown = "rvx.screens: shown rvx_dlg_power_meter\n";
    const QByteArray prefix = "rvx.screens: ";
    QByteArray first; // the first box shown over the power meter screen
    // None within the time: the waits after this one say what is missing.
    (void)QTest::qWaitFor(
        [&] {
            p.log += p.app.readAllStandardError();
            const int from = p.log.lastIndexOf(shown);
            const int at = from < 0 ? -1 : p.log.indexOf(prefix + "message ", from);
            const int eol = at < 0 ? -1 : p.log.indexOf('\n', at);
            if (eol < 0)
                return false;
            first = p.log.mid(at + prefix.size(), eol - at - prefix.size());
            return true;
        },
        60000);
    if (first.isEmpty() || first == told)
        return true;
    return p.answer_waiting_starting(first);
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The settings file at `path` with the value of `key` replaced by `value`.
bool replace_value(const QString& path, const QByteArray& key, const QByteArray& value)
{
    QList<QByteArray> lines = bytes_of(path).split('\n');
    for (QByteArray& line : lines) {
        if (line.startsWith(key + '=')) {
            line = key + '=' + value;
            return write_bytes(path, lines.join('\n'));
        }
    }
    return false;
}

} // namespace

class tst_shell_app_not_files : public QObject {
    Q_OBJECT

private slots:
    void program_starts_and_says_what_it_did_not_read_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("settings_outcome");
        const QString stored = QStringLiteral("Its defaults are in force and stored in its place");
        QTest::newRow("FIFOs") << true << false << QStringLiteral("It is not a regular file") << stored;
        QTest::newRow("sparse files of gigabytes") << false << false << QStringLiteral("It is too large: 3.22 GB")
                                                   << stored;
        // A folder is no file either, and no file can take its place.
        QTest::newRow("folders") << false << true << QStringLiteral("It is not a regular file")
                                 << QStringLiteral("Its defaults are in force, but could not be stored in its place: "
                                                   "It is not a regular file");
    }
    void program_starts_and_says_what_it_did_not_read()
    {
        QFETCH(bool, fifo);
        QFETCH(bool, folder);
        QFETCH(QString, cause);
        QFETCH(QString, settings_outcome);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(g_data_dir));
        const QString settings = dir.filePath(g_data_dir + k_system_setting_file);
        const QString cal = dir.filePath(g_data_dir + k_last_cal_file);
        const QString memory = dir.filePath(g_data_dir + memory_trace_file_name(0));
        const QString board = dir.filePath(QStringLiteral("BrdId.bin"));
        const QString port = dir.filePath(QStringLiteral("port_pm.ini"));
        for (const QString& path : {settings, cal, memory, board, port})
            QVERIFY2(folder ? QDir().mkpath(path) : put_in_place(path, fifo), qPrintable(path));

        running_program p;
        // Start-up reads the settings, the stored calibration and the serial number.
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        // Each box tells of state lost or replaced: each stands until Ok.
        QVERIFY2(p.answer_waiting(QStringLiteral("message Warning: The stored calibration was not loaded | "
                                                      "last_cal_file.csv: %1. Cal.Off until a new calibration is "
                                                      "made; the file is kept as it is")
                                           .arg(cause)
                                           .toUtf8()),
                 p.why(2000).constData());
        const QByteArray refused = QStringLiteral("message Warning: 2 stored files were not read | "
                                                  "SystemSetting.ini: %1. %2; "
                                                  "BrdId.bin: %1. The serial number is not known; the file is "
                                                  "kept as it is")
                                       .arg(cause, settings_outcome)
                                       .toUtf8();
        QVERIFY2(p.answer_waiting(refused), p.why(2000).constData());
        // Where no file can take the settings, the first store of them says so as well.
        if (folder)
            QVERIFY2(p.answer_waiting("message Error: The settings could not be saved: SystemSetting.ini | It is not a "
                                      "regular file. At the next start they return to their stored or default values"),
                     p.why(2000).constData());
        // The settings file was replaced by the defaults, as the user was told.
        QVERIFY(folder ? QFileInfo(settings).isDir() : QFileInfo(settings).isFile());
        QVERIFY(QFileInfo(settings).size() < k_settings_file_max_bytes);

        // The screens that read the last DTF memory trace and the power meter's port, each
        // saying what it did not read as it opens.
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY2(p.wait_for_screen("shown rvx_measure"), p.why(2000).constData());
        const QByteArray memory_told =
            not_read_box(false, QStringLiteral("last_memory_file_dtf.csv: %1. No memory trace is loaded; the file is "
                                               "kept as it is")
                                    .arg(cause));
        QVERIFY2(p.answer_waiting(memory_told), p.why(2000).constData());
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));
        // Back on the measurement keys of the menu.
        QVERIFY(p.touch_key("rvx_main.btnMeasurePowerMeter"));
        QVERIFY2(p.wait_for_screen("shown rvx_dlg_power_meter"), p.why(2000).constData());
        const QByteArray port_told =
            not_read_box(false, QStringLiteral("port_pm.ini: %1. The power meter's default port is used; the file is "
                                               "kept as it is")
                                    .arg(cause));
        QVERIFY2(meter_box_answered_if_first(p, port_told), p.why(2000).constData());
        QVERIFY2(p.box_waits(port_told), p.why(2000).constData());

        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
        // Said once; the files the program does not own were left as they were.
        QCOMPARE(p.log.count(refused), 1);
        QCOMPARE(p.log.count(memory_told), 1);
        for (const QString& path : {cal, memory, board, port})
            QVERIFY2(fifo ? is_fifo(path) : folder ? QFileInfo(path).isDir() : QFileInfo(path).isFile(),
                     qPrintable(path));
    }

    // A socket where the user-information settings belong (no file can even open it):
    // start-up reads none, says so with the cause, and stores the defaults in its place,
    // saying nothing of settings that could not be saved, which would name no cause.
    void a_socket_in_a_settings_files_place_is_replaced_and_told()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(g_data_dir));
        const QString user_info = dir.filePath(g_data_dir + k_user_info_file);
        QVERIFY(put_socket(user_info));
        QVERIFY(QFileInfo::exists(user_info) && !QFileInfo(user_info).isFile());

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer_waiting(not_read_box(false, QStringLiteral("UserInfoSetting.ini: It is not a regular "
                                                                          "file. Its defaults are in force and "
                                                                          "stored in its place"))),
                 p.why(2000).constData());
        // No box follows: the next window is the one the menu opens.
        QVERIFY(p.touch_key("rvx_main.btnMainSystemSet"));
        QCOMPARE(p.next_screen_line_where([](const QByteArray& line) { return line.startsWith("shown "); }),
                 QByteArray("shown rvx_dlg_sysset"));
        QVERIFY(p.end_by_sigterm());
        QVERIFY(!p.log.contains("could not be saved"));
        QVERIFY(QFileInfo(user_info).isFile());
        QFile stored(user_info);
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QVERIFY(stored.readAll().contains("Company=Unknown"));
    }

    // A file that only a screen reads, a FIFO: the screen opens on what stands in its
    // place and says so, with the file and the cause, in a box that waits for Ok; the
    // screen is still there once it is answered. Told once: the screen opened again
    // says nothing more. In English, and one row in Spanish.
    void each_screen_says_the_file_it_did_not_read_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("replaced");
        const QString settings = g_data_dir;
        const QString defaults =
            QStringLiteral("%1: It is not a regular file. Its defaults are in force and stored in its place");
        QTest::newRow("power meter settings")
            << settings + k_tpm_setting_file << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}
            << "rvx_dlg_power_meter" << false << defaults.arg("TpmDevSetting.ini") << true;
        QTest::newRow("file manager keywords")
            << settings + k_keyword_setting_file << QStringList{"rvx_main.btnMainSystemSet", "rvx_dlg_sysset.btnFileManager"}
            << "rvx_dlg_file_manager" << false << defaults.arg("KeywordSetting.ini") << true;
        QTest::newRow("gain table")
            << settings + k_gain_setting_file
            << QStringList{"rvx_main.btnMainHelp", "rvx_dlg_about.btnDeviceStatusInfo", "rvx_dlg_about.btnGainCalibration"}
            << "rvx_dlg_usr_gain_cal" << false << defaults.arg("GainSetting.ini") << true;
        QTest::newRow("cable list")
            << settings + "/cable_para.csv"
            << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL", "rvx_measure.btnMeasureSet",
                           "rvx_measure_distance_set.edtmeasureSetCableType"}
            << "rvx_measure_cable_style" << false
            << "cable_para.csv: It is not a regular file. The built-in list is shown and stored in its place" << true;
        QTest::newRow("signal-standard list")
            << settings + "/signal_para.csv"
            << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL", "rvx_measure.btnMeasureSet",
                           "rvx_measure_frequency_set.edtmeasureSetSignalType"}
            << "rvx_measure_signal_style" << false
            << "signal_para.csv: It is not a regular file. The built-in list is shown and stored in its place" << true;
        QTest::newRow("DTF memory trace")
            << settings + memory_trace_file_name(0) << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}
            << "rvx_measure" << false
            << "last_memory_file_dtf.csv: It is not a regular file. No memory trace is loaded; the file is kept as it is"
            << false;
        QTest::newRow("power meter settings, in Spanish")
            << settings + k_tpm_setting_file << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}
            << "rvx_dlg_power_meter" << true
            << u8"TpmDevSetting.ini: No es un archivo normal. Rigen sus valores predeterminados, guardados en su lugar"
            << true;
    }
    void each_screen_says_the_file_it_did_not_read()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, keys);
        QFETCH(QString, screen);
        QFETCH(bool, spanish);
        QFETCH(QString, line);
        QFETCH(bool, replaced);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(g_data_dir));
        if (spanish) {
            QFile system(dir.filePath(g_data_dir + k_system_setting_file));
            QVERIFY(system.open(QIODevice::WriteOnly));
            QVERIFY(system.write("[System-Setting]\nLanguageIndex=2\n") > 0);
        }
        const QString path = dir.filePath(file);
        QVERIFY(put_in_place(path, true));

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        const QByteArray shown = "shown " + screen.toLatin1();
        // Each touch and wait that falls short names itself (p.why()).
        const auto open_screen = [&](const QStringList& road) {
            for (const QString& k : road)
                if (!p.touch_key(k.toLatin1().constData()))
                    return p.fail("opening " + screen.toLatin1() + ": no touch on " + k.toLatin1() + ": " + p.failed);
            return p.wait_for_screen(shown.constData())
                   || p.fail("opening " + screen.toLatin1() + " by " + road.join(QLatin1Char(',')).toLatin1() + ": "
                             + p.failed);
        };
        QVERIFY2(open_screen(keys), p.why().constData());
        const QByteArray told = not_read_box(spanish, line);
        if (screen == QLatin1String("rvx_dlg_power_meter")) {
            // No meter answers here: the screen closes with a box of its own, before or
            // after this one.
            QVERIFY2(meter_box_answered_if_first(p, told), p.why(3000).constData());
            QVERIFY2(p.box_waits(told), p.why(3000).constData());
        } else {
            QVERIFY2(p.answer_waiting(told), p.why(3000).constData());
            // The screen is there, on what stands in the file's place; Home (or Back, in the
            // gain dialog that takes no key) leaves it for the window it was opened from,
            // and opened again by the same key it says nothing more.
            const auto leave = [&] {
                const bool left = screen == QLatin1String("rvx_dlg_usr_gain_cal")
                                      ? p.touch_key("rvx_dlg_usr_gain_cal.btnBack")
                                      : p.press({key::home});
                return left && p.wait_for_screen(("hidden " + screen.toLatin1()).constData());
            };
            QVERIFY2(leave(), p.why(3000).constData());
            QVERIFY2(open_screen({keys.last()}), p.why().constData());
            QVERIFY2(leave(), p.why(3000).constData());
        }
        QVERIFY2(p.end_by_sigterm(), p.why(2000).constData());
        QCOMPARE(p.log.count(told), 1);
        // Replaced by what is in force, or (a memory trace) left as it was.
        QVERIFY2(replaced ? QFileInfo(path).isFile() : is_fifo(path), qPrintable(path));
    }

    // A settings file refused (a FIFO) in a folder that takes no file, each file start-up
    // reads: its defaults are in force, and the box says that they could not be stored in
    // its place, and why, as the disk holds it: the FIFO is still there.
    void a_refused_settings_file_that_cannot_be_replaced_says_so_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : {k_user_info_file, k_system_setting_file, k_signal_setting_file,
                                    k_cable_setting_file, k_devtest_setting_file})
            QTest::newRow(qPrintable(file.mid(1))) << file;
    }
    void a_refused_settings_file_that_cannot_be_replaced_says_so()
    {
        QFETCH(QString, file);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QString folder = QDir(work.path()).filePath(g_data_dir);
        const QString path = folder + file;
        QVERIFY(QFile::remove(path));
        QVERIFY(put_in_place(path, true));
        write_protected protect(folder);
        QVERIFY(protect.active());

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer_waiting(not_read_box(false, QStringLiteral("%1: It is not a regular file. "
                                                                          "Its defaults are in force, but could not be "
                                                                          "stored in its place: The disk is "
                                                                          "write-protected")
                                                               .arg(file.mid(1)))),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(is_fifo(path));
    }

    // A folder where a settings file belongs is no settings file, as a FIFO is not: start-
    // up says so, with what stands in its place, and that its defaults could not be
    // stored there (the folder stays: nothing the program owns is in it to remove).
    void a_folder_in_a_settings_files_place_is_told_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file : {k_user_info_file, k_system_setting_file, k_signal_setting_file,
                                    k_cable_setting_file, k_devtest_setting_file})
            QTest::newRow(qPrintable(file.mid(1))) << file;
    }
    void a_folder_in_a_settings_files_place_is_told()
    {
        QFETCH(QString, file);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QString path = QDir(work.path()).filePath(g_data_dir + file);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer_waiting(not_read_box(false, QStringLiteral("%1: It is not a regular file. Its defaults are "
                                                                          "in force, but could not be stored in its "
                                                                          "place: It is not a regular file")
                                                               .arg(file.mid(1)))),
                 p.why(2000).constData());
        QVERIFY(p.end_by_sigterm());
        QVERIFY(QFileInfo(path).isDir());
    }

    // A settings file that is a regular file but cannot be read, in whole or in part:
    // start-up, or the screen that reads it, says which file, what could not be read,
    // that the defaults are in force and the file is kept; it is, byte for byte.
    void a_settings_file_that_cannot_be_read_is_told_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("key");    // replaced by `bytes` (each of a list by commas); none: the whole file
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("road");  // to the screen that reads it; none: start-up
        QTest::addColumn<QString>("line");
        const QByteArray garbage("\x01\x9c\xfe garbage\n\xff\x00\x7f;;==\n", 20);
        const QString none = QStringLiteral("%1: It holds no setting that can be read. Its defaults are in force; "
                                            "the file is kept as it is");
        QTest::newRow("signal settings of garbage")
            << k_signal_setting_file << QByteArray() << garbage << QStringList() << none.arg("SignalSetting.ini");
        // A value of its key's form outside every range the entries give is lost as "abc"
        // is, and told as it is.
        for (const char* start : {"abc", "nan", "1e308", "7000"})
            QTest::addRow("a start frequency %s", start)
                << k_signal_setting_file << QByteArray("SignalStartFreq") << QByteArray(start) << QStringList()
                << "SignalSetting.ini: These settings cannot be read: SignalStartFreq. "
                   "Their defaults are in force; the file is kept as it is";
        QTest::newRow("a points index of 9")
            << k_signal_setting_file << QByteArray("SignalResolutionPnts") << QByteArray("9") << QStringList()
            << "SignalSetting.ini: These settings cannot be read: SignalResolutionPnts. "
               "Their defaults are in force; the file is kept as it is";
        QTest::newRow("a language of 7")
            << k_system_setting_file << QByteArray("LanguageIndex") << QByteArray("7") << QStringList()
            << "SystemSetting.ini: These settings cannot be read: LanguageIndex. "
               "Their defaults are in force; the file is kept as it is";
        QTest::newRow("a cable velocity of 1e308")
            << k_cable_setting_file << QByteArray("CableVf") << QByteArray("1e308") << QStringList()
            << "CableSetting.ini: These settings cannot be read: CableVf. "
               "Their defaults are in force; the file is kept as it is";
        QTest::newRow("a stop distance of nan")
            << k_devtest_setting_file << QByteArray("EndDistance") << QByteArray("nan") << QStringList()
            << "DevTestSetting.ini: These settings cannot be read: EndDistance. "
               "Their defaults are in force; the file is kept as it is";
        // Two values each in its range that no entry leaves apart go back together, and
        // are told with whatever else of the file could not be read.
        QTest::newRow("a start distance beyond its stop")
            << k_devtest_setting_file << QByteArray("StartDistance") << QByteArray("50") << QStringList()
            << "DevTestSetting.ini: These settings cannot be read: StartDistance, EndDistance. "
               "Their defaults are in force; the file is kept as it is";
        QTest::newRow("a scale type of abc and a start distance beyond its stop")
            << k_devtest_setting_file << QByteArray("MeasureScaleType0,StartDistance") << QByteArray("abc,50")
            << QStringList()
            << "DevTestSetting.ini: These settings cannot be read: MeasureScaleType0, StartDistance, EndDistance. "
               "Their defaults are in force; the file is kept as it is";
        QTest::newRow("file manager keywords of garbage")
            << k_keyword_setting_file << QByteArray() << garbage
            << QStringList{"rvx_main.btnMainSystemSet", "rvx_dlg_sysset.btnFileManager"} << none.arg("KeywordSetting.ini");
    }
    void a_settings_file_that_cannot_be_read_is_told()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, road);
        QFETCH(QString, line);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(shell_test::set_up_device(work.path(), [] {}));
        const QString path = QDir(work.path()).filePath(g_data_dir + file);
        if (key.isEmpty())
            QVERIFY2(write_bytes(path, bytes), qPrintable(path));
        for (int i = 0; !key.isEmpty() && i < key.split(',').size(); ++i) // keys and values in turn
            QVERIFY2(replace_value(path, key.split(',')[i], bytes.split(',')[i]), qPrintable(path));
        const QByteArray before = bytes_of(path);

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        for (const QString& k : road)
            QVERIFY2(p.touch_key(k.toLatin1().constData()), qPrintable(k));
        QVERIFY2(p.answer_waiting(not_read_box(false, line)), p.why(3000).constData());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(p.log.count(not_read_box(false, line)), 1);
        QCOMPARE(bytes_of(path), before);
    }

    // A calibration stored at 275 points; the signal settings then refused (a FIFO) and
    // the kit in force damaged in the test settings: the calibration stays off for the
    // defaults that stand in for them, and the one box of start-up names both files,
    // what became of each, and the calibration lost; the calibration file is kept.
    void refused_settings_and_a_damaged_kit_entry_tell_the_calibration_lost()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString folder = QDir(work.path()).filePath(g_data_dir);
        const QString cal = folder + k_last_cal_file;
        {
            running_program first;
            QVERIFY(first.start(work.path()));
            QVERIFY(first.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
            QVERIFY(first.touch_key("rvx_calibration.btnCalibrationSet"));
            QVERIFY(first.wait_for_screen("shown rvx_calibration_set"));
            QVERIFY(first.touch_keys({"rvx_calibration_set.rbPoint275", "rvx_calibration_set.btnCalibrationSetOK"}));
            QVERIFY(first.wait_for_screen("hidden rvx_calibration_set"));
            QVERIFY2(first.measure_standards(), first.why(3000).constData());
            QTRY_VERIFY_WITH_TIMEOUT(bytes_of(cal).startsWith("1,\n6000,\n1,\n"), 10000);
            QVERIFY(first.end_by_sigterm());
        }
        const QByteArray stored_cal = bytes_of(cal);
        const QString signal = folder + k_signal_setting_file;
        QVERIFY(QFile::remove(signal));
        QVERIFY(put_in_place(signal, true));
        QVERIFY(replace_value(folder + k_devtest_setting_file, "CalKitType", "abc"));

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer_waiting("message Warning: 2 stored files were not read | "
                                  "SignalSetting.ini: It is not a regular file. Its defaults are in force and stored "
                                  "in its place; DevTestSetting.ini: These settings cannot be read: CalKitType. "
                                  "Their defaults are in force; the file is kept as it is. Cal.Off: the stored "
                                  "calibration "
                                  "does not match the defaults in force for SignalSetting.ini, DevTestSetting.ini; "
                                  "its file is kept as it is"),
                 p.why(3000).constData());
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(bytes_of(cal), stored_cal);
        QVERIFY(QFileInfo(signal).isFile());
    }

    // Five files refused at start, in Spanish: the box that tells them is told once, so
    // it names every one of them, BrdId.bin last, and counts none away; it keeps within
    // the panel, and waits for Ok.
    void the_start_box_names_every_file_refused()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(g_data_dir));
        QFile system(dir.filePath(g_data_dir + k_system_setting_file));
        QVERIFY(system.open(QIODevice::WriteOnly));
        QVERIFY(system.write("[System-Setting]\nLanguageIndex=2\n") > 0);
        system.close();
        // Folders in the settings files' places: their defaults cannot be stored there
        // either, which each entry says, and the entries take more lines than the six a
        // plain line shows.
        const QStringList refused{k_user_info_file, k_signal_setting_file, k_cable_setting_file, k_devtest_setting_file};
        for (const QString& file : refused)
            QVERIFY(dir.mkpath(g_data_dir + file));
        QVERIFY(put_in_place(dir.filePath(QStringLiteral("BrdId.bin")), true));

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        const QByteArray line = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith(u8"message Advertencia: 5 archivos guardados no se leyeron | "); });
        QVERIFY2(!line.isEmpty(), p.why(3000).constData());
        const QString told = QString::fromUtf8(line).remove(QChar(0x200B));
        QStringList names;
        for (const QString& file : refused)
            names << file.mid(1);
        names << QStringLiteral("BrdId.bin");
        for (const QString& name : names)
            QVERIFY2(told.contains(name + QStringLiteral(": No es un archivo normal.")), qPrintable(told));
        QVERIFY2(told.endsWith(QStringLiteral("; el archivo se conserva tal como est\u00e1")), qPrintable(told));
        QVERIFY2(!told.contains(QString::fromUtf8(" m\u00e1s")), qPrintable(told));
        QVERIFY2(p.box_takes_keys(), p.why(2000).constData());
        for (const QByteArray& l : p.log.split('\n')) {
            if (!l.startsWith("rvx.screens: size rvx_message_box "))
                continue;
            const QList<QByteArray> wh = l.mid(l.lastIndexOf(' ') + 1).split('x');
            QVERIFY2(wh.size() == 2 && wh[0].toInt() <= 800 && wh[1].toInt() <= 480, l.constData());
        }
        QVERIFY(p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
    }

    // What start-up did not read is said in the language of the settings, though it was
    // found before that language came into force: Spanish, a FIFO as the cable settings.
    void what_was_not_read_is_said_in_the_language_in_force()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QDir dir(work.path());
        QVERIFY(dir.mkpath(g_data_dir));
        QFile system(dir.filePath(g_data_dir + k_system_setting_file));
        QVERIFY(system.open(QIODevice::WriteOnly));
        QVERIFY(system.write("[System-Setting]\nLanguageIndex=2\n") > 0);
        system.close();
        const QString cable = dir.filePath(g_data_dir + k_cable_setting_file);
        QVERIFY(put_in_place(cable, true));

        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.wait_for_log(u8"Un archivo guardado no se leyó | CableSetting.ini: No es un archivo normal. "
                                u8"Rigen sus valores predeterminados, guardados en su lugar\n"),
                 p.why(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
        QVERIFY(QFileInfo(cable).isFile());
    }
};

QTEST_MAIN(tst_shell_app_not_files)
#include "tst_shell_app_not_files.moc"
