// The power-meter recordings in the running program, with a meter played on a
// pseudo-terminal: a meter reading outside the plot is saved as read, and the longest
// recording the settings allow (1 s for 7200 s, 7201 samples) is imported and saved
// again whole; nothing recorded is nothing saved, and a file of no reading is said to
// hold none; a reading no meter measures is named as out of range; a meter is sent a
// CCDF threshold of its own type's range. The screen is touched where the program says it shows each key and row, and its dialogs answered
// with the panel's keys.
#include "running_program.h"

#include "../power_meter/meter_sim.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "settings_class.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>

using program_test::running_program;
namespace key = program_test::key;

namespace {

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray read_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A TPM Normal recording as the program saves it: the header with the band GSM900 and
// the given timing and CCDF threshold, then `rows`.
QByteArray tpm_file(const char* interval, const char* total, const char* ccdf_threshold, const QByteArray& rows)
{
    return QByteArray("File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,") + interval + "\nTotal Time(s):,"
           + total + "\nTime Span:,0.1us\nCCDF Threshold(dBm):," + ccdf_threshold
           + "\nDate Time:,12-22-2016 14:05\nAverage Power,Peak Power,Crest Factor,CCDF,\n" + rows;
}

// Default Settings of the meter settings dialog.
const QByteArray k_load_default_question("message Tip: Load Default Parameters? | "
                                         "Every power meter setting goes back to its default");

// The power-meter files of `dir` other than `except`, by name.
QStringList pm_files(const QString& dir, const QString& except = QString())
{
    QStringList names = QDir(dir + QStringLiteral("/PowerMeterData")).entryList(QDir::Files, QDir::Name);
    names.removeAll(except);
    return names;
}

} // namespace

class tst_shell_app_pm_files : public QObject {
    Q_OBJECT

    // Menu, then the power-meter screen, on to its readings once the meter answered.
    static bool open_power_meter(running_program& p)
    {
        return p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter")
               && p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0");
    }
    // A message box in front, answered with "=" (its OK).
    static bool ok_the_box(running_program& p)
    {
        return p.wait_for_screen("shown rvx_message_box") && p.box_takes_keys() && p.press({key::enter})
               && p.wait_for_screen("hidden rvx_message_box");
    }
    // F4 saves the data under the name the dialog proposes.
    static bool save_data(running_program& p)
    {
        return p.press({key::f4}) && p.wait_for_screen("shown rvx_save_import") && p.press({key::enter})
               && ok_the_box(p) && p.wait_for_screen("hidden rvx_save_import");
    }

    // The meter settings of a recording (its interval and total time in seconds, the
    // limit check, the CCDF threshold in dBm), stored in `dir` where the program reads
    // them.
    static bool store_meter_settings(const QString& dir, int interval, int total, bool limits,
                                     double ccdf_threshold = 17.0)
    {
        const QString here = QDir::currentPath();
        if (!QDir::setCurrent(dir))
            return false;
        QDir().mkpath(settings_file_path(QString()));
        load_default_tpm_para();
        g_pm_setting.plot_interval = interval;
        g_pm_setting.plot_total_seconds = total;
        g_pm_setting.lmt_en = limits ? 1 : 0;
        g_pm_setting.ccdf_threshold = ccdf_threshold;
        const bool stored = bool(save_tpm_dev_setting());
        return QDir::setCurrent(here) && stored;
    }
    // File, Import, and the first file listed taken with OK: the box of the import next.
    static bool import_first_listed(running_program& p)
    {
        // Touched both: a key could overtake the touch on its way.
        return p.touch_key("rvx_dlg_power_meter.btnFileMenu")
               && p.wait_for_screen("page rvx_dlg_power_meter.sWidPowerMeterRightMenu 1")
               && p.touch_key("rvx_dlg_power_meter.btnFileImportData") && p.wait_for_screen("shown rvx_save_import")
               && p.touch_row("rvx_save_import.strGridSaveImportFile", 0)
               && p.touch_key("rvx_save_import.btnSaveImportOK");
    }

