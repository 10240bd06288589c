// The panel's "=" after a touch, in the running program: what a touched key of a dialog
// opened has closed (Home on the cable calibration, on the signal list), or the key has
// done its work (the save dialog's USB key), and the frame stands on the dialog's OK,
// so that "=" finishes the dialog instead of pressing the touched key again. A value
// typed beyond its range is held to it and its box answered: the frame stays on the
// value's key and "=" opens its entry again instead of taking a value nobody typed.
// The device-status page's "=" takes its Ok. The firmware picker's OK, which updates
// nothing here, says so at once: no question comes first for "=" to fall on.
#include "running_program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// The next window the screen trace shows or hides after what the last wait found.
QByteArray next_window_line(running_program& p)
{
    QByteArray line;
    do
        line = p.next_screen_line();
    while (!line.isEmpty() && !line.startsWith("shown ") && !line.startsWith("hidden "));
    return line;
}

const QList<QByteArray> k_dtf_measure = {"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"};
const QList<QByteArray> k_freq_measure = {"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"};

} // namespace

class tst_shell_app_equals_key : public QObject {
    Q_OBJECT

    // From the device-status page to the measurement screen the keys `menu` open, then
    // its parameter dialog (window class `dialog`).
    static bool open_parameters(running_program& p, const QList<QByteArray>& menu, const char* dialog)
    {
        if (!p.enter_menu())
            return false;
        for (const QByteArray& k : menu)
            if (!p.touch_key(k.constData()))
                return false;
        return p.wait_for_screen("shown rvx_measure") && p.touch_key("rvx_measure.btnMeasureSet")
               && p.wait_for_screen(QByteArray("shown ").append(dialog).constData());
    }

private slots:
    // A key of a parameter dialog touched and what it opened left with the panel's Home:
    // the frame shows on OK, and "=" closes the dialog with its values taken, where before
    // it opened the cable calibration or the signal list again.
    void equals_after_a_touched_key_and_home_finishes_the_dialog_data()
    {
        QTest::addColumn<QList<QByteArray>>("menu");
        QTest::addColumn<QByteArray>("dialog");
        QTest::addColumn<QByteArray>("touched");
        QTest::addColumn<QByteArray>("opened");
        QTest::newRow("DTF parameter, Cable Cal")
            << k_dtf_measure << QByteArray("rvx_measure_distance_set") << QByteArray("btnCableLengthCal")
            << QByteArray("rvx_measure_cable_cal");
        QTest::newRow("DTF parameter, Cable Type")
            << k_dtf_measure << QByteArray("rvx_measure_distance_set") << QByteArray("edtmeasureSetCableType")
            << QByteArray("rvx_measure_cable_style");
        QTest::newRow("frequency, Signal Standard")
            << k_freq_measure << QByteArray("rvx_measure_frequency_set") << QByteArray("edtmeasureSetSignalType")
            << QByteArray("rvx_measure_signal_style");
    }
    void equals_after_a_touched_key_and_home_finishes_the_dialog()
    {
        QFETCH(QList<QByteArray>, menu);
        QFETCH(QByteArray, dialog);
        QFETCH(QByteArray, touched);
        QFETCH(QByteArray, opened);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(open_parameters(p, menu, dialog.constData()), p.why(3000).constData());
        QVERIFY(p.touch_key((dialog + '.' + touched).constData()));
        QVERIFY(p.wait_for_screen(("shown " + opened).constData()));
        QVERIFY(p.press({key::home}));
        QVERIFY(p.wait_for_screen(("hidden " + opened).constData()));
        QVERIFY2(p.wait_for_screen(("focus " + dialog + ".btnMeasureSetOK").constData(), 20000),
                 p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QCOMPARE(next_window_line(p), "hidden " + dialog);
    }

    // Save Data (F4), USB touched, then "=": the data are saved on the stick, where before
    // "=" pressed USB again and nothing was saved. With no stick the box says so and the
    // local disk is listed: the frame stands on Save again and one "=" saves there, where
    // before the frame stayed on Disk and it took a second "=" on Disk and a third to save.
    void equals_after_the_usb_key_saves_data()
    {
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QString>("saved_in");
        QTest::newRow("stick") << true << QStringLiteral("mnt/usb");
        QTest::newRow("no stick") << false << QStringLiteral("MeasureData");
    }
    void equals_after_the_usb_key_saves()
    {
        QFETCH(bool, stick);
        QFETCH(QString, saved_in);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        // A sweep to save, of a calibrated instrument.
        QVERIFY2(p.calibrate_from_menu(), p.why(3000).constData());
        QVERIFY(p.touch_keys({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL"}));
        QVERIFY(p.wait_for_screen("shown rvx_measure"));
        QVERIFY(p.press({key::f6}) && p.press({key::f4}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        if (!stick)
            QVERIFY(QDir(work.filePath(QStringLiteral("mnt/usb"))).removeRecursively());
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportUSB"));
        QVERIFY(p.wait_for_screen("hidden rvx_enumerate_external_disk"));
        if (!stick)
            QVERIFY2(p.answer("message Warning: External Storage Not Found. | "), p.why(3000).constData());
        QVERIFY2(p.wait_for_screen("focus rvx_save_import.btnSaveImportOK", 20000), p.why(3000).constData());
        // The "=" that answered the box, pressed again, would be its bounce.
        if (!stick)
            QVERIFY2(p.bounce_over(), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QCOMPARE(next_window_line(p), QByteArray("shown rvx_message_box"));
        QVERIFY2(p.answer_starting("message Tip: File Operation Finished | "), p.why(3000).constData());
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        const QStringList saved = QDir(work.filePath(saved_in)).entryList({QStringLiteral("*.csv")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
    }

    // The device-status page: "=" takes its framed Ok and the menu shows at once, before
    // F1 pressed after it opens the backlight pop-up over the menu. Before, "=" did
    // nothing: F1's pop-up came first and the menu only after the count-down. Home, on
    // a page of one key, takes it as well.
    void equals_on_the_device_status_page_opens_the_menu_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::newRow("=") << int(key::enter);
        QTest::newRow("Home") << int(key::home);
    }
    void equals_on_the_device_status_page_opens_the_menu()
    {
        QFETCH(int, pressed);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.wait_for_screen("page rvx_main.stackedWidget 2"));
        QVERIFY(p.press({uint8_t(pressed), key::f1}));
        QByteArray line;
        do
            line = p.next_screen_line();
        while (!line.isEmpty() && line != "page rvx_main.stackedWidget 0" && line != "shown rvx_system_set_backlight");
        QCOMPARE(line, QByteArray("page rvx_main.stackedWidget 0"));
        QVERIFY(p.wait_for_screen("shown rvx_system_set_backlight"));
    }

    // A firmware file on the stick chosen in the firmware picker: OK opens, as its first
    // box, the one that says no firmware was updated, naming the file. Before, it first
    // asked to drop unsaved data for an update that could not be made.
    void the_firmware_pickers_ok_says_at_once_that_nothing_is_updated()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("mnt/usb")));
        QFile image(QDir(work.path()).filePath(QStringLiteral("mnt/usb/fw.bin")));
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write("image") == 5);
        image.close();
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.enter_menu() && p.touch_key("rvx_main.btnMainHelp") && p.wait_for_screen("shown rvx_dlg_about")
                     && p.touch_key("rvx_dlg_about.btnUpdateFw") && p.wait_for_screen("shown rvx_help_update"),
                 p.why(2000).constData());
        QVERIFY2(p.touch_row("rvx_help_update.strGridHelpUpdateFile", 0), p.why(2000).constData());
        QVERIFY(p.touch_key("rvx_help_update.btnHelpUpdateOK"));
        const QByteArray first_box = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("message ");
        });
        QCOMPARE(first_box, QByteArray("message Tip: No firmware was updated. | fw.bin"));
        QVERIFY2(p.box_takes_keys() && p.press({key::enter}) && p.wait_for_screen("hidden rvx_message_box"),
                 "the box was not answered");
        QVERIFY(p.end_by_sigterm());
    }

