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
        p.x_touch = [this](const QPoint& at, bool down) { return input.button(at.x(), at.y(), down); };
        return p.start(work, display);
    }
    // Waits until the window of class `window` has taken the keyboard (a focus line of
    // one of its widgets).
    bool keys_on(const QByteArray& window)
    {
        const QByteArray focus = "focus " + window + '.';
        return !p.next_screen_line_where([&](const QByteArray& l) { return l.startsWith(focus); }, 30000).isEmpty();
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
        QVERIFY2(p.calibrate_from_menu(), p.log.right(3000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.press({key::f6}) && p.press({key::f4}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        QVERIFY2(x.keys_on("rvx_save_import"), p.log.right(3000).constData());
        QVERIFY(x.input.hold_unmarked(keysym::escape, [&] {
            return p.wait_for_screen("hidden rvx_save_import") && x.keys_on("rvx_measure");
        }, 4));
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
                 p.log.right(3000).constData());
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_distance_set"));
        QVERIFY(x.keys_on("rvx_measure_distance_set"));
        QVERIFY(x.input.hold_unmarked(k_digit_5, [&] {
            return p.touch_key("rvx_measure_distance_set.edtmeasureSetDistanceEnd")
                   && p.wait_for_screen("shown rvx_num_input") && x.keys_on("rvx_num_input");
        }, 4));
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
};

QTEST_MAIN(tst_shell_app_held_keys)
#include "tst_shell_app_held_keys.moc"
