// The memory trace in the running program: on DTF RL in feet over 0..40 ft, calibrated,
// the unit switched to metres in the DTF parameters (the stop becomes 12.2 m, as the
// screen shows it, not the 12.2137... m of 40 ft), a sweep taken to memory; on the next visit to
// DTF RL, Display, Only Memory shows it with no "No Valid Memory" box.
// A box that a touch opens shows before the next touch is handled: a second touch that
// comes at once never runs on the screen behind the box, ahead of it.
// The panel is touched where the program says it shows each key.
#include "running_program.h"
#include "settings_class.h"
#include "shell_test_support.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// A device in `work` set to feet, a 1..1000 MHz sweep and DTF over 0..40 ft.
bool set_up_device(const QString& work)
{
    return shell_test::set_up_device(work, [] {
        g_system_setting.unit_index = 1;
        g_signal_setting.start_freq = 1.0;
        g_signal_setting.stop_freq = 1000.0;
        g_devtest_setting.start_distance = 0.0;
        g_devtest_setting.end_distance = 40.0;
    });
}

// From the main menu to DTF RL.
bool open_dtf_rl(running_program& p)
{
    return p.touch_key("rvx_main.btnMainMeasure") && p.wait_for_screen("page rvx_main.sWidgetMainPage 1")
        && p.touch_key("rvx_main.btnMeasureDistanceRL") && p.wait_for_screen("shown rvx_measure");
}

// On the Display page: Only Memory and Back, touched one right after the other; the
// first of the two lines that tell what came of them: the page Back turns to, or the
// box Only Memory shows.
QByteArray touch_then_back(running_program& p)
{
    if (!p.touch_key("rvx_measure.btnMeasureDisplayMemory") || !p.touch_key("rvx_measure.btnMeasureDisplayBack"))
        return "not touched";
    QByteArray line;
    do
        line = p.next_screen_line();
    while (!line.isEmpty() && line != "page rvx_measure.sWidMeasureRightMenu 0" && !line.startsWith("message "));
    return line;
}

// The program started on the device of set_up_device, calibrated, on DTF RL.
bool start_calibrated_on_dtf_rl(running_program& p, const QString& work)
{
    return set_up_device(work) && p.start(work) && p.calibrate_from_menu() && open_dtf_rl(p);
}

// On DTF RL: Parameter, the dialog's key `change`, Ok.
bool change_dtf_parameter(running_program& p, const char* change)
{
    return p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set")
           && p.touch_key(change) && p.touch_key("rvx_measure_distance_set.btnMeasureSetOK")
           && p.wait_for_screen("hidden rvx_measure_distance_set");
}

// A sweep, Data->Mem and its tip answered.
bool sweep_to_memory(running_program& p)
{
    return p.touch_key("rvx_measure.btnMeasureSingleRun") && p.touch_key("rvx_measure.btnMeasureDtoM")
           && p.answer("message Tip: Data copy to memory finished | ");
}

// A key of a settings file the program stored in `work`.
QString stored(const QString& work, const char* file, const char* key)
{
    return settings_class::text(QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5/") + QLatin1String(file)),
                                QLatin1String(key));
}

} // namespace