    // A value of the stored power-meter settings of `dir` ("nPlotInterval").
    static QString stored_setting(const QString& dir, const char* key)
    {
        return settings_class::text(QDir(dir).filePath(g_data_dir + k_tpm_setting_file),
                                    QStringLiteral("Tpm-Dev-Setting/") + QLatin1String(key));
    }
    // The settings dialog opened from the screen, on its page `page` by the key `key`.
    static bool open_settings_page(running_program& p, const char* key, int page)
    {
        const QByteArray shown = "page rvx_dlg_power_meter_set.stackedWidget " + QByteArray::number(page);
        return p.touch_key("rvx_dlg_power_meter.btnSetting") && p.wait_for_screen("shown rvx_dlg_power_meter_set")
               && p.touch_key(key) && p.wait_for_screen(shown.constData());
    }
    // A number typed into the entry of the key `field` on the panel and taken with "=".
    static bool type_number(running_program& p, const char* field, std::initializer_list<uint8_t> keys)
    {
        return p.touch_key(field) && p.wait_for_screen("shown rvx_num_input") && p.press(keys)
               && p.press({key::enter}) && p.wait_for_screen("hidden rvx_num_input");
    }
    // Return on the screen: a recorded trend is asked about first ("Leave the power
    // meter and drop the recorded trend?"), which a touch on Ok answers. Whether a run
    // stopped early recorded a sample depends on the ticks it lasted.
    static bool leave_power_meter(running_program& p)
    {
        if (!p.touch_key("rvx_dlg_power_meter.btnHome"))
            return false;
        const QByteArray line = p.next_screen_line_where([](const QByteArray& l) {
            return l == "hidden rvx_dlg_power_meter" || l.startsWith("message Warning: Leave the power meter");
        });
        if (line == "hidden rvx_dlg_power_meter")
            return true;
        return !line.isEmpty() && p.box_takes_keys() && p.touch_key("rvx_message_box.btnOkA")
               && p.wait_for_screen("hidden rvx_dlg_power_meter");
    }
    // The question whose trace line is `message`, whose Ok drops something: it opens
    // with the frame on Cancel, and the panel answers it, "=" (Cancel) or, with `ok`,
    // "." (the frame to Ok) then "=".
    static bool answer_by_the_panel(running_program& p, const QByteArray& message, bool ok)
    {
        if (!p.wait_for_screen(message.constData()))
            return false;
        const QByteArray framed = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("focus rvx_message_box.");
        }, 20000);
        if (framed != "focus rvx_message_box.btnCancelA")
            return p.fail("the question opened with the frame not on Cancel: " + framed);
        if (!p.box_takes_keys())
            return false;
        if (ok && !(p.press({key::dot}) && p.wait_for_screen("focus rvx_message_box.btnOkA", 20000)))
            return false;
        return p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box");
    }
    // The next text the screen gives the reading label `label` ("lblFWD_DPM").
    static QByteArray next_reading(running_program& p, const QByteArray& label)
    {
        const QByteArray prefix = "reading rvx_dlg_power_meter." + label + ' ';
        return p.next_screen_line_where([&](const QByteArray& l) { return l.startsWith(prefix); }, 30000)
            .mid(prefix.size());
    }

    // The next window shown or hidden after the last wait.
    static QByteArray next_window_line(running_program& p)
    {
        QByteArray line;
        do
            line = p.next_screen_line();
        while (!line.isEmpty() && !line.startsWith("shown ") && !line.startsWith("hidden "));
        return line;
    }

    // Run until the meter is told to stream, then Stop: the CCDF threshold the run sent
    // the meter, in hundredths of a dBm as the meter reads it; INT_MIN when none was sent.
    // Over a trend on the screen, Run asks first, and Ok is touched.
    static int ccdf_threshold_a_run_sends(running_program& p, meter_sim& meter, bool over_a_trend = false)
    {
        const int before = meter.requests.size();
        if (!p.touch_key("rvx_dlg_power_meter.btnStart")
            || (over_a_trend
                && !(p.wait_for_screen_start("message Warning: Start a new run and drop the recorded trend?")
                     && p.box_takes_keys() && p.touch_key("rvx_message_box.btnOkA")
                     && p.wait_for_screen("hidden rvx_message_box")))
            || !QTest::qWaitFor([&] { return meter.commands(before).contains(QStringLiteral("70 01")); }, 20000))
            return INT_MIN;
        const int streaming_from = meter.requests.size();
        if (!p.touch_key("rvx_dlg_power_meter.btnStart")
            || !QTest::qWaitFor([&] { return meter.commands(streaming_from).contains(QStringLiteral("70 00")); }, 20000))
            return INT_MIN;
        int sent = INT_MIN;
        for (int i = before; i < streaming_from; ++i) {
            const QByteArray& r = meter.requests[i];
            if (uint8_t(r[4]) == 0xC3 && r.size() == 11)
                sent = qint16(quint16(uint8_t(r[7]) << 8 | uint8_t(r[8])));
        }
        return sent;
    }

