// Board functions with fixed answers, the DSP power-mode logic, the serial port and the
// link that reopens it.
#include "app/base/board.h"
#include "app/serial_port.h"
#include "app/state/state_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// Checks the board layer, the power-mode rule and the serial classes against real effects: folders
// on disk, environment variables and pseudo-terminals. Qt Test runs each private slot as a test
// and feeds it the rows of the slot of the same name ending in _data. The slots share process-wide
// state, namely the working directory, g_system_setting and the RVX_PORT_ variables, so they set
// or clear what they depend on. The tests that open devices hold the master end of a
// pseudo-terminal and let the port under test open the other end by name.
class tst_app_board : public QObject {
    Q_OBJECT

private slots:
    void fixed_answers_of_a_healthy_mains_powered_board()
    {
        // Starts at a value the call does not give, so the 5 below can only have been written by
        // it.
        int level = -1;
        QVERIFY(read_battery_level(&level));
        QCOMPARE(level, 5);
        // The output pointer is optional: a null one still yields true.
        QVERIFY(read_battery_level(nullptr));
        QVERIFY(!hw_battery_present());
        QCOMPARE(read_board_temperature(), 26.0);
    }

    // The stick is the folder "mnt/usb": found while it is there, never made by a probe.
    void the_external_disk_is_its_folder()
    {
        // The path is relative, so the probe and this test must run in the same working directory.
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        QCOMPARE(hw_probe_external_disk(), 1);
        QVERIFY(QDir(QStringLiteral("mnt/usb")).removeRecursively());
        QCOMPARE(hw_probe_external_disk(), 0);
        QVERIFY(!QFileInfo::exists(QStringLiteral("mnt/usb")));
        QFile plain(QStringLiteral("mnt/usb"));
        QVERIFY(plain.open(QIODevice::WriteOnly)); // a file of that name is no stick
        plain.close();
        QCOMPARE(hw_probe_external_disk(), 0);
        QVERIFY(plain.remove());
    }

    // Only index 1 is kept as power saving: busy gives value 10 with a wait, idle gives 0 without
    // one. Index 0, and the out-of-range 2 and -1, give 10, no wait and index 0, whether busy or
    // not.
    void power_mode_actions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("wait");
        QTest::addColumn<int>("index_after");
        QTest::newRow("standard, busy") << 0 << true << 10 << false << 0;
        QTest::newRow("standard, idle") << 0 << false << 10 << false << 0;
        QTest::newRow("power saving, busy") << 1 << true << 10 << true << 1;
        QTest::newRow("power saving, idle") << 1 << false << 0 << false << 1;
        QTest::newRow("stored 2") << 2 << false << 10 << false << 0;
        QTest::newRow("negative") << -1 << true << 10 << false << 0;
    }
    void power_mode_actions()
    {
        QFETCH(int, index);
        QFETCH(bool, busy);
        QFETCH(int, value);
        QFETCH(bool, wait);
        QFETCH(int, index_after);
        const power_mode_action a = power_mode_action_for(index, busy);
        QCOMPARE(a.register_value, value);
        QCOMPARE(a.wait_for_wake, wait);
        QCOMPARE(a.power_mode_index, index_after);
    }

    // The corrected index is written back to the global setting: 2 becomes 0, while the valid 1
    // survives.
    void apply_power_mode_resets_an_unknown_mode()
    {
        g_system_setting.power_mode_index = 2;
        apply_power_mode(true);
        QCOMPARE(g_system_setting.power_mode_index, 0);
        g_system_setting.power_mode_index = 1;
        apply_power_mode(false);
        QCOMPARE(g_system_setting.power_mode_index, 1);
    }

    void port_names_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QString>("builtin");
        QTest::newRow("keypad") << int(serial_role::keypad) << QByteArray("RVX_PORT_KEYPAD") << "\\\\.\\com5";
        QTest::newRow("PC link") << int(serial_role::pc_link) << QByteArray("RVX_PORT_PCLINK") << "\\\\.\\com4";
        QTest::newRow("power meter") << int(serial_role::power_meter) << QByteArray("RVX_PORT_POWERMETER") << "\\\\.\\com6";
    }
    void port_names()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, variable);
        QFETCH(QString, builtin);
        const auto r = static_cast<serial_role>(role);
        // Cleared first, so a variable set in the caller's environment cannot decide the result.
        qunsetenv(variable.constData());
        QCOMPARE(serial_port_builtin_name(r), builtin);
        QCOMPARE(serial_port_default_name(r), builtin);
        // A value of blanks alone counts as unset, and the built-in name still answers.
        qputenv(variable.constData(), "  ");
        QCOMPARE(serial_port_default_name(r), builtin);
        qputenv(variable.constData(), "/dev/ttyUSB7");
        QCOMPARE(serial_port_default_name(r), QString("/dev/ttyUSB7"));
        qunsetenv(variable.constData());
    }

    void windows_names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("windows");
        QTest::newRow("device path") << "\\\\.\\com5" << true;
        QTest::newRow("upper case") << "\\\\.\\COM12" << true;
        QTest::newRow("short") << "COM3" << true;
        QTest::newRow("unix path") << "/dev/ttyS0" << false;
        QTest::newRow("unix name") << "ttyUSB0" << false;
        QTest::newRow("no number") << "\\\\.\\com" << false;
    }
    void windows_names()
    {
        QFETCH(QString, name);
        QFETCH(bool, windows);
        QCOMPARE(is_windows_port_name(name), windows);
#ifndef Q_OS_WIN
        // Away from Windows, a Windows port name has no system counterpart and maps to an empty
        // string; other names must map to something.
        QCOMPARE(serial_port_system_name(name).isEmpty(), windows);
#endif
    }

