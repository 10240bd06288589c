// The keyboard focus in the running program as the panel's keys and touches leave it:
// whatever closed a screen, the main menu's key that "=" presses has the keyboard focus
// again, and so shows its frame. The screen trace's "focus" lines name each widget that
// takes the focus; a window left inactive gives its keys none, though the panel's keys
// still reach them. A keyboard's Tab, typed on the panel, walks a screen's keys in the
// order they stand, on the screens below as on the factory gain screen.
#include "running_program.h"

#include "../power_meter/meter_sim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using program_test::running_program;
namespace key = program_test::key;

namespace {

// The keys of the window of class `window` that a keyboard's Tab reaches, one Tab after
// the other from the key with the focus (named first) until it has the focus again; each
// name without its window's. The window's first focus line is awaited first, unless the
// key `focused` is named: the trace has shown its focus already (a touched key takes the
// focus as it is pressed, before the page it opens shows), and no further line comes
// until the first Tab. A focus that leaves the window, or a Tab that moves nothing, ends
// the ring with what it showed.
QStringList tab_ring(running_program& p, const QByteArray& window, const QByteArray& focused, int most = 80)
{
    const QByteArray prefix = "focus " + window + '.';
    QByteArray line = focused.isEmpty() ? QByteArray() : prefix + focused;
    while (line.isEmpty()) {
        line = p.next_screen_line(10000);
        if (line.isEmpty())
            break;
        if (!line.startsWith(prefix))
            line.clear();
    }
    QStringList ring;
    for (int tabs = 0; tabs <= most && line.startsWith(prefix); ++tabs) {
        const QString name = QString::fromLatin1(line.mid(prefix.size()));
        // The window's own activation may give its first key the focus once more.
        if (ring.isEmpty() || name != ring.last()) {
            if (!ring.isEmpty() && name == ring.first())
                return ring;
            ring << name;
            if (!p.type_key(program_test::keysym::tab))
                break;
        }
        do
            line = p.next_screen_line(10000);
        while (!line.isEmpty() && !line.startsWith("focus "));
    }
    ring << QStringLiteral("(then: %1)").arg(QString::fromLatin1(line));
    return ring;
}

// `ring` read from `first` on, as a ring of Tab stops is the same from any of its keys.
QStringList from_key(QStringList ring, const QString& first)
{
    const int at = ring.indexOf(first);
    if (at > 0)
        ring = ring.mid(at) + ring.mid(0, at);
    return ring;
}

// Keys touched and screen lines awaited ("shown rvx_dlg_sysset"), in turn: the first
// step that did not happen, or nothing.
QString step_missed(running_program& p, const QStringList& path)
{
    for (const QString& step : path) {
        const QByteArray s = step.toLatin1();
        if (!(s.contains(' ') ? p.wait_for_screen(s.constData()) : p.touch_key(s.constData())))
            return step;
    }
    return QString();
}

// Lists long enough to scroll in the program's `work` folder: 40 signal standards, 40
// measurement files and 40 firmware files on the stick.
bool put_many_lists_and_files(const QString& work)
{
    QByteArray standards;
    for (int i = 0; i < 40; ++i)
        standards += "Band " + QByteArray::number(i + 1) + ',' + QByteArray::number(100 + 10 * i) + ",3000,0,\n";
    const QString settings = QDir(work).filePath(QStringLiteral("system_setting_zkt_470b_5"));
    QFile list(settings + QStringLiteral("/signal_para.csv"));
    if (!QDir().mkpath(settings) || !list.open(QIODevice::WriteOnly) || list.write(standards) != standards.size())
        return false;
    list.close();
    QDir data(QDir(work).filePath(QStringLiteral("MeasureData")));
    if (!data.mkpath(QStringLiteral(".")))
        return false;
    for (int i = 0; i < 40; ++i) {
        QFile f(data.filePath(QStringLiteral("DataFile_DTF_%1.csv").arg(i + 1)));
        if (!f.open(QIODevice::WriteOnly) || f.write("File Name:,x\n") <= 0)
            return false;
        QFile firmware(QDir(work).filePath(QStringLiteral("mnt/usb/fw_%1.bin").arg(i + 1)));
        if (!QDir(work).mkpath(QStringLiteral("mnt/usb")) || !firmware.open(QIODevice::WriteOnly)
            || firmware.write("firmware") <= 0)
            return false;
    }
    return true;
}

} // namespace