private slots:
    // A CCDF threshold kept from another meter type is refitted to the range of the
    // meter that answers, as its limits are, and that meter is sent it: the settings of
    // a DPM (17..57 dBm), then a TPM (-40..20) named when the screen opens again, and the
    // other way round. The first meter is sent the threshold as stored; the refit is
    // said, with both values, in a box that waits for Ok.
    void a_meter_is_sent_a_ccdf_threshold_of_its_range_data()
    {
        QTest::addColumn<QByteArray>("first"); // the serial of the first meter
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("sent_first"); // hundredths of a dBm
        QTest::addColumn<int>("sent_second");
        QTest::addColumn<QByteArray>("told");
        const QByteArray tpm = "PM0131234A", dpm = "PM0111234B";
        QTest::newRow("a DPM's 57 dBm, then a TPM")
            << dpm << tpm << 57.0 << 5700 << 2000
            << QByteArray("message Warning: Settings changed to fit the TPM | CCDF threshold: 57 dBm is now 20 dBm "
                          "(the TPM takes -40 ... 20 dBm)");
        QTest::newRow("a TPM's -40 dBm, then a DPM")
            << tpm << dpm << -40.0 << -4000 << 1700
            << QByteArray("message Warning: Settings changed to fit the DPM | CCDF threshold: -40 dBm is now 17 dBm "
                          "(the DPM takes 17 ... 57 dBm)");
    }
    void a_meter_is_sent_a_ccdf_threshold_of_its_range()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(double, stored);
        QFETCH(int, sent_first);
        QFETCH(int, sent_second);
        QFETCH(QByteArray, told);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 360, false, stored));
        meter_sim meter;
        meter.serial = first;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QCOMPARE(ccdf_threshold_a_run_sends(p, meter), sent_first);
        QVERIFY2(leave_power_meter(p), p.why(3000).constData());

        meter.serial = second;
        QVERIFY2(p.wait_for_screen("focus rvx_main.btnMeasurePowerMeter", 10000), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_main.btnMeasurePowerMeter") && p.wait_for_screen("shown rvx_dlg_power_meter")
                && p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0"));
        QVERIFY2(p.answer_waiting(told), p.why(3000).constData());
        QCOMPARE(ccdf_threshold_a_run_sends(p, meter), sent_second);
        QVERIFY(p.end_by_sigterm());
    }

    // A TPM's file whose header holds a DPM's 57 dBm (saved while another type's
    // threshold was held): imported, its samples are shown, the threshold taken in place
    // of the file's is said, and the next run sends the TPM the nearest threshold it
    // takes, 20 dBm.
    void an_imported_ccdf_threshold_is_fitted_to_the_meter()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 360, false));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("PowerMeterData")));
        QVERIFY(write_bytes(work.path() + QStringLiteral("/PowerMeterData/dpm_threshold.csv"),
                            tpm_file("2", "360", "57", "-10,-5,5,1,\n")));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(import_first_listed(p));
        QVERIFY2(p.answer_starting("message Tip: File Operation Finished | "), p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        // The file's threshold is not the one in force: said until Ok.
        QVERIFY2(p.answer_waiting("message Warning: Settings changed to fit the TPM | CCDF threshold: 57 dBm is now "
                                  "20 dBm (the TPM takes -40 ... 20 dBm)"),
                 p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnFileBack")
                && p.wait_for_screen("page rvx_dlg_power_meter.sWidPowerMeterRightMenu 0"));
        QCOMPARE(ccdf_threshold_a_run_sends(p, meter, true), 2000);
        QVERIFY(p.end_by_sigterm());
    }

    // Measure Time, interval 2.7 typed on the panel: it is the 2 s it shows and Home
    // stores, so a total of 2 s is then taken without a box (while 2.7 was held, the
    // total's range began at 2.7 s and 2 was raised to it, yet stored as 2). What the
    // file holds is what the dialog shows after a restart ended by SIGTERM with the
    // dialog open.
    void interval_is_kept_as_shown_across_a_restart()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 10, 360, false));
        meter_sim meter;
        QVERIFY(meter.start());
        {
            running_program p;
            QVERIFY(p.start(work.path()));
            QVERIFY(open_power_meter(p));
            QVERIFY(open_settings_page(p, "rvx_dlg_power_meter_set.btnMeasureTime", 4));
            QVERIFY(type_number(p, "rvx_dlg_power_meter_set.edtTimeInterval", {key::digit(2), key::dot, key::digit(7)}));
            QVERIFY(type_number(p, "rvx_dlg_power_meter_set.edtTotalTime", {key::digit(2)}));
            QVERIFY(p.press({key::home}));
            QCOMPARE(next_window_line(p), QByteArray("hidden rvx_dlg_power_meter_set"));
            QCOMPARE(stored_setting(work.path(), "nPlotInterval"), QStringLiteral("2"));
            QCOMPARE(stored_setting(work.path(), "nPlotTotalSeconds"), QStringLiteral("2"));
            QVERIFY(p.end_by_sigterm());
        }
        // Started again, the dialog opens on what was stored and SIGTERM, which leaves it
        // as Home does, stores the same.
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(open_settings_page(p, "rvx_dlg_power_meter_set.btnMeasureTime", 4));
        QVERIFY(p.end_by_sigterm());
        QCOMPARE(stored_setting(work.path(), "nPlotInterval"), QStringLiteral("2"));
        QCOMPARE(stored_setting(work.path(), "nPlotTotalSeconds"), QStringLiteral("2"));
    }

    // A run recorded, then another band chosen in the settings: Return asks before the
    // trend is dropped, and the question opens with the frame on Cancel, which keeps it:
    // the panel's "=" out of habit, as its Escape, keeps the trend, which Save Data then
    // writes, and the band it was recorded in, in force and stored. Only Ok touched
    // drops the trend for the band chosen, and so do the panel's "." or "-" (the frame to
    // Ok), then "=".
    void a_settings_change_asks_before_the_trend_goes_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("panel Escape") << QByteArray("escape");
        QTest::newRow("panel =") << QByteArray("equals");
        QTest::newRow("Ok touched") << QByteArray("ok");
        QTest::newRow("panel . =") << QByteArray("ok .");
        QTest::newRow("panel - =") << QByteArray("ok -");
    }
    void a_settings_change_asks_before_the_trend_goes()
    {
        QFETCH(QByteArray, answer);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 4, false));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY(ok_the_box(p)); // "Finished."
        QVERIFY(open_settings_page(p, "rvx_dlg_power_meter_set.btnFrqSel", 1));
        // Touched both: a key could overtake the touch on its way.
        QVERIFY(p.touch_keys({"rvx_dlg_power_meter_set.rbFrq3", "rvx_dlg_power_meter_set.btnHome"}));
        QVERIFY2(p.wait_for_screen("message Warning: Drop the recorded trend for the new settings? | "
                                   "Cancel keeps it with its band, time span, CCDF and interval"),
                 p.why(3000).constData());
        const QByteArray framed = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("focus rvx_message_box.");
        }, 20000);
        QCOMPARE(framed, QByteArray("focus rvx_message_box.btnCancelA"));
        QVERIFY(p.box_takes_keys());
        if (answer == "ok") {
            QVERIFY(p.touch_key("rvx_message_box.btnOkA"));
        } else if (answer.startsWith("ok ")) {
            QVERIFY(p.press({answer.endsWith('.') ? key::dot : key::minus}));
            QVERIFY2(p.wait_for_screen("focus rvx_message_box.btnOkA", 20000), "the frame did not move to Ok");
            QVERIFY(p.press({key::enter}));
        } else {
            QVERIFY(p.press({answer == "equals" ? key::enter : key::home}));
        }
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter_set"));
        if (answer.startsWith("ok")) {
            QVERIFY(stored_setting(work.path(), "nFrqIdx") != QStringLiteral("0"));
            QVERIFY(p.end_by_sigterm());
            return;
        }
        QCOMPARE(stored_setting(work.path(), "nFrqIdx"), QStringLiteral("0"));
        QVERIFY(save_data(p));
        const QStringList saved = pm_files(work.path());
        QCOMPARE(saved.size(), 1);
        const QByteArray bytes = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QVERIFY2(bytes.count('\n') > 9, bytes.constData()); // the header and the rows recorded
        QVERIFY(p.end_by_sigterm());
    }

    // A run recorded to its end, then a key that would drop its trend: Return (the next
    // screen opens empty), Run (a new run starts its own) or an import of a whole file
    // (its rows take the trend's place). Each asks first, as a settings change does, and
    // the question opens with the frame on Cancel: "=" keeps the trend and the screen,
    // and Save Data then writes the three rows recorded; "." then "=" goes on.
    void a_recorded_trend_goes_only_when_asked_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<bool>("ok");
        const QByteArray leave = "message Warning: Leave the power meter and drop the recorded trend? | "
                                 "Cancel keeps it on the screen, where Save Data stores it";
        const QByteArray run = "message Warning: Start a new run and drop the recorded trend? | "
                               "Cancel keeps it on the screen, where Save Data stores it";
        const QByteArray import = "message Warning: Import the file in place of the recorded trend? | "
                                  "Cancel keeps the trend on the screen, where Save Data stores it";
        for (const bool ok : {false, true}) {
            const char* const answer = ok ? ", . =" : ", =";
            QTest::newRow(QByteArray("Return" + QByteArray(answer)).constData()) << QByteArray("btnHome") << leave << ok;
            QTest::newRow(QByteArray("Run" + QByteArray(answer)).constData()) << QByteArray("btnStart") << run << ok;
            QTest::newRow(QByteArray("Import" + QByteArray(answer)).constData())
                << QByteArray("btnFileImportData") << import << ok;
        }
    }
    void a_recorded_trend_goes_only_when_asked()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, question);
        QFETCH(bool, ok);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 4, false));
        // Five rows of -20 dBm: not the trend a run records here.
        const QString fixture = QStringLiteral("five_rows.csv");
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("PowerMeterData")));
        QVERIFY(write_bytes(work.path() + QStringLiteral("/PowerMeterData/") + fixture,
                            tpm_file("2", "10", "17", QByteArray("-20,-15,5,1,\n").repeated(5))));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY(ok_the_box(p)); // "Finished."
        const bool import = key == "btnFileImportData";
        if (import)
            QVERIFY(import_first_listed(p));
        else
            QVERIFY(p.touch_key("rvx_dlg_power_meter." + key));
        QVERIFY2(answer_by_the_panel(p, question, ok), p.why(3000).constData());
        int rows = 3; // the trend recorded
        if (ok && key == "btnHome") {
            QVERIFY2(p.wait_for_screen("hidden rvx_dlg_power_meter"), p.why(3000).constData());
            QVERIFY(p.end_by_sigterm());
            return;
        }
        if (ok && key == "btnStart") {
            QVERIFY2(ok_the_box(p), p.why(3000).constData()); // the new run's "Finished."
        } else if (ok) {
            QVERIFY2(p.answer_starting("message Tip: File Operation Finished | "), p.why(3000).constData());
            QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
            rows = 5;
        } else if (import) {
            // Kept: the dialog stays for another file, and Back leaves it.
            QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_save_import"));
        }
        QVERIFY(save_data(p));
        const QStringList saved = pm_files(work.path(), fixture);
        QCOMPARE(saved.size(), 1);
        const QByteArray bytes = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QCOMPARE(bytes.count('\n'), 9 + rows);
        QCOMPARE(bytes.contains("\n-20,-15,5,1,\n"), rows == 5);
        QVERIFY(!p.log.contains("rvx.screens: hidden rvx_dlg_power_meter\n"));
        QVERIFY(p.end_by_sigterm());
    }

    // A DPM run, stopped once it recorded a sample, then Default Settings (Ok) in the
    // settings dialog, whose band, time span, CCDF and interval leave the trend as it
    // is: nothing is asked, and the readings stay the trend's, its last sample, which
    // Save Data stores. Before, every reading turned to dashes until a Cancel path ran.
    void default_settings_that_keep_the_trend_keep_its_readings()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 360, false));
        meter_sim meter;
        meter.serial = "PM0111234B"; // fifth character '1': a DPM
        // Forward 30 dBm, reflected 10 dBm (a return loss of 20 dB), peak 35 dBm, CCDF 5 %.
        const qint16 dpm[6] = {3000, 1000, 3500, 0, 50, 0};
        std::copy(std::begin(dpm), std::end(dpm), meter.normal);
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        const int before = meter.requests.size();
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY2(p.wait_for_screen("recorded rvx_dlg_power_meter 1"), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart")); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(meter.commands(before).contains(QStringLiteral("70 00")), 20000);
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnSetting") && p.wait_for_screen("shown rvx_dlg_power_meter_set"));
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnLoadDefault"));
        QVERIFY2(answer_by_the_panel(p, k_load_default_question, true), p.why(3000).constData());
        const int after = p.log.size();
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter_set"));
        // The File keys come after the screen has shown what the dialog left.
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnFileMenu")
                && p.wait_for_screen("page rvx_dlg_power_meter.sWidPowerMeterRightMenu 1"));
        const QByteArray shown = p.log.mid(after);
        QVERIFY2(!shown.contains("message "), shown.constData());
        QVERIFY2(!shown.contains(":---\n"), shown.constData());
        QVERIFY(save_data(p));
        const QStringList saved = pm_files(work.path());
        QCOMPARE(saved.size(), 1);
        const QByteArray bytes = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QVERIFY2(bytes.contains("\n30,10,"), bytes.constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Stop shows the last sample the trend recorded, which a saved file and its import
    // show, not a frame the meter streamed after it: a TPM recording every 10 s whose
    // average power moves from -12.34 dBm to -8 dBm after the first sample. Before, the
    // -8 dBm streamed last stayed on show.
    void stop_shows_the_last_recorded_sample()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 10, 360, false));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        const int before = meter.requests.size();
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY2(p.wait_for_screen("recorded rvx_dlg_power_meter 1"), p.why(3000).constData());
        meter.normal[0] = -800;
        QVERIFY2(p.wait_for_screen("reading rvx_dlg_power_meter.lblFWD_TPM Average Power:-8.000 dBm"),
                 p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart")); // Stop
        QCOMPARE(next_reading(p, "lblFWD_TPM"), QByteArray("Average Power:-12.340 dBm"));
        QTRY_VERIFY_WITH_TIMEOUT(meter.commands(before).contains(QStringLiteral("70 00")), 20000);
        // Only the one sample was recorded, and the file holds it.
        QVERIFY2(!p.log.contains("recorded rvx_dlg_power_meter 2\n"), p.why(3000).constData());
        QVERIFY(save_data(p));
        const QStringList saved = pm_files(work.path());
        QCOMPARE(saved.size(), 1);
        const QByteArray bytes = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QVERIFY2(bytes.endsWith("\n") && bytes.split('\n').value(bytes.count('\n') - 1).startsWith("-12.34,"),
                 bytes.constData());
        QVERIFY(p.end_by_sigterm());
    }

    // A Burst trend imported, then Default Settings (Ok) and Return, whose question of
    // the trend names the file that holds it, answered Cancel: the screen keeps the trend
    // as it was shown, its Burst panel and plot, and Save Data stores its rows, not "No
    // reading recorded" over a Normal panel of dashes.
    void a_trend_kept_at_default_settings_stays_shown_and_is_saved()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 360, false));
        const QString fixture = QStringLiteral("burst.csv");
        const QByteArray rows = QByteArray("-21,-14,30,\n-20,-15,31,\n");
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("PowerMeterData")));
        QVERIFY(write_bytes(work.path() + QStringLiteral("/PowerMeterData/") + fixture,
                            "File Name:,TPM\nBand:,GSM900\nMode:,Burst\nInterval(s):,2\nTotal Time(s):,360\n"
                            "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\n"
                            "Burst Power,Peak Power,Duty Cycle,\n"
                                + rows));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(import_first_listed(p));
        QVERIFY(ok_the_box(p)); // "File Operation Finished"
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QCOMPARE(next_reading(p, "lblBURST_TPM"), QByteArray("Burst Power:-20.000 dBm"));

        // Back from the File keys to Setting.
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnFileBack")
                && p.wait_for_screen("page rvx_dlg_power_meter.sWidPowerMeterRightMenu 0"));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnSetting") && p.wait_for_screen("shown rvx_dlg_power_meter_set"));
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnLoadDefault"));
        QVERIFY2(answer_by_the_panel(p, k_load_default_question, true), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnHome"));
        QVERIFY2(answer_by_the_panel(p,
                                     "message Warning: Drop the recorded trend for the new settings? | It is stored "
                                     "in burst.csv (Local Storage); Cancel keeps it with its band, time span, CCDF "
                                     "and interval",
                                     false),
                 p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter_set"));
        const int kept = p.log.size();
        QVERIFY(save_data(p));
        const QByteArray after = p.log.mid(kept);
        QVERIFY2(!after.contains("page rvx_dlg_power_meter.stackedWidgetDevMode 0"), after.constData());
        QVERIFY2(!after.contains("lblBURST_TPM Burst Power:---"), after.constData());
        QVERIFY2(!after.contains("No reading recorded"), after.constData());
        const QStringList saved = pm_files(work.path(), fixture);
        QCOMPARE(saved.size(), 1);
        const QByteArray bytes = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QVERIFY2(bytes.contains("\nBand:,GSM900\nMode:,Burst\n"), bytes.constData());
        QVERIFY2(bytes.endsWith("Burst Power,Peak Power,Duty Cycle,\n" + rows), bytes.constData());
        QVERIFY(p.end_by_sigterm());
    }

    // A recorded run saved with Save Data, then a key that would drop its trend: each
    // question names the file that holds it. Cancel keeps it; the file is as saved.
    void a_saved_trend_is_asked_about_by_its_file_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("Return") << QByteArray("btnHome")
                                << QByteArray("message Warning: Leave the power meter and drop the recorded trend? | ")
                                << QByteArray("It is stored in %1 (Local Storage); Cancel keeps it on the screen");
        QTest::newRow("Run") << QByteArray("btnStart")
                             << QByteArray("message Warning: Start a new run and drop the recorded trend? | ")
                             << QByteArray("It is stored in %1 (Local Storage); Cancel keeps it on the screen");
        QTest::newRow("Import") << QByteArray("btnFileImportData")
                                << QByteArray("message Warning: Import the file in place of the recorded trend? | ")
                                << QByteArray("The trend is stored in %1 (Local Storage); Cancel keeps it on the screen");
    }
    void a_saved_trend_is_asked_about_by_its_file()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, question);
        QFETCH(QByteArray, stored);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 2, 4, false));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY(ok_the_box(p)); // "Finished."
        QVERIFY(save_data(p));
        const QStringList saved = pm_files(work.path());
        QCOMPARE(saved.size(), 1);
        const QString path = work.path() + QStringLiteral("/PowerMeterData/") + saved[0];
        const QByteArray bytes = read_bytes(path);
        if (key == "btnFileImportData")
            QVERIFY(import_first_listed(p));
        else
            QVERIFY(p.touch_key("rvx_dlg_power_meter." + key));
        const QByteArray asked = question + QString::fromLatin1(stored).arg(saved[0]).toUtf8();
        QVERIFY2(answer_by_the_panel(p, asked, false), p.why(3000).constData());
        if (key == "btnFileImportData")
            QVERIFY(p.press({key::home}) && p.wait_for_screen("hidden rvx_save_import"));
        QCOMPARE(read_bytes(path), bytes);
        QVERIFY(p.end_by_sigterm());
    }

    // Load Default of the meter settings, by the panel alone: "=" as the question opens
    // keeps the interval stored, "." then "=" puts the default back.
    void load_default_by_the_panel_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("=") << false;
        QTest::newRow(". =") << true;
    }
    void load_default_by_the_panel()
    {
        QFETCH(bool, ok);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 7, 360, false));
        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnSetting") && p.wait_for_screen("shown rvx_dlg_power_meter_set"));
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnLoadDefault"));
        QVERIFY2(answer_by_the_panel(p, k_load_default_question, ok), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_dlg_power_meter_set.btnHome"));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter_set"));
        QVERIFY(p.end_by_sigterm());
        if (ok)
            QVERIFY(stored_setting(work.path(), "nPlotInterval") != QStringLiteral("7"));
        else
            QCOMPARE(stored_setting(work.path(), "nPlotInterval"), QStringLiteral("7"));
    }

    void recordings_are_saved_as_read_and_whole()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // A run of two 2 s samples and its end.
        QVERIFY(store_meter_settings(work.path(), 2, 4, true));
        // The longest recording, named to be listed first.
        QByteArray longest = "File Name:,TPM\nBand:,GSM900\nMode:,Normal\nInterval(s):,1\nTotal Time(s):,7200\n"
                             "Time Span:,0.1us\nCCDF Threshold(dBm):,17\nDate Time:,12-22-2016 14:05\n"
                             "Average Power,Peak Power,Crest Factor,CCDF,\n";
        for (int k = 0; k < 7201; ++k)
            longest += QByteArray::number(-30 + k % 20) + ",-10,20,1,\n";
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("PowerMeterData")));
        const QString fixture = QStringLiteral("A_longest_recording.csv");
        QVERIFY(write_bytes(work.path() + QStringLiteral("/PowerMeterData/") + fixture, longest));

        meter_sim meter;
        meter.normal[0] = -5500; // average -55 dBm, below the plot's -40
        meter.normal[2] = 3000;  // peak 30 dBm, above its 25
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));

        // Recorded to its end ("Finished."), then saved with F4.
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY(ok_the_box(p));
        QVERIFY(save_data(p));
        QStringList saved = pm_files(work.path(), fixture);
        QCOMPARE(saved.size(), 1);
        const QString first = work.path() + QStringLiteral("/PowerMeterData/") + saved[0];
        const QList<QByteArray> lines = read_bytes(first).split('\n');
        QCOMPARE(lines.size(), 9 + 3 + 1); // three samples and the end after the last line feed
        for (int k = 9; k < 12; ++k)
            QVERIFY2(lines[k].startsWith("-55,30,85,"), lines[k].constData());
        QVERIFY(QFile::remove(first)); // the next save's proposed name may be the same

        // The longest recording imported (listed first) in place of the trend, and saved
        // again.
        QVERIFY(import_first_listed(p));
        QVERIFY2(answer_by_the_panel(p,
                                     "message Warning: Import the file in place of the recorded trend? | "
                                     "Cancel keeps the trend on the screen, where Save Data stores it",
                                     true),
                 p.why(3000).constData());
        QVERIFY(ok_the_box(p)); // "File Operation Finished"
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(save_data(p));
        saved = pm_files(work.path(), fixture);
        QCOMPARE(saved.size(), 1);
        const QByteArray again = read_bytes(work.path() + QStringLiteral("/PowerMeterData/") + saved[0]);
        QCOMPARE(again.count('\n'), 9 + 7201);
        QVERIFY(again.contains("\nInterval(s):,1\nTotal Time(s):,7200\n"));
        QCOMPARE(again.mid(again.indexOf("Average Power")), longest.mid(longest.indexOf("Average Power")));
        QVERIFY(p.end_by_sigterm());
    }

    // Run and Stop before the first sample: Save Data (F4) says that no reading was
    // recorded and writes no file, rather than a header alone and "File Operation
    // Finished". A file saved so (a whole header, not one row) is not refused as another
    // meter's: the import says it holds no reading.
    void nothing_recorded_nothing_saved()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(store_meter_settings(work.path(), 60, 3600, false)); // the first sample a minute after Run
        const QString folder = work.path() + QStringLiteral("/PowerMeterData/");
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("PowerMeterData")));
        const QString fixture = QStringLiteral("header_only.csv");
        QVERIFY(write_bytes(folder + fixture, tpm_file("2", "360", "17", QByteArray())));

        meter_sim meter;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        const int before = meter.requests.size();
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart")); // Run
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart")); // Stop
        QTRY_VERIFY_WITH_TIMEOUT(meter.commands(before).contains(QStringLiteral("70 00")), 20000);

        QVERIFY(p.press({key::f4}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        QVERIFY(p.press({key::enter}));
        QVERIFY2(p.answer("message Error: No reading recorded | Try again once Run has recorded a reading"),
                 p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QCOMPARE(pm_files(work.path()), QStringList{fixture});

        QVERIFY(import_first_listed(p));
        QVERIFY2(p.answer("message Error: The file holds no reading | "), p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.end_by_sigterm());
    }

    // A meter whose peak reads 327.67 dBm, which no meter measures: the run records no
    // row a file could not hold, and ends with a box that names the peak and the crest
    // factor derived from it, not "the readings" as a whole, and says that the run
    // stopped with no sample recorded.
    void an_impossible_reading_is_named()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        meter_sim meter;
        meter.normal[2] = 32767;
        QVERIFY(meter.start());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_power_meter(p));
        QVERIFY(p.touch_key("rvx_dlg_power_meter.btnStart"));
        QVERIFY2(p.answer("message Error: The power meter's readings are out of range: Peak Power, Crest Factor | "
                          "The run stopped; no sample had been recorded"),
                 p.why(3000).constData());
        QVERIFY(p.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_pm_files)
#include "tst_shell_app_pm_files.moc"
