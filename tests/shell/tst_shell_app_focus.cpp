// The keyboard focus in the running program as the panel's keys and touches leave it:
// whatever closed a screen, the main menu's key that "=" presses has the keyboard focus
// again, and so shows its frame. The screen trace's "focus" lines name each widget that
// takes the focus; a window left inactive gives its keys none, though the panel's keys
// still reach them. A keyboard's Tab, typed on the panel, walks a screen's keys in the
// order they stand.
#include "running_program.h"

#include "../power_meter/meter_sim.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

class tst_shell_app_focus : public QObject {
    Q_OBJECT

private slots:
    // No meter on the line: "open power meter error!", then back on the menu, where the
    // power-meter key that opened the screen takes the focus again.
    void menu_focus_is_seen_after_the_power_meter_error_data()
    {
        QTest::addColumn<bool>("by_touch");
        QTest::newRow("Ok touched") << true;
        QTest::newRow("Ok by =") << false;
    }
    void menu_focus_is_seen_after_the_power_meter_error()
    {
        QFETCH(bool, by_touch);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        p.extra_environment.insert(QStringLiteral("RVX_PORT_POWERMETER"), work.filePath(QStringLiteral("no-meter")));
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
        QVERIFY2(p.wait_for_screen("message Error: open power meter error! | "), p.log.constData());
        QVERIFY(by_touch ? p.touch_key("rvx_message_box.btnOkB") : p.press({key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter"));
        QVERIFY2(p.wait_for_screen("focus rvx_main.btnMeasurePowerMeter", 10000), p.log.constData());
    }

    // A meter that answers: the screen's start-up page has no key, and once the readings
    // show, their first key ("Parameter") has the focus, where the first Tab would put it.
    void power_meter_readings_show_their_focus()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        meter_sim meter; // names itself in RVX_PORT_POWERMETER, which the program inherits
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
        QVERIFY(p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0"));
        QVERIFY2(p.wait_for_screen("focus rvx_dlg_power_meter.btnSetting", 10000), p.log.constData());
    }

    // Debug mode: Device Information's "Gain Calibration" opens the factory screen, whose
    // keyboard Tab goes down its side menu key by key as they stand, the front-end keys
    // and both captures included, and then to "Return".
    void tab_goes_down_the_factory_gain_screen_s_keys()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QFile marker(work.filePath(QStringLiteral("DebugModeSetLv1.ini")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        running_program p;
        QVERIFY(p.start(work.path(), QString(), "[ZKT470 running under Windows]"));
        QVERIFY2(p.wait_for_screen("shown rvx_factorymode"), p.log.constData());
        QVERIFY(p.touch_key("rvx_factorymode.btnHome"));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainHelp") && p.wait_for_screen("shown rvx_dlg_about"));
        QVERIFY(p.touch_key("rvx_dlg_about.btnDeviceStatusInfo") && p.wait_for_screen("page rvx_dlg_about.stackedWidget 1"));
        QVERIFY(p.touch_key("rvx_dlg_about.btnGainCalibration"));
        QVERIFY2(p.wait_for_screen("shown rvx_gain_calibration"), p.log.constData());

        const QStringList keys = {"btnSideBarSwitch",      "btnMeasureDisplay",   "btnMeasureSingleRun",
                                  "btnMeasureCalibration", "btnMeasureSet",       "btnMeasureScanSpeed",
                                  "btnMeasureAutoRun",     "btnMeasureDtoM",      "btnMeasureGetADC",
                                  "btnMeasureHome"};
        // The keys that took the focus, Tab after Tab, from ">" on.
        QStringList reached;
        for (int tabs = 0; tabs < 2 * keys.size() && reached.size() < keys.size(); ++tabs) {
            QVERIFY(p.type_key(program_test::keysym::tab));
            QByteArray line;
            do
                line = p.next_screen_line(10000);
            while (!line.isEmpty() && !line.startsWith("focus "));
            QVERIFY2(line.startsWith("focus rvx_gain_calibration."), p.log.right(3000).constData());
            const QString name = QString::fromLatin1(line.mid(line.indexOf('.') + 1));
            if (!reached.isEmpty() || name == keys.first())
                reached << name;
        }
        QCOMPARE(reached, keys);
    }
};

QTEST_MAIN(tst_shell_app_focus)
#include "tst_shell_app_focus.moc"