class tst_shell_app_focus : public QObject {
    Q_OBJECT

private slots:
    // No meter on the line: the box that says the port could not be opened, then back on
    // the menu, where the power-meter key that opened the screen takes the focus again.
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
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
        const QByteArray told = "message Error: The power meter port " + QFile::encodeName(work.filePath(QStringLiteral("no-meter")))
                                + " could not be opened | The power meter screen closes";
        QVERIFY2(p.wait_for_screen(told.constData()), p.log.constData());
        QVERIFY(by_touch ? p.touch_key("rvx_message_box.btnOkB") : p.box_takes_keys() && p.press({key::enter}));
        QVERIFY(p.wait_for_screen("hidden rvx_dlg_power_meter"));
        QVERIFY2(p.wait_for_screen("focus rvx_main.btnMeasurePowerMeter", 10000), p.log.constData());
    }

    // Save Data with no calibration in force says there is nothing to save, not that the
    // disk failed, and waits to be read. The box answered by a touch, and the save dialog
    // closing after it, give the focus back: the screen under them shows a focus, and a
    // Tab walks on among its keys.
    void focus_comes_back_after_a_box_and_its_dialog_close()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainCalibration"}, "rvx_calibration"));
        QVERIFY(p.touch_keys({"rvx_calibration.btnCalibrationFileOp", "rvx_calibration.btnCalibrationFileSaveData"}));
        QVERIFY(p.wait_for_screen("shown rvx_save_import"));
        // The stick is looked for under a pop-up of its own, which takes the touches.
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportUSB"));
        QVERIFY(p.wait_for_screen("hidden rvx_enumerate_external_disk"));
        QVERIFY(p.touch_key("rvx_save_import.btnSaveImportOK"));
        QVERIFY2(p.wait_for_screen("message Error: There is no calibration to save | "), p.why(3000).constData());
        // A failure waits for its key; the touch that answers takes the focus with it.
        QVERIFY(p.touch_key("rvx_message_box.btnOkB"));
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY(p.wait_for_screen("hidden rvx_save_import"));
        QVERIFY(p.type_key(program_test::keysym::tab));
        QByteArray line;
        do
            line = p.next_screen_line(10000);
        while (!line.isEmpty() && !line.startsWith("focus "));
        QVERIFY2(line.startsWith("focus rvx_calibration."), p.why(3000).constData());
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
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasurePowerMeter"}, "rvx_dlg_power_meter"));
        QVERIFY(p.wait_for_screen("page rvx_dlg_power_meter.stackedWidget 0"));
        QVERIFY2(p.wait_for_screen("focus rvx_dlg_power_meter.btnSetting", 10000), p.log.constData());
    }

    // Debug mode: Device Information's "Gain Calibration" opens the factory screen, whose
    // keyboard Tab goes down its side menu key by key as they stand, the front-end keys
    // and both captures included, and then to "Return".
    void tab_goes_down_the_factory_gain_screen_s_keys()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QFile marker(work.filePath(QStringLiteral("DebugModeSetLv1.ini")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        running_program p;
        QVERIFY(p.start(work.path(), QString(), "[ZKT470 running under Windows]"));
        QVERIFY2(p.wait_for_screen("shown rvx_factorymode"), p.log.constData());
        QVERIFY(p.touch_key("rvx_factorymode.btnHome"));
        QVERIFY(p.enter_menu());
        QVERIFY(p.touch_key("rvx_main.btnMainHelp") && p.wait_for_screen("shown rvx_dlg_about"));
        QVERIFY(p.touch_key("rvx_dlg_about.btnDeviceStatusInfo") && p.wait_for_screen("page rvx_dlg_about.stackedWidget 1"));
        QVERIFY(p.touch_key("rvx_dlg_about.btnGainCalibration"));
        QVERIFY2(p.wait_for_screen("shown rvx_gain_calibration"), p.log.constData());

        const QStringList keys = {"btnSideBarSwitch",      "btnMeasureDisplay",   "btnMeasureSingleRun",
                                  "btnMeasureCalibration", "btnMeasureSet",       "btnMeasureScanSpeed",
                                  "btnMeasureAutoRun",     "btnMeasureDtoM",      "btnMeasureGetADC",
                                  "btnMeasureHome"};
        // The keys that took the focus, Tab after Tab, from ">" on.
        QStringList reached;
        for (int tabs = 0; tabs < 2 * keys.size() && reached.size() < keys.size(); ++tabs) {
            QVERIFY(p.type_key(program_test::keysym::tab));
            QByteArray line;
            do
                line = p.next_screen_line(10000);
            while (!line.isEmpty() && !line.startsWith("focus "));
            QVERIFY2(line.startsWith("focus rvx_gain_calibration."), p.why(3000).constData());
            const QString name = QString::fromLatin1(line.mid(line.indexOf('.') + 1));
            if (!reached.isEmpty() || name == keys.first())
                reached << name;
        }
        QCOMPARE(reached, keys);
    }

    // Tab walks each screen's keys in the order they stand, round from the last to the
    // first: a right-hand column top to bottom, then the bottom row left to right; a list,
    // then the key column beside it; a keyboard row by row. It enters a group of radio
    // buttons at the one chosen.
    void tab_walks_the_keys_in_the_order_they_stand_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QByteArray>("window");
        // The key whose focus the path has seen already; none: the window's first focus
        // line is awaited.
        QTest::addColumn<QByteArray>("focused");
        QTest::addColumn<QStringList>("ring");
        const QStringList measure = {"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL", "shown rvx_measure"};
        const QStringList bottom_row = {"btnMeasureModeSwitch",    "btnMeasureMark",
                                        "btnMeasureLmt",        "btnMeasureAutoScale",     "btnMeasureDigitalFilter",
                                        "btnMeasureFile",       "btnMeasureHome"};
        QTest::newRow("measurement screen")
            << measure << QByteArray("rvx_measure") << QByteArray()
            << QStringList{"btnSideBarSwitch",      "btnMeasureCalibration", "btnMeasureSet",
                           "btnMeasureScanSpeed",   "btnMeasureDisplay",     "btnMeasureDtoM",
                           "btnMeasureAutoRun",     "btnMeasureSingleRun"} + bottom_row;
        // The File key's page, Tab walking on from the key touched, which has the focus.
        QTest::newRow("measurement File page")
            << measure + QStringList{"rvx_measure.btnMeasureFile", "focus rvx_measure.btnMeasureFile",
                                     "page rvx_measure.sWidMeasureRightMenu 7"}
            << QByteArray("rvx_measure") << QByteArray("btnMeasureFile")
            << QStringList{"btnSideBarSwitch",         "btnMeasureFileSaveData", "btnMeasureFileSaveImage",
                           "btnMeasureFileImportData", "btnMeasureFileDel",      "btnMeasureFileBack"} + bottom_row;
        const QStringList file_manager = {"rvx_main.btnMainSystemSet", "shown rvx_dlg_sysset",
                                          "rvx_dlg_sysset.btnFileManager", "shown rvx_dlg_file_manager"};
        QTest::newRow("file manager")
            << file_manager << QByteArray("rvx_dlg_file_manager") << QByteArray()
            << QStringList{"qt_tabwidget_tabbar", "strGridInternalDisk", "btnFilter", "btnSelectAll",
                           "btnCopyTo",           "btnDeleteAll",        "btnHome"};
        QStringList keyboard = {"edtInput"};
        for (const char* row : {"1234567890", "QWERTYUIOP", "ASDFGHJKL"})
            for (const char* c = row; *c; ++c)
                keyboard << QStringLiteral("btnCharInput") + QLatin1Char(*c);
        keyboard << "btnCharInputCaps";
        for (const char* c = "ZXCVBNM"; *c; ++c)
            keyboard << QStringLiteral("btnCharInput") + QLatin1Char(*c);
        keyboard << "btnCharInputAt" << "btnCharInputUnderLine" << "btnCharInputCancel" << "btnCharInputSpace"
                 << "btnCharInputBackSpace" << "btnCharInputClear" << "btnCharInputEnter";
        QTest::newRow("on-screen keyboard")
            << file_manager + QStringList{"rvx_dlg_file_manager.btnFilter", "shown rvx_dlg_file_filter",
                                          "rvx_dlg_file_filter.btnKeyWord1", "shown rvx_char_input"}
            << QByteArray("rvx_char_input") << QByteArray() << keyboard;
        // The stored choices as a fresh instrument has them: 551 points (the third),
        // Rectangular, metres.
        QTest::newRow("DTF parameters")
            << measure + QStringList{"rvx_measure.btnMeasureSet", "shown rvx_measure_distance_set"}
            << QByteArray("rvx_measure_distance_set") << QByteArray()
            << QStringList{"edtmeasureSetDistanceStart", "edtmeasureSetDistanceEnd", "edtmeasureSetFrequencyStart",
                           "edtmeasureSetFrequencyEnd",  "edtmeasureSetCableType",   "edtmeasureSetPropagation",
                           "edtmeasureSetCableRL",       "btnCableLengthCal",        "rbPoint551",
                           "rbWinFun0",                  "rbUnit0",                  "btnMeasureSetOK",
                           "btnMeasureSetBack"};
    }
    void tab_walks_the_keys_in_the_order_they_stand()
    {
        QFETCH(QStringList, path);
        QFETCH(QByteArray, window);
        QFETCH(QByteArray, focused);
        QFETCH(QStringList, ring);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        // A file for the file manager's list, which takes the focus only with a row.
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("MeasureData")));
        QFile data(work.filePath(QStringLiteral("MeasureData/DataFile_DTF_1.csv")));
        QVERIFY(data.open(QIODevice::WriteOnly) && data.write("data") == 4);
        data.close();
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        const QString missed = step_missed(p, path);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        const QStringList walked = from_key(tab_ring(p, window, focused), ring.first());
        QVERIFY2(walked == ring, qPrintable(walked.join(QLatin1Char(' '))));
    }

    // A touch on a list's scroll bar pages the list down and leaves the frame on the key
    // that had it, in every window with a list long enough to scroll. Before, the list
    // beneath took the focus with its framed row paged away, and no frame showed.
    void a_touch_on_a_scroll_bar_leaves_the_frame_on_its_key_data()
    {
        QTest::addColumn<QStringList>("path"); // keys touched, and screen lines awaited
        QTest::addColumn<QByteArray>("list");  // "<window>.<list>"
        const QStringList frequency = {"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL", "shown rvx_measure",
                                       "rvx_measure.btnMeasureSet", "shown rvx_measure_frequency_set"};
        QTest::newRow("Signal Standard list")
            << frequency + QStringList{"rvx_measure_frequency_set.edtmeasureSetSignalType", "shown rvx_measure_signal_style"}
            << QByteArray("rvx_measure_signal_style.strGridMeasureSignal");
        QTest::newRow("Cable List")
            << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL", "shown rvx_measure",
                           "rvx_measure.btnMeasureSet", "shown rvx_measure_distance_set",
                           "rvx_measure_distance_set.edtmeasureSetCableType", "shown rvx_measure_cable_style"}
            << QByteArray("rvx_measure_cable_style.strGridMeasureCable");
        QTest::newRow("Import")
            << QStringList{"rvx_main.btnMainMeasure", "rvx_main.btnMeasureDistanceRL", "shown rvx_measure",
                           "rvx_measure.btnMeasureFile", "page rvx_measure.sWidMeasureRightMenu 7",
                           "rvx_measure.btnMeasureFileImportData", "shown rvx_save_import"}
            << QByteArray("rvx_save_import.strGridSaveImportFile");
        QTest::newRow("firmware picker")
            << QStringList{"rvx_main.btnMainHelp", "shown rvx_dlg_about", "rvx_dlg_about.btnUpdateFw",
                           "shown rvx_help_update"}
            << QByteArray("rvx_help_update.strGridHelpUpdateFile");
        QTest::newRow("File Management")
            << QStringList{"rvx_main.btnMainSystemSet", "shown rvx_dlg_sysset", "rvx_dlg_sysset.btnFileManager",
                           "shown rvx_dlg_file_manager"}
            << QByteArray("rvx_dlg_file_manager.strGridInternalDisk");
    }
    void a_touch_on_a_scroll_bar_leaves_the_frame_on_its_key()
    {
        QFETCH(QStringList, path);
        QFETCH(QByteArray, list);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(put_many_lists_and_files(work.path()));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.enter_menu());
        const QString missed = step_missed(p, path);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        const QByteArray window = list.left(list.indexOf('.') + 1);
        const QByteArray framed = p.next_screen_line_where([&](const QByteArray& l) { return l.startsWith("focus " + window); }, 10000);
        QVERIFY2(!framed.isEmpty() && framed != "focus " + list, p.why(3000).constData());
        QVERIFY(p.touch_bar(list.constData()));
        // The touch reached the list, which the platform gives the focus; then its frame
        // is back on the key.
        QVERIFY2(p.wait_for_screen(("focus " + list).constData(), 20000), p.why(3000).constData());
        QVERIFY2(p.wait_for_screen(framed.constData(), 20000), p.why(3000).constData());
    }

    // On the Signal Standard list, where no row holds the sweep in force: the scroll bar
    // touched, "=" presses Ok, which says that no row is chosen; once that box is
    // answered, the frame is on Ok, where the next "=" acts. Before, the frame stayed on
    // the list, its row paged out of sight.
    void after_a_scroll_bar_touch_a_box_leaves_the_frame_on_a_key()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(put_many_lists_and_files(work.path()));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY(p.open_from_menu({"rvx_main.btnMainMeasure", "rvx_main.btnMeasureFrequencyRL"}, "rvx_measure"));
        QVERIFY(p.touch_key("rvx_measure.btnMeasureSet") && p.wait_for_screen("shown rvx_measure_frequency_set"));
        QVERIFY(p.touch_key("rvx_measure_frequency_set.edtmeasureSetSignalType"));
        QVERIFY(p.wait_for_screen("shown rvx_measure_signal_style"));
        QVERIFY(p.touch_bar("rvx_measure_signal_style.strGridMeasureSignal"));
        QVERIFY(p.wait_for_screen("focus rvx_measure_signal_style.strGridMeasureSignal", 20000));
        QVERIFY(p.press({key::enter}));
        QVERIFY2(p.answer("message Warning: No row is chosen | Touch a row to choose it; Back keeps what is in force."),
                 p.why(3000).constData());
        const QByteArray after = p.next_screen_line_where([](const QByteArray& l) {
            return l.startsWith("focus rvx_measure_signal_style.");
        }, 20000);
        QCOMPARE(after, QByteArray("focus rvx_measure_signal_style.btnMeasureSignalOK"));
    }

    // File, Delete, a row touched (ticked, the frame on the list) and "=": "Confirm
    // Delete ?", which opens with its frame on Cancel. However the box closes, the list
    // filled afresh after it has no current row to frame, and the frame goes to the
    // dialog's Delete key, which "=" presses. Before, it stayed on the list, where
    // nothing showed it. Only Ok touched deletes the file.
    void a_box_closed_leaves_the_frame_on_a_key_data()
    {
        QTest::addColumn<QByteArray>("closed_by");
        QTest::newRow("Home") << QByteArray("home");
        QTest::newRow("keyboard Escape") << QByteArray("escape");
        QTest::newRow("Cancel touched") << QByteArray("touch");
        QTest::newRow("= on Cancel") << QByteArray("equals");
        QTest::newRow("Ok touched, then the report by =") << QByteArray("ok");
    }
    void a_box_closed_leaves_the_frame_on_a_key()
    {
        QFETCH(QByteArray, closed_by);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QVERIFY(program_test::put_measure_files(work.path(), {"a.csv", "b.csv"}));
        running_program p;
        QVERIFY(p.start(work.path()));
        QVERIFY2(p.ask_to_delete_the_first_file(), p.why(3000).constData());
        QVERIFY(p.box_takes_keys());
        if (closed_by == "home") {
            QVERIFY(p.press({key::home}));
        } else if (closed_by == "escape") {
            QVERIFY(p.type_key(program_test::keysym::escape));
        } else if (closed_by == "touch") {
            QVERIFY(p.touch_key("rvx_message_box.btnCancelA"));
        } else if (closed_by == "equals") {
            QVERIFY(p.press({key::enter}));
        } else {
            QVERIFY(p.touch_key("rvx_message_box.btnOkA"));
            QVERIFY2(p.wait_for_screen_start("message Tip: File Operation Finished | "), p.why(3000).constData());
            QVERIFY(p.box_takes_keys() && p.press({key::enter}));
        }
        QVERIFY(p.wait_for_screen("hidden rvx_message_box"));
        QVERIFY2(p.wait_for_screen("focus rvx_save_import.btnSaveImportOK", 20000), p.why(3000).constData());
        QCOMPARE(QDir(work.filePath(QStringLiteral("MeasureData"))).entryList(QDir::Files).size(),
                 closed_by == "ok" ? 1 : 2);
    }
    // The status page shows the Gain Calibration key in a table cell, which the table
    // moves as it lays its rows out: the key is placed where it comes to rest, and
    // nowhere on the way (a touch aimed at a place traced on the way missed it, and the
    // gain dialog never opened). Touched there, it opens the gain dialog.
    void a_key_in_a_table_cell_is_placed_where_it_rests()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        running_program p;
        QVERIFY2(p.start(work.path()), p.why(2000).constData());
        QVERIFY2(p.enter_menu() && p.touch_key("rvx_main.btnMainHelp") && p.wait_for_screen("shown rvx_dlg_about")
                     && p.touch_key("rvx_dlg_about.btnDeviceStatusInfo")
                     && p.wait_for_screen("page rvx_dlg_about.stackedWidget 1"),
                 p.why().constData());
        const QByteArray traced = "rvx.keys: key rvx_dlg_about.btnGainCalibration ";
        const QPoint at = p.key_at("rvx_dlg_about.btnGainCalibration");
        QByteArrayList places;
        for (const QByteArray& line : p.log.split('\n'))
            if (line.startsWith(traced))
                places << line.mid(traced.size());
        QVERIFY2(at.x() >= 0 && !places.isEmpty()
                     && std::all_of(places.cbegin(), places.cend(), [&](const QByteArray& k) { return k == places.last(); }),
                 ("the key was placed on the way: " + places.join(" then ")).constData());
        QVERIFY2(p.touch(at) && p.wait_for_screen("shown rvx_dlg_usr_gain_cal"), p.why().constData());
        QVERIFY2(p.touch_key("rvx_dlg_usr_gain_cal.btnBack") && p.wait_for_screen("hidden rvx_dlg_usr_gain_cal"),
                 p.why().constData());
    }
};

QTEST_MAIN(tst_shell_app_focus)
#include "tst_shell_app_focus.moc"
