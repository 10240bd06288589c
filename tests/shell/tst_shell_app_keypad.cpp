// The running program driven by the front-panel keypad over a pseudo-terminal pair:
// F2 steps and stores the display mode, F1 opens the backlight pop-up whose keys store
// the backlight level, a key pressed right after the pop-up closes reaches the menu,
// the last key of a long burst is not lost, the keys work again after the keypad's
// cable was pulled and put back, a keypad plugged in after start is taken, a list row chosen by a keyboard's keys is taken by the
// panel's "=", a key pressed as a report opens does not close it, and "=" presses the
// key of a question that the focus frame marks.
#include "running_program.h"
#include "settings_class.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

QString setting_value(const QString& dir, const char* file, const QString& key)
{
    const QString path = QDir(dir).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(file));
    if (!QFileInfo::exists(path))
        return QString();
    return settings_class::text(path, key);
}

QString system_setting_value(const QString& dir, const QString& key)
{
    return setting_value(dir, "SystemSetting.ini", QStringLiteral("/System-Setting/") + key);
}

} // namespace

class tst_shell_app_keypad : public QObject {
    Q_OBJECT
private slots:
    void panel_keys_reach_the_running_program();
    void a_burst_of_keys_loses_none();
    void keys_work_again_after_the_cable_is_put_back();
    void a_keypad_plugged_in_after_start_is_taken();
    void a_cable_chosen_by_the_keys_is_the_cable_in_force();
    void a_key_pressed_as_a_report_opens_does_not_close_it();
    void a_question_takes_the_key_its_frame_marks_data();
    void a_question_takes_the_key_its_frame_marks();
    void a_value_typed_then_equals_twice_accepts_the_dialog_data();
    void a_value_typed_then_equals_twice_accepts_the_dialog();
};

namespace {
// How the focus frame comes to stand on a box's Cancel key before the panel's "=".
enum class frame_on { as_opened, other_by_tab, other_by_touch_slid_off };

// The box in front has opened with its frame on the key `opened`; once it takes keys (a
// question drops the keys of its first moment, a Tab too), the frame is put where
// `frame` says: left there, or moved to the key `other`.
bool put_frame(running_program& p, frame_on frame, const QByteArray& opened, const QByteArray& other)
{
    if (!p.box_takes_keys())
        return false;
    const QByteArray opened_line = "focus " + opened;
    switch (frame) {
    case frame_on::as_opened:
        return p.wait_for_screen(opened_line.constData(), 10000);
    case frame_on::other_by_tab:
        return p.tab_to(other);
    case frame_on::other_by_touch_slid_off:
        return p.wait_for_screen(opened_line.constData(), 10000) && p.touch_and_slide_off(other.constData())
            && p.wait_for_screen(("focus " + other).constData(), 10000);
    }
    return false;
}
} // namespace

void tst_shell_app_keypad::panel_keys_reach_the_running_program()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));

    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    // F1 opens the backlight pop-up, which holds the keypad for the next key even
    // before it is drawn: F1 inside it is one level up, stored.
    QVERIFY(p.press({key::f1, key::f1}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("BackLightIndex")),
                              QStringLiteral("2"), 5000);
    // Home closes the pop-up, and F2 pressed right after it reaches the main dialog.
    QVERIFY(p.press({key::home, key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("2"));

    // Done: the device's shutdown signal ends the program cleanly.
    QVERIFY(p.end_by_sigterm());
}

// Twenty times F1 (the backlight pop-up) and Home (closing it), then F2, all in one
// write: the keys that wait while the pop-ups come and go are handed on in order, and
// the last one, the one pressed last, changes the scheme.
void tst_shell_app_keypad::a_burst_of_keys_loses_none()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")), QStringLiteral("0"));
    QByteArray burst;
    for (int i = 0; i < 20; ++i)
        burst += program_test::key_frame(key::f1) + program_test::key_frame(key::home);
    burst += program_test::key_frame(key::f2);
    QVERIFY(p.write_keys(burst));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 20000);
    QCOMPARE(system_setting_value(work.path(), QStringLiteral("BackLightIndex")), QStringLiteral("1"));
    QVERIFY2(!p.log.contains("dropped"), p.log.constData());
    QVERIFY(p.end_by_sigterm());
}