#ifndef Q_OS_WIN
    // A failed open must leave the port closed, with an error text that names the port so the user
    // can tell which one is meant.
    void windows_port_fails_to_open_cleanly()
    {
        qunsetenv("RVX_PORT_KEYPAD");
        rvx_serial_port port(serial_role::keypad);
        port.set_line_format_115200_8n1();
        QCOMPARE(port.port(), QString("\\\\.\\com5"));
        QVERIFY(!port.open(QIODevice::ReadOnly));
        QVERIFY(!port.isOpen());
        QVERIFY(port.errorString().contains("com5"));
    }

    void port_named_by_the_environment_carries_bytes()
    {
        // A pseudo-terminal stands in for the device.
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        // Both calls must succeed before the other end of the pseudo-terminal can be opened.
        QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
        // Without this, the read in read_master would block while no data is there, and the
        // polling loop could never time out.
        QVERIFY(fcntl(master, F_SETFL, O_NONBLOCK) == 0);
        const QByteArray slave = ptsname(master);
        qputenv("RVX_PORT_PCLINK", slave);
        {
            // Created after the variable is set, since the role's name comes from it; the inner
            // scope destroys the port before the master is closed.
            rvx_serial_port port(serial_role::pc_link);
            port.set_line_format_115200_8n1();
            QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
            QCOMPARE(port.baudRate(), 115200);
            const char frame[4] = {'\x5a', '\xa5', '\x1e', '\x0a'};
            QCOMPARE(int(::write(master, frame, 4)), 4);
            QByteArray got;
            // Each poll appends what has arrived, so a frame delivered in pieces, say 1 and then 3
            // bytes, still adds up to 4.
            QTRY_VERIFY((got += port.readAll()).size() >= 4);
            QCOMPARE(got, QByteArray(frame, 4));
            QVERIFY(port.write("ok") == 2 && port.waitForBytesWritten(5000));
            QByteArray back;
            // Collects across calls and reports true from 2 bytes on, so it can be polled
            // repeatedly; a read that finds nothing returns a negative count and adds nothing.
            auto read_master = [&back, master] {
                char c[2];
                const ssize_t n = ::read(master, c, sizeof c);
                if (n > 0)
                    back.append(c, int(n));
                return back.size() >= 2;
            };
            QTRY_VERIFY(read_master());
            QCOMPARE(back, QByteArray("ok"));
        }
        qunsetenv("RVX_PORT_PCLINK");
        ::close(master);
    }

    // The line of an open port hangs up (the cable pulled): the link closes the port,
    // and once a device answers to the same name again (the cable put back) it opens
    // that one and carries its bytes.
    void link_reopens_a_lost_port_by_its_name()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("keypad"));
        // Makes a pseudo-terminal and points the fixed name at it through a symbolic link,
        // returning the master end or -1. A second call thus puts a different device behind the
        // same name.
        auto new_device = [&name] {
            const int master = posix_openpt(O_RDWR | O_NOCTTY);
            if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
                return -1;
            // The old link has to go first, because QFile::link does not replace an existing file.
            QFile::remove(name);
            return QFile::link(QString::fromLatin1(ptsname(master)), name) ? master : -1;
        };
        const int first = new_device();
        QVERIFY(first >= 0);
        qputenv("RVX_PORT_KEYPAD", QFile::encodeName(name));
        serial_link link(serial_role::keypad, QIODevice::ReadOnly);
        QSignalSpy reopened(&link, &serial_link::reopened);
        QByteArray got;
        // Drains the link on each signal, so got gathers the bytes however they are split.
        connect(&link, &serial_link::ready_read, &link, [&] { got += link.read_all(); });
        QVERIFY(link.open());
        qunsetenv("RVX_PORT_KEYPAD"); // the link keeps the name it was made with
        QVERIFY(!link.open());        // open already

        ::close(first);
        // Closing the master hangs up the line; the link notices this while the event loop runs,
        // hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(!link.is_open(), 5000);
        QCOMPARE(link.read_all(), QByteArray());

        const int second = new_device();
        QVERIFY(second >= 0);
        // The wait counts only a signal emitted while it runs. Nothing since the new device was
        // made processes events, and five intervals leave room for several attempts.
        QVERIFY(reopened.wait(5 * serial_link::k_reopen_interval_ms));
        QVERIFY(link.is_open());
        QCOMPARE(int(::write(second, "\x5a\xa5\x3a\x0a", 4)), 4);
        QTRY_COMPARE(got, QByteArray::fromHex("5aa53a0a"));
        // Closed before its device, so the test does not end in another hang-up.
        link.close();
        ::close(second);
    }
#endif
};

// Supplies a core application without a GUI: the tests need its event loop but no display.
QTEST_GUILESS_MAIN(tst_app_board)
#include "tst_app_board.moc"