class tst_shell_app_memory : public QObject {
    Q_OBJECT

private slots:
    void memory_taken_after_a_switch_from_feet_to_metres_shows_again()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(start_calibrated_on_dtf_rl(p, work.path()));
        QVERIFY(change_dtf_parameter(p, "rvx_measure_distance_set.rbUnit0"));
        QVERIFY2(sweep_to_memory(p), p.why(3000).constData());
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen("hidden rvx_measure"));

        // The measurement row stays shown on the menu.
        QVERIFY(p.touch_key("rvx_main.btnMeasureDistanceRL"));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplay"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"));
        // Back, touched at once, is handled after Only Memory (a box would show first).
        QCOMPARE(touch_then_back(p), QByteArray("page rvx_measure.sWidMeasureRightMenu 0"));
        QVERIFY(p.end_by_sigterm());
    }

    // A sweep taken to memory in feet over 0..40 ft. Parameter, Metric, Ok: the same
    // range in metres; Parameter, another window, Ok: the same sweep. After each, Only
    // Memory shows the memory, as the next visit would.
    void memory_stays_through_a_unit_switch_and_a_window_change()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(start_calibrated_on_dtf_rl(p, work.path()));
        QVERIFY2(sweep_to_memory(p), p.why(3000).constData());

        for (const char* change : {"rvx_measure_distance_set.rbUnit0", "rvx_measure_distance_set.rbWinFun3"}) {
            QVERIFY2(change_dtf_parameter(p, change), change);
            QVERIFY2(p.touch_key("rvx_measure.btnMeasureDisplay"), change);
            QVERIFY2(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"), change);
            QCOMPARE(touch_then_back(p), QByteArray("page rvx_measure.sWidMeasureRightMenu 0"));
        }
        // Both changes were taken: metres, Blackman.
        QCOMPARE(stored(work.path(), "SystemSetting.ini", "/System-Setting/UnitIndex"), QStringLiteral("0"));
        QCOMPARE(stored(work.path(), "DevTestSetting.ini", "/DevTest-Setting/WindowIndex"), QStringLiteral("3"));

        // The data trace stayed as well: Save Data writes it, its distances in metres,
        // the stop as held (40 ft = 12.2137 m, shown 12.2), the last row where the sweep
        // ended, at 40 / 3.275 m.
        QVERIFY(p.press({key::f4}));
        QVERIFY2(p.wait_for_screen("shown rvx_save_import"), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QVERIFY2(p.answer_starting("message Tip: File Operation Finished | "), p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        const QDir data(QDir(work.path()).filePath(QStringLiteral("MeasureData")));
        const QStringList saved = data.entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        QFile file(data.filePath(saved[0]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.value(5), QByteArray("Stop Distance:,12.2137,m"));
        QCOMPARE(lines.size(), 7 + 551);
        const double last = lines.last().split(',').value(0).toDouble();
        QVERIFY2(qAbs(last - 40.0 / 3.275) < 40.0 / 3.275 / 550, lines.last().constData());
        QVERIFY(p.end_by_sigterm());
    }

    // Without a memory, Only Memory says "No Valid Memory" and that none was taken; Back
    // touched at once comes to a box in front, not to the screen behind it before the
    // box shows.
    void a_box_shows_before_the_next_touch_is_handled()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(set_up_device(work.path()));

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY(open_dtf_rl(p));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplay"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"));
        QCOMPARE(touch_then_back(p),
                 QByteArray("message Warning: No Valid Memory | No trace of DTF Return Loss has been copied to memory"));
        QVERIFY(p.box_takes_keys() && p.press({key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.end_by_sigterm());
    }

    // A memory file that holds no memory: two lines of garbage, or the program's own file
    // cut short after its header (of the range in force). Only Memory says that the
    // stored memory could not be read, names the file, says it is kept and that no
    // memory is in force; the file is as it was.
    void a_damaged_memory_file_is_told_as_such_data()
    {
        QTest::addColumn<bool>("cut_short");
        QTest::newRow("two lines of garbage") << false;
        QTest::newRow("the program's file cut short after its header") << true;
    }
    void a_damaged_memory_file_is_told_as_such()
    {
        QFETCH(bool, cut_short);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString file = QDir(work.path()).filePath(g_data_dir + QStringLiteral("/last_memory_file_dtf.csv"));
        QByteArray damaged = "\x7f\x01garbage;;\n\xfe\xff,,no memory\n";
        if (cut_short) {
            running_program first;
            QVERIFY(start_calibrated_on_dtf_rl(first, work.path()));
            QVERIFY2(sweep_to_memory(first), first.why(3000).constData());
            QVERIFY(first.end_by_sigterm());
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = stored.readAll().split('\n');
            QVERIFY2(lines.size() > 100, "the memory taken is no whole file");
            damaged = lines.mid(0, 6).join('\n') + '\n';
        } else {
            QVERIFY(set_up_device(work.path()));
        }
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(damaged), qint64(damaged.size()));
        }

        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        QVERIFY2(open_dtf_rl(p), p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplay"));
        QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplayMemory"));
        QVERIFY2(p.answer("message Warning: The stored memory could not be read | last_memory_file_dtf.csv is "
                          "damaged and kept as it is. No memory is in force"),
                 p.why(3000).constData());
        QVERIFY(p.end_by_sigterm());
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), damaged);
    }

    // A sweep taken to memory over 0..40 ft; Parameter, stop 20 typed, Ok: Only Memory
    // says that the memory was taken at 0..40 ft and shows again with that range.
    // Parameter, stop 40, Ok: Only Memory shows it, with no box.
    void memory_of_another_range_says_so_and_comes_back()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(start_calibrated_on_dtf_rl(p, work.path()));
        QVERIFY2(sweep_to_memory(p), p.why(3000).constData());
        const QByteArray other_range("message Warning: The memory was taken at another range: 0.0 - 40.0 Feet, "
                                     "1 - 1000 MHz, 551 points | It shows again once that range is in force");
        for (const int stop : {20, 40}) {
            QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_distance_set"));
            QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetDistanceEnd"));
            QVERIFY(p.wait_for_screen("shown rvx_num_input"));
            QVERIFY(p.press({key::digit(stop / 10), key::digit(0), key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_num_input"));
            QVERIFY(p.touch_key("rvx_measure_distance_set.btnMeasureSetOK"));
            QVERIFY(p.wait_for_screen("hidden rvx_measure_distance_set"));
            QCOMPARE(stored(work.path(), "DevTestSetting.ini", "/DevTest-Setting/EndDistance").toDouble(), double(stop));
            QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplay"));
            QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 1"));
            if (stop == 20) {
                QCOMPARE(touch_then_back(p), other_range);
                QVERIFY(p.box_takes_keys() && p.press({key::enter}));
                QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
                // Back, touched while the box was in front, went to the box.
                QVERIFY(p.touch_key("rvx_measure.btnMeasureDisplayBack"));
                QVERIFY(p.wait_for_screen("page rvx_measure.sWidMeasureRightMenu 0"));
            } else {
                QCOMPARE(touch_then_back(p), QByteArray("page rvx_measure.sWidMeasureRightMenu 0"));
            }
        }
        QVERIFY(p.end_by_sigterm());
    }
};

QTEST_MAIN(tst_shell_app_memory)
#include "tst_shell_app_memory.moc"
