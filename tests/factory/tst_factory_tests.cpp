// The hardware tests on the simulated board: keypad marks, fan and I/O line commands,
// LCD colours.
#include "app/base/board.h"
#include "app/state/state_settings.h"
#include "factory/factory_rules.h"
#include "factory/rvx_external_io_test.h"
#include "factory/rvx_fan_test.h"
#include "factory/rvx_keypad_test.h"
#include "factory/rvx_lcd_test.h"
#include "factory_support.h"
#include "widgets/widgets_test_util.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <vector>

using namespace factory_test;
using calls_t = std::vector<board_call>;

namespace {
// Delivers the key straight to w and returns once it has been handled, so focus plays no part and
// the caller can check the result on its next line. Only the press is sent, with no release.
void press(QWidget* w, int key)
{
    QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Finds marks by comparing each button's whole style sheet with the dialog's own constant, so a
// button styled in another way does not count. The names come back sorted, which lets callers
// compare against a fixed list whatever order the keys were pressed or the children were created
// in.
QStringList marked_buttons(QWidget& d)
{
    QStringList out;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->styleSheet() == QLatin1String(rvx_keypad_test::k_marked_style))
            out << b->objectName();
    out.sort();
    return out;
}

// Looks up QAbstractButton so that one helper serves both push buttons and radio buttons. The name
// has to be the object name of a button inside d.
void click(QWidget& d, const char* name)
{
    d.findChild<QAbstractButton*>(QLatin1String(name))->click();
}
} // namespace

class tst_factory_tests : public QObject {
    Q_OBJECT
    std::unique_ptr<sim_board> sim;

private slots:
    void initTestCase() { install_keypad_and_backlight(this); }
    void init()
    {
        // QtTest runs init() before every data row as well as every plain test, so each row starts
        // with an empty call list and can compare the whole list, not just its tail.
        sim.reset(new sim_board);
        board_install_sim(sim.get());
        g_backlight_opened = 0;
    }
    // Detaches the simulated board while it is still alive; the object itself is destroyed only
    // when the next init() replaces it or the test class goes away.
    void cleanup() { board_install_sim(nullptr); }

    void each_panel_key_marks_its_own_button_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("button");
        // The position in this table is the panel index passed to do_uartkeypad_pressed(). Indexes
        // 24 to 30 have an empty name, meaning that the key marks nothing, and 31 is btnSave.
        const char* names[32] = {"btnDot",  "btnNum7",   "btnNum4", "btnNum1",     "btnStart", "btnLeft", "btnNav",
                                 "btnContrast", "btnNum0", "btnNum8", "btnNum5", "btnNum2", "btnDown", "btnEnter",
                                 "btnUp",   "btnDisplay", "btnMinus", "btnNum9",   "btnNum6", "btnNum3", "btnEsc",
                                 "btnRight", "btnDel",   "btnSnap", "",  "",  "",  "",  "",  "",  "",  "btnSave"};
        for (int i = 0; i < 32; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i << QString::fromLatin1(names[i]);
    }
    void each_panel_key_marks_its_own_button()
    {
        QFETCH(int, index);
        QFETCH(QString, button);
        const int mode = g_system_setting.display_mode_index;
        rvx_keypad_test d;
        d.show();
        d.do_uartkeypad_pressed(index);
        d.do_uartkeypad_pressed(index);  // a second press keeps the mark
        // Compares the full list of marks, so a key that marked a second button besides its own
        // would fail too.
        QCOMPARE(marked_buttons(d), button.isEmpty() ? QStringList() : QStringList{button});
        QVERIFY(d.isVisible());
        QCOMPARE(g_backlight_opened, 0);  // F1 is "Contrast" here
        QCOMPARE(g_system_setting.display_mode_index, mode);  // F2 is "Display"
    }

