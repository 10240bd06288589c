// The whole road a user takes to a new sweep: on the measurement screen, Parameter
// (touch), the start frequency typed on the front-panel keypad (frames over a
// pseudo-terminal to the keypad worker), the stop frequency typed on the PC keyboard,
// OK from the panel, a new calibration, and a sweep (panel F6) over the new range.
#include "measure/rvx_measure.h"

#include "widgets/modal_answers.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "engine/engine_workers.h"
#include "shell/services/uartkeypad_thread.h"

#include <QFile>
#include <QLabel>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <qwt_plot_curve.h>

namespace {

void calibrate()
{
    rvx_calibration_thread cal;
    for (int slot = 0; slot < 3; ++slot) {
        g_sweep_slot = slot;
        cal.do_calibration();
    }
}

// Keypad frame of a key code: 0x5A 0xA5 <code> <firmware version>.
QByteArray frame(uint8_t code)
{
    return QByteArray::fromHex("5aa5") + char(code) + char(0x0a);
}

} // namespace

class tst_measure_setup_road : public QObject {
    Q_OBJECT

    QTemporaryDir ports;
    QProcess pair;
    QThread keypad_thread;
    QFile panel;

    void press(std::initializer_list<uint8_t> codes)
    {
        for (uint8_t c : codes)
            panel.write(frame(c));
    }

private slots:
    void initTestCase()
    {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        QVERIFY2(!socat.isEmpty(), "socat is part of the build machine");
        QVERIFY(ports.isValid());
        const QString keypad_end = ports.filePath(QStringLiteral("keypad"));
        const QString panel_end = ports.filePath(QStringLiteral("panel"));
        pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + keypad_end,
                           QStringLiteral("pty,raw,echo=0,link=") + panel_end});
        QVERIFY(pair.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(keypad_end) && QFileInfo::exists(panel_end), 5000);
        qputenv("RVX_PORT_KEYPAD", QFile::encodeName(keypad_end));
        g_keypad_thread = new rvx_uartkeypad_thread(nullptr);
        g_keypad_thread->moveToThread(&keypad_thread);
        keypad_thread.start(QThread::LowestPriority);
        QTRY_VERIFY_WITH_TIMEOUT(g_keypad_thread->port_is_open(), 5000);
        panel.setFileName(panel_end);
        QVERIFY(panel.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    }

    void cleanupTestCase()
    {
        keypad_thread.quit();
        QVERIFY(keypad_thread.wait(5000));
        delete g_keypad_thread;
        g_keypad_thread = nullptr;
        qunsetenv("RVX_PORT_KEYPAD");
        panel.close();
        pair.terminate();
        pair.waitForFinished(3000);
    }

    void parameter_entry_ok_and_a_sweep_over_the_new_range_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("DTF return loss") << 0 << "rvx_measure_distance_set";
        QTest::newRow("frequency return loss") << 2 << "rvx_measure_frequency_set";
    }
    void parameter_entry_ok_and_a_sweep_over_the_new_range()
    {
        QFETCH(int, mode);
        QFETCH(QString, dialog);
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        g_measure_mode = mode;
        calibrate();
        rvx_measure screen(nullptr);
        screen.show();
        QTRY_VERIFY(!screen.open_timer->isActive()); // the screen's opening checks are done
        modal_answers user(&screen);
        user.then_click("edtmeasureSetFrequencyStart"); // the parameter dialog, by touch
        user.then([this](QDialog*) { press({0x1E, 0x27, 0x27, 0x27, 0x58}); }); // "1000" "=" on the panel
        user.then_click("edtmeasureSetFrequencyEnd");
        user.then_type(QStringLiteral("1600")); // on the PC keyboard
        user.then([this, dialog](QDialog* d) {
            QCOMPARE(QString::fromLatin1(d->metaObject()->className()), dialog);
            press({0x58}); // "=": OK
        });
        screen.findChild<QPushButton*>(QStringLiteral("btnMeasureSet"))->click();
        QVERIFY(user.done());
        QCOMPARE(g_signal_setting.start_freq, 1000.0);
        QCOMPARE(g_signal_setting.stop_freq, 1600.0);
        // The calibration was made for the old sweep.
        QVERIFY(!g_cal_on);
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("lblMeasureFrequencyStartVision"))->text(),
                 QStringLiteral("1000 [MHz]"));

        calibrate();
        press({0x3F}); // F6: one sweep
        QTRY_VERIFY_WITH_TIMEOUT(!screen.idle, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screen.idle, 20000);
        const int n = 551;
        QCOMPARE(g_freq_axis[0], 1000.0);
        QVERIFY(qAbs(g_freq_axis[n - 1] - 1600.0) < 1e-9);
        bool drawn = false;
        for (int i = 0; i < n; ++i)
            drawn = drawn || g_trace_pages[0][mode][i] != 0.0;
        QVERIFY(drawn);
    }

    // Parameter, another window function (touch), OK (panel "="): the sweep is the same,
    // so the calibration made on it stays in force and the next sweep (F6) runs on it.
    void a_new_window_keeps_the_calibration()
    {
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        g_measure_mode = 0;
        g_devtest_setting.window_index = 1;
        calibrate();
        QVERIFY(g_cal_on);
        rvx_measure screen(nullptr);
        screen.show();
        QTRY_VERIFY(!screen.open_timer->isActive());
        modal_answers user(&screen);
        user.then([this](QDialog* d) {
            auto* blackman = d->findChild<QAbstractButton*>(QStringLiteral("rbWinFun3"));
            QVERIFY(blackman);
            blackman->click();
            press({0x58}); // "=": OK
        });
        screen.findChild<QPushButton*>(QStringLiteral("btnMeasureSet"))->click();
        QVERIFY(user.done());
        QCOMPARE(g_devtest_setting.window_index, 3);
        QVERIFY(g_cal_on);
        QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("lblCalibrationOnOff"))->text(), QStringLiteral("Cal.On"));

        press({0x3F}); // F6: one sweep
        QTRY_VERIFY_WITH_TIMEOUT(!screen.idle, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(screen.idle, 20000);
        QVERIFY(user.log.size() == 1); // no "Please Do Calibration"
        QVERIFY(g_trace_measured[0]);
        QVERIFY(screen.trace_curves[0]->isVisible());
    }
};

QTEST_MAIN(tst_measure_setup_road)
#include "tst_measure_setup_road.moc"