    // DTF parameter, Stop Distance 99 m where the sweep reaches 13.7 m: the range box,
    // answered with "=", and the next "=" opens the entry again; before, the frame had
    // gone to OK and that "=" took 13.7 m.
    void equals_after_a_value_held_to_its_range_opens_the_entry_again()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_parameters(p, k_dtf_measure, "rvx_measure_distance_set"));
        QVERIFY(p.touch_key("rvx_measure_distance_set.edtmeasureSetDistanceEnd"));
        QVERIFY(p.wait_for_screen("shown rvx_num_input"));
        QVERIFY(p.press({key::digit(9), key::digit(9), key::enter}));
        QVERIFY2(p.answer("message Error: Minium Input Range: 1 m | Maxium Input Range: 13.7 m"),
                 p.why(3000).constData());
        QVERIFY2(p.bounce_over(), p.why(3000).constData());
        QVERIFY(p.press({key::enter}));
        QCOMPARE(next_window_line(p), QByteArray("shown rvx_num_input"));
    }

    // DTF parameter, Start Dist. by the keyboard's Tab and Space, 99999 typed on the
    // panel: the range box. The keyboard's "=" held on it closes the box and does nothing
    // more. A remote keyboard repeats a held key as further presses, not marked as
    // repeats; before, the first of them reached the dialog behind and the entry opened
    // again, empty. Let go, the next "=" acts again. Alike whether the value was held to
    // the range from 0 or from the bound it already stood at.
    void a_held_keyboard_equals_closes_the_range_box_only_data()
    {
        QTest::addColumn<bool>("at_bound_before");
        QTest::newRow("from 0") << false;
        QTest::newRow("from 12.7, held to the range before") << true;
    }
    void a_held_keyboard_equals_closes_the_range_box_only()
    {
        QFETCH(bool, at_bound_before);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(open_parameters(p, k_dtf_measure, "rvx_measure_distance_set"));
        QVERIFY(p.tab_to("rvx_measure_distance_set.edtmeasureSetDistanceStart"));
        QVERIFY(p.type_key(program_test::keysym::space));
        QVERIFY(p.wait_for_screen("shown rvx_num_input"));
        QVERIFY(p.press({key::digit(9), key::digit(9), key::digit(9), key::digit(9), key::digit(9), key::enter}));
        QVERIFY2(p.wait_for_screen("message Error: Minium Input Range: 0 m | Maxium Input Range: 12.7 m"),
                 p.why(3000).constData());
        QVERIFY(p.box_takes_keys());
        if (at_bound_before) {
            // The box answered by the panel: the frame stays on Start Dist., and "=" opens
            // its entry again for the same value.
            QVERIFY(p.press({key::enter}));
            QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
            QVERIFY2(p.bounce_over(), p.why(3000).constData());
            QVERIFY(p.press({key::enter}));
            QVERIFY(p.wait_for_screen("shown rvx_num_input"));
            QVERIFY(p.press({key::digit(9), key::digit(9), key::digit(9), key::digit(9), key::digit(9), key::enter}));
            QVERIFY(p.wait_for_screen("message Error: Minium Input Range: 0 m | Maxium Input Range: 12.7 m"));
            QVERIFY(p.box_takes_keys());
        }
        // The repeats come after the keyboard's delay, long after the box went.
        QVERIFY(p.hold_key(program_test::keysym::equal, [&p] { return p.wait_for_screen("hidden rvx_message_box"); }, 3));
        // A Tab after it: its focus line shows which window took the keys meanwhile.
        QVERIFY(p.type_key(program_test::keysym::tab));
        QByteArray line;
        do
            line = p.next_screen_line();
        while (!line.isEmpty() && !line.startsWith("shown ")
               && line != "focus rvx_measure_distance_set.edtmeasureSetDistanceEnd");
        QCOMPARE(line, QByteArray("focus rvx_measure_distance_set.edtmeasureSetDistanceEnd"));
        // Let go and pressed again, "=" acts: the entry of the key now framed.
        QVERIFY(p.type_key(program_test::keysym::equal));
        QCOMPARE(next_window_line(p), QByteArray("shown rvx_num_input"));
    }
};

QTEST_MAIN(tst_shell_app_equals_key)
#include "tst_shell_app_equals_key.moc"