    // A marked key's caption reads on the light-green mark in every display mode (the
    // keys' white caption stayed on it at 1.2:1).
    void a_marked_key_stays_readable_data() { add_display_mode_rows(); }
    void a_marked_key_stays_readable()
    {
        QFETCH(int, mode);
        display_mode_scope scope(mode);
        rvx_keypad_test d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        click(d, "btnNum5");
        auto* key = d.findChild<QPushButton*>(QStringLiteral("btnNum5"));
        const auto colors = caption_colors(key->grab().toImage());
        // Pins the background to the mark's green first. Without this, the ratio below could pass
        // on a key that was never marked.
        QCOMPARE(colors.first, QColor(150, 255, 150));
        QVERIFY2(contrast_ratio(colors.second, colors.first) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2").arg(colors.second.name(), colors.first.name())));
    }

    void keypad_test_all_keys_touch_and_ok()
    {
        rvx_keypad_test d;
        d.show();
        QCOMPARE(keypad_holder_count(), 1);
        for (int i = 0; i < 32; ++i)
            d.do_uartkeypad_pressed(i);
        // 32 indexes less the seven without a button (24 to 30) leave 25 marks. The Escape and
        // Enter keys are among those pressed, and the dialog has to stay open through them for the
        // rest of the test to work.
        QCOMPARE(marked_buttons(d).size(), 25);
        QVERIFY(!marked_buttons(d).contains(QStringLiteral("btnOk")));

        // Keyboard-only keys; Return marks nothing.
        rvx_keypad_test k;
        press(&k, Qt::Key_Home);
        press(&k, Qt::Key_F11);
        press(&k, Qt::Key_Return);
        QCOMPARE(marked_buttons(k), QStringList({"btnEnter", "btnEsc"}));
        click(k, "btnNum5");  // a touch marks like its key
        QCOMPARE(marked_buttons(k), QStringList({"btnEnter", "btnEsc", "btnNum5"}));

        click(d, "btnOk");
        QVERIFY(!d.isVisible());
        QCOMPARE(keypad_holder_count(), 1);  // only k still holds the keypad
    }

    // The board's fan switch takes 0 to run a fan and 1 to stop it: "On" sends 0, never
    // the 1 that would stop a fan the operator means to check running.
    void fan_radios_command_the_fans_data()
    {
        QTest::addColumn<QStringList>("radios");
        // A flat list read two at a time as fan, then state: {2, 0, 2, 1} means run fan 2, then
        // stop fan 2. Fan 1 is the left one, 2 the right one, and 0 addresses all of them.
        QTest::addColumn<QList<int>>("fan_state_pairs");
        QTest::newRow("left on") << QStringList{"rbLeftFanOn"} << QList<int>{1, 0};
        QTest::newRow("left off") << QStringList{"rbLeftFanOff"} << QList<int>{1, 1};
        QTest::newRow("right on, off") << QStringList{"rbRightFanOn", "rbRightFanOff"} << QList<int>{2, 0, 2, 1};
        QTest::newRow("all on, all off") << QStringList{"rbAllFanOn", "rbAllFanOff"} << QList<int>{0, 0, 0, 1};
        // The second click lands on a radio that is already checked. Qt still emits clicked() for
        // it but not toggled(), so this row holds only if the command is sent per click.
        QTest::newRow("on twice sends twice") << QStringList{"rbLeftFanOn", "rbLeftFanOn"} << QList<int>{1, 0, 1, 0};
    }
    void fan_radios_command_the_fans()
    {
        QFETCH(QStringList, radios);
        QFETCH(QList<int>, fan_state_pairs);
        rvx_fan_test d;
        d.show();
        QVERIFY(sim->calls().empty());  // nothing is driven on opening
        for (const QString& r : radios)
            d.findChild<QRadioButton*>(r)->click();
        calls_t want;
        for (int i = 0; i < fan_state_pairs.size(); i += 2)
            want.push_back({board_call::fan, fan_state_pairs[i], fan_state_pairs[i + 1]});
        // Compares the complete list in order, so a missing, extra or swapped command fails the
        // row.
        QVERIFY(sim->calls() == want);
    }

    void fan_boxes_are_independent_and_only_ok_closes()
    {
        rvx_fan_test d;
        d.show();
        click(d, "rbLeftFanOn");
        click(d, "rbAllFanOff");
        // The later "All Off" click must leave the left fan's own choice checked, which shows that
        // the two radios do not share one exclusive group.
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("rbLeftFanOn"))->isChecked());
        for (int key : {Qt::Key_Escape, Qt::Key_Equal, Qt::Key_F2})
            d.do_uartkeypad_pressed(panel_index_of(key));
        // Escape needs its own check from the keyboard, because a plain QDialog rejects itself on
        // that key.
        press(&d, Qt::Key_Escape);
        press(&d, Qt::Key_Home);
        QVERIFY(d.isVisible());
        // The panel route opens the backlight pop-up here, whereas in the keypad test the same key
        // only marks its button.
        d.do_uartkeypad_pressed(panel_index_of(Qt::Key_F1));
        QCOMPARE(g_backlight_opened, 1);
        QCOMPARE(keypad_holder_count(), 1);  // handed back after the pop-up
        click(d, "btnOk");
        QVERIFY(!d.isVisible());
        QCOMPARE(keypad_holder_count(), 0);
    }

    void io_picks_drive_the_chosen_line_data()
    {
        QTest::addColumn<QStringList>("radios");
        // Flat pairs again: output line, then level, with 1 for "Set to ON" and 0 for "Set to
        // OFF".
        QTest::addColumn<QList<int>>("line_level_pairs");
        // Opens on GPIO_OUT_CTRL0 and "Set to ON": the first level pick drives line 8,
        // never the DSP reset (line 1).
        QTest::newRow("first Set to OFF") << QStringList{"rbSetOFF"} << QList<int>{8, 0};
        QTest::newRow("LED_RUN off then on")
            << QStringList{"rbSetOFF", "rbGPIO_OUT_LED_RUN", "rbSetOn"} << QList<int>{8, 0, 6, 0, 6, 1};
        // CTRL0 is already checked on opening, yet clicking it must still send the current level.
        QTest::newRow("CTRL0 is line 8") << QStringList{"rbGPIO_OUT_CTRL0"} << QList<int>{8, 1};
        QTest::newRow("LED_ALARM is line 0") << QStringList{"rbGPIO_OUT_LED_ALARM"} << QList<int>{0, 1};
        QTest::newRow("level again repeats")
            << QStringList{"rbGPIO_OUT_CTRL2", "rbSetOn", "rbSetOn"} << QList<int>{7, 1, 7, 1, 7, 1};
        QTest::newRow("line numbering")
            << QStringList{"rbGPIO_OUT_DSP_RSTn", "rbGPIO_OUT_UsbHub_RSTn", "rbGPIO_OUT_FAN1_ON",
                           "rbGPIO_OUT_FAN2_ON", "rbGPIO_OUT_KeyPad_RSTn", "rbGPIO_OUT_CTRL1"}
            << QList<int>{1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 9, 1};
    }
    void io_picks_drive_the_chosen_line()
    {
        QFETCH(QStringList, radios);
        QFETCH(QList<int>, line_level_pairs);
        rvx_external_io_test d;
        d.show();
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("rbGPIO_OUT_CTRL0"))->isChecked());
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("rbSetOn"))->isChecked());
        // The preselected radios must not send anything by themselves; a line moves only once the
        // operator clicks.
        QVERIFY(sim->calls().empty());
        for (const QString& r : radios)
            d.findChild<QRadioButton*>(r)->click();
        calls_t want;
        for (int i = 0; i < line_level_pairs.size(); i += 2)
            want.push_back({board_call::gpio, line_level_pairs[i], line_level_pairs[i + 1]});
        QVERIFY(sim->calls() == want);
    }

    void io_test_keys()
    {
        rvx_external_io_test d;
        d.show();
        press(&d, Qt::Key_Escape);
        d.do_uartkeypad_pressed(panel_index_of(Qt::Key_Equal));
        QVERIFY(d.isVisible());
        // F1 comes from the keyboard here and from the panel in the fan test, so between them both
        // routes to the backlight pop-up are exercised.
        press(&d, Qt::Key_F1);
        QCOMPARE(g_backlight_opened, 1);
        click(d, "btnOk");
        QVERIFY(!d.isVisible());
        QCOMPARE(keypad_holder_count(), 0);
        // Neither the keys, the pop-up nor Ok may drive a line.
        QVERIFY(sim->calls().empty());
    }

    void lcd_presses_step_through_twelve_colours()
    {
        rvx_lcd_test d;
        d.show();
        // Unlike the other dialogs tested here, this one does not take the panel keypad while it
        // is shown.
        QCOMPARE(keypad_holder_count(), 0);
        auto* title = d.findChild<QLabel*>(QStringLiteral("lblTitle"));
        QCOMPARE(title->text(), QStringLiteral("Lcd Test"));
        // Twelve colours plus black once more: the thirteenth press has to wrap round to the
        // first.
        const QColor want[] = {Qt::black,    Qt::white,   Qt::red,        Qt::yellow,    Qt::blue,     Qt::green,
                               Qt::darkBlue, Qt::darkRed, Qt::darkYellow, Qt::darkGreen, Qt::darkGray, Qt::darkMagenta,
                               Qt::black};
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (int i = 0; i < 13; ++i) {
            // Presses on the title bar count as well.
            QWidget* target = (i == 4) ? static_cast<QWidget*>(title) : &d;
            // Cycling through the three mouse buttons shows that any of them advances the colour.
            QTest::mousePress(target, buttons[i % 3], Qt::NoModifier, QPoint(40, 10));
            QCOMPARE(d.palette().color(QPalette::Window), want[i]);
            // The number counts from 1 and wraps with the colour: i = 11 gives 12/12 and i = 12
            // gives 1/12 again.
            QCOMPARE(title->text(), QStringLiteral("Lcd Test (%1/12)").arg(i % 12 + 1));
        }
        press(&d, Qt::Key_F1);
        press(&d, Qt::Key_F2);
        QCOMPARE(g_backlight_opened, 0);
        // Sends real mouse events instead of calling click(), because the dialog itself reacts to
        // presses; one that reached it through the button would move the title on to 2/12.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(title->text(), QStringLiteral("Lcd Test (1/12)"));  // Ok did not advance
    }
};

QTEST_MAIN(tst_factory_tests)
#include "tst_factory_tests.moc"
