// A PC keyboard's key held in the running program on an X server, whose repeats come as
// a release and a press at one time that Qt did not mark as a repeat (the press was not
// queued yet as it read the release): the key acts on the window it went down on, and
// neither its repeats nor its release reach a window in front later.
#include "running_program.h"
#include "x_input.h"
#include "x_server.h"

#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
using program_test::x_input;
namespace key = program_test::key;

namespace {

namespace keysym = program_test::keysym;
constexpr uint32_t k_digit_5 = 0x35;
constexpr uint32_t k_digit_9 = 0x39;
constexpr uint32_t k_return = 0xff0d;

// The screen trace's line that names the window `window` a line is about, or ends it.
bool about(const QByteArray& line, const QByteArray& window)
{
    return line.startsWith("shown " + window) || line.startsWith("hidden " + window)
           || line.startsWith("focus " + window + '.');
}

// The program on an X server of its own, its keyboard's keys and touches sent there.
struct program_on_x {
    program_test::x_server server;
    x_input input;
    running_program p;

    bool start(const QString& work)
    {
        const QString display = server.start();
        if (display.isEmpty() || !input.open(display))
            return false;
        p.x_keys = [this](uint32_t keysym, bool down) { return input.key(keysym, down, input.now()); };
        // A touch goes down once the server shows the windows the trace has shown.
        p.x_touch = [this](const QPoint& at, bool down) {
            return (!down || screen_caught_up()) && input.button(at.x(), at.y(), down);
        };
        return p.start(work, display);
    }
    // Waits until the server shows what the program's trace says it shows: as many
    // windows mapped and unmapped as the trace has shown and hidden. The trace names a
    // window as the program shows or hides it, before the server has done so.
    bool screen_caught_up()
    {
        return QTest::qWaitFor([&] {
            p.log += p.app.readAllStandardError();
            return input.shows(p.log.count("rvx.screens: shown "), p.log.count("rvx.screens: hidden "));
        }, 30000) || fail("the X server did not show the windows the trace shows");
    }
    // Waits until the window of the key `key` ("rvx_save_import.btnSaveImportOK") takes
    // the keyboard's keys: a widget of it has announced the focus, the server shows the
    // window, and its keyboard is on the window shown at the key. The announcement alone
    // does not say so: a dialog announces its focus as it shows, before the window system
    // gives it the keyboard, and a key typed meanwhile goes to the window behind it,
    // which the dialog blocks. When it returns false, `failed` says which wait failed.
    bool keys_on(const QByteArray& key)
    {
        failed.clear();
        const QByteArray window = key.left(key.indexOf('.'));
        const QByteArray focus = "focus " + window + '.';
        if (p.next_screen_line_where([&](const QByteArray& l) { return l.startsWith(focus); }, 30000).isEmpty())
            return fail("no widget of " + window + " announced the focus");
        if (!screen_caught_up())
            return false;
        const QPoint at = p.key_at(key.constData());
        if (!QTest::qWaitFor([&] { return input.keyboard_on_window_at(at.x(), at.y()); }, 30000))
            return fail("the keyboard did not come to the window of " + key);
        return true;
    }
    // The screen trace's line `line`, or the touch of the key `key`: false, with
    // `failed` saying so, when it does not come.
    bool screen(const char* line)
    {
        return p.wait_for_screen(line) || fail(QByteArray("no \"") + line + '"');
    }
    bool touched(const char* key)
    {
        failed.clear();
        return p.touch_key(key) || fail(QByteArray("no touch on ") + key + ": " + p.failed);
    }
    // Which step of the held key failed, if one did, and which wait; then the trace.
    QByteArray why() const
    {
        return "held key: " + (input.failed.isEmpty() ? QByteArray("-") : input.failed) + "; wait: "
               + (failed.isEmpty() ? QByteArray("-") : failed) + "; program: " + p.why();
    }

    QByteArray failed;

private:
    bool fail(const QByteArray& what)
    {
        failed = what;
        return false;
    }
};

} // namespace

class tst_shell_app_held_keys : public QObject {
    Q_OBJECT
private slots:
    // DTF-RL after a sweep, Save Data (F4), Escape held: the dialog closes, and its
    // repeats and release leave the measurement screen behind it as it was. Before, the
    // first repeat closed the measurement screen too. A Tab after it shows the screen
    // still takes the keys.
    void a_held_escape_closes_the_dialog_only()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        // A sweep to save, of a calibrated instrument.
        QVERIFY2(p.calibrate_from_menu(), p.why(3000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.press({key::f6}) && p.press({key::f4}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        QVERIFY2(x.keys_on("rvx_save_import.btnSaveImportOK"), x.why().constData());
        QVERIFY2(x.input.hold_unmarked(keysym::escape, [&] {
            return x.screen("hidden rvx_save_import") && x.keys_on("rvx_measure.btnMeasureFile");
        }, 4), x.why().constData());
        QVERIFY(x.input.type(keysym::tab));
        const QByteArray line = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith("hidden ") || l.startsWith("focus rvx_measure."); });
        QVERIFY2(line.startsWith("focus rvx_measure."), (line + '\n' + p.log.right(3000)).constData());
    }

