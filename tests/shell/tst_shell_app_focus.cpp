// The keyboard focus in the running program as the panel's keys and touches leave it:
// whatever closed a screen, the main menu's key that "=" presses has the keyboard focus
// again, and so shows its frame. The screen trace's "focus" lines name each widget that
// takes the focus; a window left inactive gives its keys none, though the panel's keys
// still reach them.
#include "running_program.h"

#include "app/settings_store.h"
#include "power_meter/meter_sim.h"
#include "shell/rvx_main.h"
#include "widgets/rvx_message_box.h"

#include "shell/services/shell_services.h"
#include "../widgets/widgets_test_util.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
using program_test::touch_point;
using program_test::twin;
namespace key = program_test::key;

class tst_shell_app_focus : public QObject {
    Q_OBJECT

    struct {
        QPoint ok, measure, power_meter; // the menu
        QPoint box_ok;                   // a message box's only key, on the panel
    } at;

private slots:
    void initTestCase()
    {
        start_dialog_fixture();
        QDir().mkpath(settings_file_path(QString()));
        const program_test::menu_points menu = program_test::menu_touch_points<rvx_main>("btnMeasurePowerMeter");
        at.ok = menu.ok;
        at.measure = menu.measure;
        at.power_meter = menu.mode;

        // The box is centred on the panel, its page with "Ok" alone.
        auto b = twin<rvx_message_box>();
        b->set_page(1);
        at.box_ok = screen_center_position(QSize(800, 480), b->size()) + touch_point(b.get(), "btnOkB");
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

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
        QVERIFY(p.enter_menu(at.ok));
        QVERIFY(p.touch(at.measure) && p.touch(at.power_meter));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_power_meter"));
        QVERIFY2(p.wait_for_screen("message Error: open power meter error! | "), p.log.constData());
        QVERIFY(by_touch ? p.touch(at.box_ok) : p.press({key::enter}));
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
        QVERIFY(p.enter_menu(at.ok));
        QVERIFY(p.touch(at.measure) && p.touch(at.power_meter));
        QVERIFY(p.wait_for_screen("shown rvx_dlg_power_meter"));
        QVERIFY(p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0"));
        QVERIFY2(p.wait_for_screen("focus rvx_dlg_power_meter.btnSetting", 10000), p.log.constData());
    }
};

QTEST_MAIN(tst_shell_app_focus)
#include "tst_shell_app_focus.moc"
