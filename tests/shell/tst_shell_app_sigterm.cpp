// SIGTERM, as the device's shutdown sends it, while a screen is open in the running
// program: the screen first does what its Return does (stores what the user set, tells
// the power meter to stop), then the program ends; started again, it works with what
// was stored. The screens are opened by touching their keys where the program shows
// them, and left by the panel's keys.
#include "running_program.h"
#include "settings_class.h"

#include "power_meter/meter_sim.h"

#include "app/settings/settings_names.h"
#include "app/state/state_globals.h"

#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// A key of one of the program's settings files in `dir`, as text; empty when missing.
QString stored(const QString& dir, const QString& file, const QString& group, const QString& name)
{
    return settings_class::text(QDir(dir).filePath(g_data_dir + file), group + QLatin1Char('/') + name);
}

QString stored_system(const QString& dir, const char* name)
{
    return stored(dir, k_system_setting_file, QStringLiteral("System-Setting"), QLatin1String(name));
}

QString stored_smooth(const QString& dir)
{
    return stored(dir, k_devtest_setting_file, QStringLiteral("DevTest-Setting"), QStringLiteral("MeasureSmoothEnable"));
}

} // namespace

class tst_shell_app_sigterm : public QObject {
    Q_OBJECT

    // The power meter screen turns to its readings once the meter answered.
    static bool wait_for_meter(running_program& p)
    {
        return p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0");
    }

private slots:
    // DTF return loss with Smooth turned on, ended by SIGTERM with the measurement screen
    // in front or with its parameter dialog open over it (which drops its changes, as on
    // Back): Smooth is stored as Return stores it. Started again, the screen opens with
    // Smooth on: the key turns it off, and Return stores that.
    void measurement_screen_stores_smooth_on_sigterm_data()
    {
        QTest::addColumn<bool>("parameters_open");
        QTest::newRow("measurement screen in front") << false;
        QTest::newRow("parameter dialog over it") << true;
    }
    void measurement_screen_stores_smooth_on_sigterm()
    {
        QFETCH(bool, parameters_open);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // Smooth toggled; the parameter dialog then shows that the touches were taken.
        const auto toggle_smooth = [](running_program& p) {
            return p.touch_keys({"rvx_measure.btnMeasureDigitalFilter", "rvx_measure.btnMeasureFilterSmooth",
                                  "rvx_measure.btnMeasureFilterBack", "rvx_measure.btnMeasureSet"})
                   && p.wait_for_screen("shown rvx_measure_distance_set");
        };

        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
            QCOMPARE(stored_smooth(work.path()), QStringLiteral("0"));
            QVERIFY(toggle_smooth(p));
            if (!parameters_open) {
                QVERIFY(p.press({key::home})); // Back
                QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
            }
            QCOMPARE(stored_smooth(work.path()), QStringLiteral("0")); // nothing stored so far
            QVERIFY(p.end_by_sigterm());
            QVERIFY2(p.log.contains("SIGTERM: leaving rvx_measure"), p.log.constData());
        }
        QCOMPARE(stored_smooth(work.path()), QStringLiteral("1"));

        // Started again: Smooth is on, so the key turns it off; Return stores that.
        running_program again;
        QVERIFY(again.start(work.path()));
        QVERIFY(again.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
        QVERIFY(toggle_smooth(again));
        QVERIFY(again.press({key::home})); // Back
        QVERIFY(again.wait_for_screen("hidden rvx_measure_distance_set"));
        QVERIFY(again.press({key::home})); // Return
        QVERIFY(again.wait_for_screen("hidden rvx_measure"));
        QCOMPARE(stored_smooth(work.path()), QStringLiteral("0"));
        QVERIFY(again.end_by_sigterm());
    }

    // The colour scheme and the language chosen on the settings screen, ended by SIGTERM
    // there: both are stored as Return stores them. Started again, the program runs with
    // them: F2 steps on from the stored scheme, and the language is kept.
    void system_settings_store_language_and_scheme_on_sigterm()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainSystemSet"}, "rvx_dlg_sysset"));
        QCOMPARE(stored_system(work.path(), "DisplayModeIndex"), QStringLiteral("0"));
        QCOMPARE(stored_system(work.path(), "LanguageIndex"), QStringLiteral("1"));
        QVERIFY(p.touch_keys({"rvx_dlg_sysset.btnDisplayModeSel", "rvx_dlg_sysset.rbDisplayMode2",
                               "rvx_dlg_sysset.btnLanguageSel", "rvx_dlg_sysset.rbLanguageSpa"}));
        // The file manager, opened and closed, shows that the touches were taken.
        QVERIFY(p.touch_key("rvx_dlg_sysset.btnFileManager"));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_file_manager"));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_file_manager"));
        QCOMPARE(stored_system(work.path(), "LanguageIndex"), QStringLiteral("1")); // nothing stored so far
        QVERIFY(p.end_by_sigterm());
        QVERIFY2(p.log.contains("SIGTERM: leaving rvx_dlg_sysset"), p.log.constData());
        QCOMPARE(stored_system(work.path(), "DisplayModeIndex"), QStringLiteral("2"));
        QCOMPARE(stored_system(work.path(), "LanguageIndex"), QStringLiteral("2"));

        running_program again;
        QVERIFY(again.start(work.path()));
        QVERIFY(again.wait_for_screen("page rvx_main.stackedWidget 2"));
        QVERIFY(again.press({key::f2}));
        QTRY_COMPARE_WITH_TIMEOUT(stored_system(work.path(), "DisplayModeIndex"), QStringLiteral("3"), 10000);
        QCOMPARE(stored_system(work.path(), "LanguageIndex"), QStringLiteral("2"));
        QVERIFY(again.end_by_sigterm());
    }

    // The power meter recording (streaming), ended by SIGTERM: the meter is told to stop
    // streaming before the program ends. Started again, the screen finds the meter again.
    void power_meter_is_told_to_stop_on_sigterm()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        meter_sim meter;
        QVERIFY(meter.start());
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
            QVERIFY(wait_for_meter(p));
            QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
            QTRY_VERIFY_WITH_TIMEOUT(meter.streaming, 20000);
            const int from = meter.requests.size();
            QVERIFY(p.end_by_sigterm());
            QVERIFY2(p.log.contains("SIGTERM: leaving rvx_dlg_power_meter"), p.log.constData());
            // What the program wrote before it ended is read now.
            QTRY_VERIFY_WITH_TIMEOUT(meter.commands(from).contains(QStringLiteral("70 00")), 5000);
            QVERIFY(!meter.streaming);
        }

        running_program again;
        QVERIFY(again.start(work.path()));
        QVERIFY(again.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
        QVERIFY(wait_for_meter(again));
        QVERIFY(again.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_sigterm)
#include "tst_shell_app_sigterm.moc"