    // DTF Parameter, a digit held while a touch on Stop Dist. opens its number pad: the
    // digit goes down on the dialog, and its repeats type nothing into the pad. 9 and Return
    // typed then take 9 m, where before "55559" was refused as out of range.
    void a_held_digit_types_nothing_into_a_pad_opening()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        QVERIFY2(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}, "rvx_measure"),
                 p.why(3000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY2(x.keys_on("rvx_measure_distance_set.btnMeasureSetOK"), x.why().constData());
        QVERIFY2(x.input.hold_unmarked(k_digit_5, [&] {
            return x.touched("rvx_measure_distance_set.edtmeasureSetDistanceEnd") && x.screen("shown rvx_num_input")
                   && x.keys_on("rvx_num_input.btnEnter");
        }, 4), x.why().constData());
        // On the keyboard, after the repeats: 9 and Return. The value taken, the frame goes
        // to OK, and a Tab on to Back; a value out of range shows its range box first,
        // before the Tab is read.
        QVERIFY(x.input.type(k_digit_9) && x.input.type(k_return));
        QVERIFY(p.wait_for_screen("hidden rvx_num_input"));
        QVERIFY(x.input.type(keysym::tab));
        const QByteArray line = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("shown ") || l == "focus rvx_measure_distance_set.btnMeasureSetBack";
        });
        QVERIFY2(line == "focus rvx_measure_distance_set.btnMeasureSetBack", (line + '\n' + p.log.right(2000)).constData());
    }

    // Freq RL with no calibration, F6: "Please Do Calibration". The keyboard's Escape
    // twice (a double press): the first closes the box, the second, 0.15 s later by the
    // keyboard's clock, lands on the measurement screen and is dropped there. The screen
    // stays, and F6 shows the box again. Before, the second Escape closed the screen.
    void a_doubled_escape_on_a_box_closes_the_box_only()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        QVERIFY2(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"),
                 p.why(3000).constData());
        QVERIFY(p.press({key::f6}));
        QVERIFY2(x.keys_on("rvx_message_box.btnOkB"), x.why().constData());
        QVERIFY(p.box_takes_keys());
        const xcb_timestamp_t at = x.input.now();
        QVERIFY(x.input.key(keysym::escape, true, at) && x.input.key(keysym::escape, false, at + 30));
        QVERIFY(x.screen("hidden rvx_message_box"));
        // The second press goes to the window the keyboard is on once the box has gone.
        QVERIFY2(x.keys_on("rvx_measure.btnMeasureFile"), x.why().constData());
        QVERIFY(x.input.key(keysym::escape, true, at + 150) && x.input.key(keysym::escape, false, at + 180));
        QVERIFY(p.press({key::f6}));
        const QByteArray next = p.next_screen_line_where(
            [](const QByteArray& l) { return l.startsWith("hidden ") || l.startsWith("message "); });
        QVERIFY2(next == "message Warning: Please Do Calibration | ", (next + '\n' + p.log.right(2000)).constData());
    }

    // Calibrated; on the calibration screen Open measured again, its prompt answered with
    // the keyboard's "=", which stores the new calibration over the one in force. Short's
    // prompt then takes the keyboard's first "=" as the panel's: Short is measured. Before,
    // that "=" was lost and the prompt left to its count.
    void the_keyboards_equals_answers_the_next_standards_prompt()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        QVERIFY2(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"), p.why(3000).constData());
        QVERIFY2(p.measure_standards(), p.why(3000).constData());
        for (const char* standard : {"rvx_calibration.btnCalibrationOpen", "rvx_calibration.btnCalibrationShort"}) {
            QVERIFY(x.touched(standard));
            QVERIFY2(x.keys_on("rvx_message_box.btnOkA"), x.why().constData());
            QVERIFY(p.box_takes_keys());
            QVERIFY(x.input.type(keysym::equal));
            QVERIFY2(x.screen("shown rvx_calibration_process"), x.why().constData());
            QVERIFY2(x.screen("hidden rvx_calibration_process"), x.why().constData());
        }
        QVERIFY(p.end_by_sigterm());
    }

    // The keyboard's key as the panel's: a press of the key pressed just before, within
    // a box's first half second by the X server's times (a bounce, a double press),
    // answers nothing, and the box shows that it did not take it. So Return doubled on a
    // standard's key (its release, over the screen the prompt blocks, never reaches the
    // program), and "=" doubled on a parameter dialog's Ok that asks first: the prompt
    // or question stands until a key pressed once it could be read (Escape, which keeps
    // all). Before, the second press was held and answered it: the standard was
    // measured, the question cancelled unseen. Escape in a question's first half second
    // answers it (it was pressed at it), and a second Escape 0.2 s after it reaches
    // nothing behind it: the dialog stays with its 137 points. Before, it closed the
    // dialog.
    void a_keyboard_key_at_a_box_acts_as_the_panels_data()
    {
        QTest::addColumn<QByteArray>("dialog"); // the window the first key goes down on
        QTest::addColumn<QByteArray>("key");    // its key the frame stands on, or touched first
        QTest::addColumn<int>("gap");           // ms from the first press to the second
        QTest::addColumn<bool>("escape");       // Escape twice at the question, else the first key twice
        QTest::newRow("Open's prompt, Return twice in 0.1 s")
            << QByteArray("rvx_calibration") << QByteArray("btnCalibrationOpen") << 100 << false;
        QTest::newRow("Short's prompt, Return twice in 0.05 s")
            << QByteArray("rvx_calibration") << QByteArray("btnCalibrationShort") << 50 << false;
        QTest::newRow("Load's prompt, Return twice in 0.45 s")
            << QByteArray("rvx_calibration") << QByteArray("btnCalibration50oms") << 450 << false;
        QTest::newRow("Frequency Parameter's Ok, = twice in 0.1 s")
            << QByteArray("rvx_measure_frequency_set") << QByteArray("rbPoint137") << 100 << false;
        QTest::newRow("DTF Parameter's Ok, = twice in 0.3 s")
            << QByteArray("rvx_measure_distance_set") << QByteArray("rbPoint137") << 300 << false;
        QTest::newRow("Calibration Parameter's Ok, = twice in 0.45 s")
            << QByteArray("rvx_calibration_set") << QByteArray("rbPoint137") << 450 << false;
        QTest::newRow("Frequency Parameter's question, Escape at 0.15 s and 0.35 s")
            << QByteArray("rvx_measure_frequency_set") << QByteArray("rbPoint137") << 150 << true;
    }
    void a_keyboard_key_at_a_box_acts_as_the_panels()
    {
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, key);
        QFETCH(int, gap);
        QFETCH(bool, escape);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        const bool standard = dialog == "rvx_calibration";
        QByteArray ok_key;
        uint32_t first = k_return;
        if (standard) {
            QVERIFY2(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"), p.why().constData());
            // The frame on the standard's key, which is not pressed: the keyboard's Tabs
            // take it there.
            ok_key = dialog + '.' + key;
            QVERIFY2(p.tab_to(ok_key), p.why().constData());
        } else {
            // A calibration in force, which the new sweep turns off: the dialog asks first.
            QVERIFY2(p.calibrate_from_menu(), p.why().constData());
            if (dialog == "rvx_calibration_set") {
                QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
                QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet"));
                ok_key = dialog + ".btnCalibrationSetOK";
            } else {
                QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", dialog == "rvx_measure_distance_set"
                                                                      ? "rvx_main.btnMeasureDistanceRL"
                                                                      : "rvx_main.btnMeasureFrequencyRL"}));
                QVERIFY(p.wait_for_screen("shown rvx_measure") && p.touch_key("rvx_measure.btnMeasureSet"));
                ok_key = dialog + ".btnMeasureSetOK";
            }
            QVERIFY(p.wait_for_screen(("shown " + dialog).constData()));
            // The point count touched: the frame goes back to Ok, which "=" presses.
            QVERIFY(p.touch_key((dialog + '.' + key).constData()));
            first = keysym::equal;
            QVERIFY2(p.wait_for_screen(("focus " + ok_key).constData(), 20000), p.why().constData());
            QVERIFY2(x.keys_on(ok_key), x.why().constData());
        }
        const xcb_timestamp_t at = x.input.now();
        QVERIFY(x.input.key(first, true, at));
        QVERIFY2(p.wait_for_screen_start(standard ? "message Tip: Please connect the '" : "message Warning: Change the "),
                 p.why().constData());
        // Let go as the box shows, as a finger does: over the window the box blocks.
        QVERIFY(x.input.key(first, false, at + 80));
        const int asked = p.log.size();
        QVERIFY2(x.keys_on("rvx_message_box.btnCancelA"), x.why().constData());
        if (escape) {
            // Pressed at the question in its first half second: it answers it (Cancel).
            QVERIFY(x.input.key(keysym::escape, true, at + gap) && x.input.key(keysym::escape, false, at + gap + 20));
            QVERIFY2(x.screen("hidden rvx_message_box"), x.why().constData());
            QVERIFY2(x.keys_on(ok_key), x.why().constData());
            // Its second press, 0.2 s later.
            QVERIFY(x.input.key(keysym::escape, true, at + gap + 200)
                    && x.input.key(keysym::escape, false, at + gap + 220));
        } else {
            // The second press, made in the box's first half second, however late the
            // program reads it.
            QVERIFY(x.input.key(first, true, at + gap) && x.input.key(first, false, at + gap + 20));
            QVERIFY2(p.box_takes_keys(), p.why().constData());
            // Still standing once it takes keys: a fresh Escape answers it, keeping all.
            QVERIFY(x.input.type(keysym::escape));
            QVERIFY2(x.screen("hidden rvx_message_box"), x.why().constData());
            const QByteArray told = p.log.mid(asked);
            QVERIFY2(told.count("rvx.screens: hidden rvx_message_box\n") == 1 && !told.contains("shown rvx_calibration_process"),
                     told.constData());
            // And it showed that it did not take the second press.
            QVERIFY2(told.contains("rvx.screens: key not taken rvx_message_box\n"), told.constData());
            QVERIFY2(x.keys_on(ok_key), x.why().constData());
        }
        // The window the first key went down on is still in front: a Tab moves its frame.
        QVERIFY(x.input.type(keysym::tab));
        const QByteArray line = p.next_screen_line_where([&](const QByteArray& l) { return about(l, dialog); });
        QVERIFY2(line.startsWith("focus " + dialog + '.'), (line + '\n' + p.log.right(3000)).constData());
        QVERIFY(!p.log.mid(asked).contains("rvx.screens: shown rvx_calibration_process"));
    }

    // Calibration Parameter's question left to count down to Cancel while the user looks
    // away; Escape pressed just after it went, 0.1 s by the X server's clock, however late
    // the program reads it, reaches nothing: the dialog stays. Before, it closed the
    // dialog, the choice of points gone with it.
    void a_keyboard_key_just_after_a_box_went_by_itself_reaches_nothing()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        program_on_x x;
        QVERIFY(x.start(work.path()));
        running_program& p = x.p;
        QVERIFY2(p.calibrate_from_menu(), p.why().constData());
        QVERIFY(p.touch_key("rvx_main.btnMainCalibration") && p.wait_for_screen("shown rvx_calibration"));
        QVERIFY(p.touch_key("rvx_calibration.btnCalibrationSet") && p.wait_for_screen("shown rvx_calibration_set"));
        QVERIFY(p.touch_key("rvx_calibration_set.rbPoint137"));
        QVERIFY(p.touch_key("rvx_calibration_set.btnCalibrationSetOK"));
        QVERIFY2(p.wait_for_screen_start("message Warning: Change the "), p.why().constData());
        QVERIFY2(p.wait_for_screen("counts 3 rvx_message_box", 30000), p.why().constData());
        // The server has hidden every window the trace has: the next to go is the box.
        QVERIFY2(x.screen_caught_up(), x.why().constData());
        const xcb_timestamp_t gone = x.input.unmapped_at(int(p.log.count("rvx.screens: hidden ")) + 1);
        QVERIFY(gone != 0);
        QVERIFY2(p.wait_for_screen("hidden rvx_message_box"), p.why().constData());
        QVERIFY2(x.keys_on("rvx_calibration_set.btnCalibrationSetOK"), x.why().constData());
        QVERIFY(x.input.key(keysym::escape, true, gone + 100) && x.input.key(keysym::escape, false, gone + 120));
        // Once keys are taken again, a Tab: the dialog, still in front, moves its frame.
        const QByteArray again = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("keys again ") || l.startsWith("hidden rvx_calibration_set");
        });
        QVERIFY2(again == "keys again rvx_calibration_set", (again + '\n' + p.log.right(3000)).constData());
        QVERIFY(x.input.type(keysym::tab));
        const QByteArray line =
            p.next_screen_line_where([](const QByteArray& l) { return about(l, "rvx_calibration_set"); });
        QVERIFY2(line.startsWith("focus rvx_calibration_set."), (line + '\n' + p.log.right(3000)).constData());
    }
};

QTEST_MAIN(tst_shell_app_held_keys)
#include "tst_shell_app_held_keys.moc"