// The cable pulled: the program closes the dead line and tries it again by name now and
// then, using next to no processor time meanwhile (a worker polling the dead line would
// take a whole core); put back under the same name, the keypad's keys work again.
void tst_shell_app_keypad::keys_work_again_after_the_cable_is_put_back()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    // The serial ports' reports, each failed reopening included.
    p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                               QStringLiteral("rvx.screens.info=true;rvx.startup.info=true;rvx.serial=true"));
    QVERIFY(p.start(work.path()));
    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 5000);

    const QString pulled = p.keypad_device();
    p.unplug_keypad();
    QVERIFY2(p.wait_for_log(" lost ", 10000), p.log.constData());
    const qint64 pid = p.app.processId();
    QTRY_VERIFY_WITH_TIMEOUT(!program_test::process_has_open(pid, pulled), 5000);
    // Three reopenings that find nothing, a second apart: at least two seconds in which
    // a polling worker would burn as much processor time.
    const qint64 cpu_before = program_test::process_cpu_ms(pid);
    QVERIFY(cpu_before >= 0);
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY2(p.wait_for_log(" not back\n", 10000), p.log.constData());
    const qint64 cpu_used = program_test::process_cpu_ms(pid) - cpu_before;
    QVERIFY2(cpu_used < 1000, qPrintable(QStringLiteral("%1 ms of processor time while the keypad was away").arg(cpu_used)));

    QVERIFY(p.replug_keypad());
    QVERIFY2(p.wait_for_log(" reopened\n", 10000), p.log.constData());
    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("2"), 5000);
    QVERIFY(p.end_by_sigterm());
}

// No keypad at start: the program tries its port by name now and then, as calmly as a
// lost one (next to no processor time, one quiet line a try), and takes the keypad's
// keys once its cable is plugged in.
void tst_shell_app_keypad::a_keypad_plugged_in_after_start_is_taken()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    p.keypad_plugged_at_start = false;
    p.extra_environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                               QStringLiteral("rvx.screens.info=true;rvx.startup.info=true;rvx.serial=true"));
    QVERIFY(p.start(work.path()));
    QVERIFY2(p.wait_for_log(" not there; trying every ", 10000), "no try of the missing keypad port began");
    const qint64 pid = p.app.processId();
    const qint64 cpu_before = program_test::process_cpu_ms(pid);
    QVERIFY(cpu_before >= 0);
    for (int attempt = 0; attempt < 3; ++attempt)
        QVERIFY2(p.wait_for_log(" not back\n", 10000), "a try of the missing keypad port did not come");
    const qint64 cpu_used = program_test::process_cpu_ms(pid) - cpu_before;
    QVERIFY2(cpu_used < 1000, qPrintable(QStringLiteral("%1 ms of processor time while no keypad was there").arg(cpu_used)));

    QVERIFY2(p.replug_keypad(), "the program did not open the keypad plugged in");
    QVERIFY2(p.wait_for_log(" reopened\n", 10000), "the keypad port was not told open");
    QVERIFY(p.press({key::f2}));
    QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                              QStringLiteral("1"), 10000);
    QVERIFY(p.end_by_sigterm());
}

// DTF Parameter, Cable Type: in the cable list a keyboard's Tab to the list, Down three
// times to "[FSJ4-50B]", then the panel's "=" for the list's OK (the frame on the list)
// and, the frame having moved to its OK, for the DTF dialog's: the cable picked is the one
// in force, velocity and all.
void tst_shell_app_keypad::a_cable_chosen_by_the_keys_is_the_cable_in_force()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
    QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
    QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetCableType"));
    QVERIFY(p.wait_for_screen("shown rvx_measure_cable_style"));
    QVERIFY2(p.tab_to("rvx_measure_cable_style.strGridMeasureCable"), p.why(3000).constData());
    for (int i = 0; i < 3; ++i)
        QVERIFY(p.type_key(program_test::keysym::down));
    // Tab on round the dialog and back to the list, whose focus lines say the arrows were
    // taken before the panel's key; the frame on the list, "=" is the list's OK.
    QVERIFY(p.type_key(program_test::keysym::tab));
    QVERIFY2(p.tab_to("rvx_measure_cable_style.strGridMeasureCable"), p.why(3000).constData());
    QVERIFY(p.press({key::enter}));
    QVERIFY(p.wait_for_screen("hidden rvx_measure_cable_style"));
    // The cable taken, the frame has moved from "Cable Type" to OK: "=" accepts.
    QVERIFY2(p.wait_for_screen("focus rvx_measure_distance_set.btnMeasureSetOK", 10000), p.why(3000).constData());
    QVERIFY(p.press({key::enter}));
    QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
    const QString cable_name = QStringLiteral("/Cable-Setting/CableName");
    const QString picked = QStringLiteral("[FSJ4-50B]");
    QTRY_COMPARE_WITH_TIMEOUT(setting_value(work.path(), "CableSetting.ini", cable_name), picked, 5000);
    const QString velocity = setting_value(work.path(), "CableSetting.ini", QStringLiteral("/Cable-Setting/CableVf"));
    QCOMPARE(velocity.toDouble(), 0.81);
    QVERIFY(p.end_by_sigterm());
}

