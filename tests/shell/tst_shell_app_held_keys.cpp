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
};

QTEST_MAIN(tst_shell_app_held_keys)
#include "tst_shell_app_held_keys.moc"
