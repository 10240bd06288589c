// The program started with what is no file of its kind in the place of the files it
// reads: a FIFO (which holds whoever opens it for reading until a writer comes) or a
// sparse file of gigabytes. It shows its window, says once what it did not read, with
// the cause and the size, opens the screens that read the other files, and ends on
// SIGTERM. The test's own waits are bounded: a program that hangs fails them.
#include "running_program.h"
#include "sparse_file.h"

#include "app/cal_files.h"
#include "app/settings_store.h"
#include "app/state/state_globals.h"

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
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= int(sizeof a.sun_path))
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

} // namespace

class tst_shell_app_not_files : public QObject {
    Q_OBJECT

private slots:
    void program_starts_and_says_what_it_did_not_read_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("cause");
        QTest::newRow("FIFOs") << true << QStringLiteral("It is not a regular file");
        QTest::newRow("sparse files of gigabytes") << false << QStringLiteral("It is too large: 3.22 GB");
    }
    void program_starts_and_says_what_it_did_not_read()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, cause);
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
            QVERIFY2(put_in_place(path, fifo), qPrintable(path));

        running_program p;
        // Start-up reads the settings, the stored calibration and the serial number.
        QVERIFY2(p.start(work.path()), p.log.right(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer(QStringLiteral("message Warning: The stored calibration was not loaded | "
                                         "%1. Cal.Off until a new calibration is made")
                              .arg(cause)
                              .toUtf8()),
                 p.log.right(2000).constData());
        const QByteArray refused = QStringLiteral("message Warning: 2 stored files were not read | "
                                                  "SystemSetting.ini: %1. Its defaults are in force; "
                                                  "BrdId.bin: %1. The serial number is not known")
                                       .arg(cause)
                                       .toUtf8();
        QVERIFY2(p.answer(refused), p.log.right(2000).constData());
        // The settings file was replaced by the defaults, which the user was told.
        QVERIFY(QFileInfo(settings).isFile());
        QVERIFY(QFileInfo(settings).size() < k_settings_file_max_bytes);

        // The screens that read the last DTF memory trace and the power meter's port.
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY2(p.wait_for_screen("shown rvx_measure"), p.log.right(2000).constData());
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));
        // Back on the measurement keys of the menu.
        QVERIFY(p.touch_key("rvx_main.btnMeasurePowerMeter"));
        QVERIFY2(p.wait_for_screen("shown rvx_dlg_power_meter"), p.log.right(2000).constData());

        QVERIFY2(p.end_by_sigterm(), p.log.right(2000).constData());
        // Said once; the files the program does not own were left as they were.
        QCOMPARE(p.log.count(refused), 1);
        if (fifo) {
            for (const QString& path : {cal, memory, board, port})
                QVERIFY2(is_fifo(path), qPrintable(path));
        }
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
        QVERIFY2(p.start(work.path()), p.log.right(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.answer("message Warning: A stored file was not read | UserInfoSetting.ini: It is not a regular "
                          "file. Its defaults are in force"),
                 p.log.right(2000).constData());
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
        QVERIFY2(p.start(work.path()), p.log.right(2000).constData());
        QVERIFY(p.enter_menu());
        QVERIFY2(p.wait_for_log(u8"Un archivo guardado no se leyó | CableSetting.ini: No es un archivo normal. "
                                u8"Rigen sus valores predeterminados\n"),
                 p.log.right(2000).constData());
        QVERIFY(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
        QVERIFY(QFileInfo(cable).isFile());
    }
};

QTEST_MAIN(tst_shell_app_not_files)
#include "tst_shell_app_not_files.moc"