// Delete with no file ticked, and the panel's "=" twice in one write: the first says
// "No file selected" in a box, which drops the second, read before it showed, as it
// drops every key of its first moment: a bounce closes no report. The delete dialog
// beneath takes no second "=" either. The next "=", once the box takes keys, closes it,
// and the dialog stays open until Home.
void tst_shell_app_keypad::a_key_pressed_as_a_report_opens_does_not_close_it()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"));
    QVERIFY(p.touch_key("rvx_measure.btnMeasureFile"));
    QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 7"));
    QVERIFY(p.touch_key("rvx_measure.btnMeasureFileDel") && p.wait_for_screen("shown rvx_save_import"));
    QVERIFY(p.press({key::enter, key::enter}));
    const QByteArray message("message Warning: No file selected | ");
    QVERIFY2(p.wait_for_screen(message.constData()), p.why(3000).constData());
    QVERIFY2(p.wait_for_screen("keys rvx_message_box"), p.why(3000).constData());
    // This "=" comes after the second of the burst: had that closed the box, this one
    // would press the dialog's OK and show the box again.
    QVERIFY(p.press({key::enter}));
    QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(3000).constData());
    QVERIFY(p.press({key::home}));
    QVERIFY2(p.wait_for_screen("hidden rvx_save_import"), p.why(3000).constData());
    QCOMPARE(p.log.count(message), 1);
    QCOMPARE(p.log.count("hidden rvx_save_import"), 1);
    // Closed by Home, after the box: not by a second "=" while the box was being built.
    QVERIFY(p.log.indexOf("hidden rvx_save_import") > p.log.indexOf("hidden rvx_message_box", p.log.indexOf(message)));
    QVERIFY(p.end_by_sigterm());
}

// Two questions whose OK cannot be undone, both opening with the frame on Cancel. Main
// menu, Power Off: "power off the device ?": "=" at once keeps the instrument on, and the
// F2 pressed with it reaches the menu; with the frame moved to OK (a keyboard's Tab, or
// a touch slid off the key) "=" powers off. File, Delete, one file ticked, OK: "Confirm
// Delete ?", whose OK drops a stored file: "=" at once keeps MeasureData/ with both
// files, and the Home pressed with it closes the delete dialog; with the frame moved to
// OK, "=" deletes the file.
void tst_shell_app_keypad::a_question_takes_the_key_its_frame_marks_data()
{
    QTest::addColumn<bool>("power_off");
    QTest::addColumn<int>("frame");
    for (const bool power_off : {true, false}) {
        const char* box = power_off ? "power off" : "confirm delete";
        const char* other = "Ok";
        QTest::addRow("%s: = at once", box) << power_off << int(frame_on::as_opened);
        QTest::addRow("%s: Tab to %s, =", box, other) << power_off << int(frame_on::other_by_tab);
        QTest::addRow("%s: %s touched and slid off, =", box, other) << power_off << int(frame_on::other_by_touch_slid_off);
    }
}
void tst_shell_app_keypad::a_question_takes_the_key_its_frame_marks()
{
    QFETCH(bool, power_off);
    QFETCH(int, frame);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QDir data(work.filePath(QStringLiteral("MeasureData")));
    QVERIFY(program_test::put_measure_files(work.path(), {"a.csv", "b.csv"}));
    running_program p;
    QVERIFY(p.start(work.path()));
    if (power_off) {
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnExit"));
        QVERIFY(p.wait_for_screen("message Tip: power off the device ? | "));
    } else {
        // The row touched is ticked, and the frame stands on the list: "=" is the dialog's OK.
        QVERIFY2(p.ask_to_delete_the_first_file(), p.why(3000).constData());
    }
    const QByteArray ok("rvx_message_box.btnOkA");
    const QByteArray cancel("rvx_message_box.btnCancelA");
    QVERIFY2(put_frame(p, frame_on(frame), cancel, ok), p.why(3000).constData());

    if (frame_on(frame) != frame_on::as_opened) {
        QVERIFY(p.press({key::enter}));
        if (power_off) {
            QTRY_COMPARE_WITH_TIMEOUT(p.app.state(), QProcess::NotRunning, 30000);
            QCOMPARE(p.app.exitStatus(), QProcess::NormalExit);
            return;
        }
        // The file deleted is told until Ok.
        QVERIFY2(p.answer_waiting_starting("message Tip: File Operation Finished | "), p.why(3000).constData());
        QCOMPARE(data.entryList(QDir::Files).size(), 1);
    } else if (power_off) {
        // One write: "=" goes to the box, and F2 to whatever holds the keypad after it.
        QVERIFY(p.press({key::enter, key::f2}));
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why(3000).constData());
        QTRY_COMPARE_WITH_TIMEOUT(system_setting_value(work.path(), QStringLiteral("DisplayModeIndex")),
                                  QStringLiteral("1"), 10000);
        QCOMPARE(p.app.state(), QProcess::Running);
    } else {
        QVERIFY(p.press({key::enter, key::home}));
        QVERIFY2(p.wait_for_screen("hidden rvx_save_import"), p.why(3000).constData());
        QCOMPARE(data.entryList(QDir::Files), (QStringList{"a.csv", "b.csv"}));
        QVERIFY(!p.log.contains("File Operation Finished"));
    }
    QVERIFY(p.end_by_sigterm());
}

