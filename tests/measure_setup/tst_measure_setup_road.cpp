// The whole road a user takes to a new sweep: on the measurement screen, Parameter
// (touch), the start frequency typed on the front-panel keypad (frames over a
// pseudo-terminal to the keypad worker), the stop frequency typed on the PC keyboard,
// OK from the panel, a new calibration, and a sweep (panel F6) over the new range.
#include "measure/rvx_measure.h"

#include "widgets/modal_answers.h"

#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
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

    // Parameter, DTF Parameter, Cable Cal (touch), the length on the panel, the
    // calibration's OK on the panel: the DTF dialog shows the measured velocity and
    // loss, and only its OK puts them in force; its Back leaves the cable as it was, in
    // the sweeps, in memory and in the file, and a later OK with nothing touched too.
    void a_cable_calibration_counts_only_with_ok_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Back") << false;
        QTest::newRow("Ok") << true;
    }
    void a_cable_calibration_counts_only_with_ok()
    {
        QFETCH(bool, ok);
        load_default_system_para();
        QDir().mkpath(g_data_dir);
        g_measure_mode = 0;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 13.0;
        g_cable_setting.cable_vf = 1.0;
        g_cable_setting.cable_rl = 0.0;
        QVERIFY(save_system_setting_all());
        calibrate();
        rvx_measure screen(nullptr);
        screen.show();
        QTRY_VERIFY(!screen.open_timer->isActive());
        modal_answers user(&screen);
        user.guard();
        user.then_click("btnCableLengthCal");
        user.then_click("edtmeasureCableCal");
        user.then([this](QDialog*) { press({0x1F, 0x37, 0x21, 0x58}); }); // "2.4" "="
        user.then([this](QDialog* d) {
            QCOMPARE(d->findChild<QPushButton*>(QStringLiteral("edtmeasureCableCal"))->text(), QStringLiteral("2.4"));
            press({0x58}); // "=": calibrate
        });
        double shown_vf = 0.0;
        double shown_rl = -1.0;
        user.then([&](QDialog* d) {
            QCOMPARE(QString::fromLatin1(d->metaObject()->className()), QStringLiteral("rvx_measure_distance_set"));
            shown_vf = d->findChild<QPushButton*>(QStringLiteral("edtmeasureSetPropagation"))->text().toDouble();
            // The loss field shows its number and unit ("0.118 dB/m").
            shown_rl = d->findChild<QPushButton*>(QStringLiteral("edtmeasureSetCableRL"))
                           ->text()
                           .section(QLatin1Char(' '), 0, 0)
                           .toDouble();
            // Nothing in force yet while the dialog is open.
            QCOMPARE(g_cable_setting.cable_vf, 1.0);
            QCOMPARE(g_work_velocity, 1.0);
            press({uint8_t(ok ? 0x58 : 0x4A)}); // "=" OK, or Escape: Back
        });
        screen.findChild<QPushButton*>(QStringLiteral("btnMeasureSet"))->click();
        QVERIFY(user.done());
        QVERIFY(!user.timed_out);
        QCOMPARE(shown_vf, 0.8);
        QVERIFY(shown_rl > 0.0 && shown_rl <= 5.0);

        if (!ok) {
            // A later OK with nothing touched keeps the cable too.
            user.then_ok();
            screen.findChild<QPushButton*>(QStringLiteral("btnMeasureSet"))->click();
            QVERIFY(user.done());
        }
        const double vf = ok ? 0.8 : 1.0;
        const double rl = ok ? shown_rl : 0.0;
        QCOMPARE(g_cable_setting.cable_vf, vf);
        QCOMPARE(g_cable_setting.cable_rl, rl);
        QCOMPARE(g_work_velocity, vf);
        g_cable_setting.cable_vf = g_cable_setting.cable_rl = -1.0;
        QVERIFY(load_cable_setting());
        QCOMPARE(g_cable_setting.cable_vf, vf);
        QCOMPARE(g_cable_setting.cable_rl, rl);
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