// A parameter dialog: its Stop Freq touched, 4000 typed on the panel and "=": the pad
// closes with the value, and the frame moves from the value key to the dialog's OK, so
// the second "=" accepts the dialog (before, it opened the pad again, and the panel,
// which has no Tab or arrow, could not reach OK). The value is the one in force.
void tst_shell_app_keypad::a_value_typed_then_equals_twice_accepts_the_dialog_data()
{
    QTest::addColumn<QByteArrayList>("menu_keys");
    QTest::addColumn<QByteArray>("screen");
    QTest::addColumn<QByteArray>("set_key");
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<QByteArray>("value_key");
    QTest::addColumn<QByteArray>("ok");
    QTest::newRow("Calibration Parameter") << QByteArrayList{"rvx_main.btnMainCalibration"} << QByteArray("rvx_calibration")
                                           << QByteArray("rvx_calibration.btnCalibrationSet")
                                           << QByteArray("rvx_calibration_set")
                                           << QByteArray("edtCalibrationFrequencyEnd")
                                           << QByteArray("btnCalibrationSetOK");
    QTest::newRow("DTF Parameter") << QByteArrayList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}
                                   << QByteArray("rvx_measure") << QByteArray("rvx_measure.btnMeasureSet")
                                   << QByteArray("rvx_measure_distance_set")
                                   << QByteArray("edtmeasureSetFrequencyEnd") << QByteArray("btnMeasureSetOK");
}
void tst_shell_app_keypad::a_value_typed_then_equals_twice_accepts_the_dialog()
{
    QFETCH(QByteArrayList, menu_keys);
    QFETCH(QByteArray, screen);
    QFETCH(QByteArray, set_key);
    QFETCH(QByteArray, dialog);
    QFETCH(QByteArray, value_key);
    QFETCH(QByteArray, ok);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    running_program p;
    QVERIFY(p.start(work.path()));
    QVERIFY(p.enter_menu());
    for (const QByteArray& k : menu_keys)
        QVERIFY(p.touch_key(k.constData()));
    QVERIFY(p.wait_for_screen(("shown " + screen).constData()));
    QVERIFY(p.touch_key(set_key.constData()) && p.wait_for_screen(("shown " + dialog).constData()));
    QVERIFY(p.touch_key((dialog + '.' + value_key).constData()) && p.wait_for_screen("shown rvx_num_input"));
    QVERIFY(p.press({key::digit(4), key::digit(0), key::digit(0), key::digit(0), key::enter}));
    QVERIFY2(p.wait_for_screen("hidden rvx_num_input"), p.why(3000).constData());
    QVERIFY2(p.wait_for_screen(("focus " + dialog + '.' + ok).constData(), 10000), p.why(3000).constData());
    QVERIFY(p.press({key::enter}));
    QVERIFY2(p.wait_for_screen(("hidden " + dialog).constData()), p.why(3000).constData());
    QCOMPARE(p.log.count("shown rvx_num_input"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(setting_value(work.path(), "SignalSetting.ini", QStringLiteral("/Signal-Setting/SignalEndFreq")),
                              QStringLiteral("4000"), 5000);
    QVERIFY(p.end_by_sigterm());
}

QTEST_GUILESS_MAIN(tst_shell_app_keypad)
#include "tst_shell_app_keypad.moc"
