// Every screen and dialog of the program in the four colour schemes and the three
// languages, as the user sees it: with a selection made, a sweep or reading drawn and
// the keys that are disabled there. Each picture must pass the screen checks (texts and
// marks stand out from what is behind them, nothing drawn past its parent or the
// display, no text cut, no needless scroll bar, plot lines visible). With RVX_SHOT_DIR
// set, the pictures are kept for a person to look at.
#include "calibration/rvx_calibration.h"
#include "calibration/rvx_calibration_ecal_process.h"
#include "calibration/rvx_calibration_set.h"
#include "factory/rvx_external_io_test.h"
#include "factory/factory_rules.h"
#include "factory/rvx_factorymode.h"
#include "factory/rvx_fan_test.h"
#include "factory/rvx_keypad_test.h"
#include "factory/rvx_lcd_test.h"
#include "factory/rvx_set_sn.h"
#include "files/file_manager_core.h"
#include "files/rvx_dlg_file_filter.h"
#include "files/rvx_dlg_file_manager.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "gain_cal/rvx_gain_calibration.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "measure/core/measure_core.h"
#include "measure/core/measure_tools.h"
#include "measure/rvx_measure.h"
#include "measure/rvx_measure_process.h"
#include "measure_setup/core/param_list.h"
#include "measure_setup/rvx_measure_cable_cal.h"
#include "measure_setup/rvx_measure_cable_style.h"
#include "measure_setup/rvx_measure_distance_set.h"
#include "measure_setup/rvx_measure_frequency_set.h"
#include "measure_setup/rvx_measure_signal_style.h"
#include "power_meter/rvx_dlg_power_meter.h"
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "shell/popups/rvx_enumerate_external_disk.h"
#include "shell/rvx_main.h"
#include "shell/popups/rvx_system_set_backlight.h"
#include "shell/popups/rvx_system_set_pwrmode_process.h"
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_set.h"
#include "system/rvx_dlg_about.h"
#include "system/rvx_dlg_sysset.h"
#include "system/rvx_help_update.h"
#include "widgets/rvx_calibration_process.h"
#include "widgets/rvx_char_input.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"
#include "widgets/plot.h"
#include "widgets/stacked_marker.h"

#include "app/settings/ini_files.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/startup.h"
#include "engine/engine_workers.h"
#include "app/state/calibration_in_force.h"
#include "calibration_in_force_setup.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "shell/shell_test_support.h"
#include "widgets/list_choice.h"
#include "widgets/modal_answers.h"
#include "widgets/name_display.h"
#include "widgets/screen_checks.h"
#include "widgets/widgets_test_util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot_curve.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

using maker = std::function<QWidget*()>;
using preparer = std::function<void(QWidget*)>;

// One view of a screen: how to build it and how to bring it to the state looked at.
struct screen_view {
    const char* name;
    maker make;
    preparer prepare;
    // It picks an entry of the built-in lists, which the longest names replace.
    bool picks_builtin_entry = false;
};

template <class T>
T* child(QWidget* w, const char* name)
{
    return named_child<T>(w, name);
}

void show_page(QWidget* w, const char* stack, int page)
{
    child<QStackedWidget>(w, stack)->setCurrentIndex(page);
}

void select_first_row(QWidget* w, const char* table)
{
    auto* t = child<QTableWidget>(w, table);
    if (t->rowCount() > 0)
        t->selectRow(0);
}

// A spectrum trace with one tone, as the spectrum tests load it (a sweep's row).
void load_spectrum_trace(rvx_spectrum* s)
{
    derive_spectrum_axis();
    for (int i = 0; i < 551; ++i)
        g_trace_pages[2][5][i] = -80.0 + (i % 7);
    g_trace_pages[2][5][100] = -20.0;
    g_trace_measured[5] = 1;
    QMetaObject::invokeMethod(s, "ui_update");
}

bool run_measure_sweep(rvx_measure* s)
{
    s->on_btnMeasureSingleRun_clicked();
    return !s->idle ? QTest::qWaitFor([s] { return s->idle; }, 60000) : false;
}

maker measure_in(int mode)
{
    return [mode]() -> QWidget* {
        g_measure_mode = mode;
        return new rvx_measure(nullptr);
    };
}

void sweep(QWidget* w)
{
    // A box the sweep raises (none is expected once calibrated) must not hold the row up.
    modal_answers closer(w);
    closer.act = [](QDialog* d) { d->close(); };
    QVERIFY(run_measure_sweep(static_cast<rvx_measure*>(w)));
}

// A limit line across the middle of the drawn trace, so that the two cross. With
// `alarm`, the memory trace of an earlier sweep is shown beside the data and the alarm
// draws the line as crossed.
void measure_limit_across(QWidget* w, bool alarm)
{
    auto* s = static_cast<rvx_measure*>(w);
    sweep(w);
    if (alarm) {
        {
            // "Data copy to memory finished" waits for its reader otherwise.
            modal_answers closer(w);
            closer.act = [](QDialog* d) { d->close(); };
            child<QPushButton>(w, "btnMeasureDtoM")->click();
            QVERIFY(!closer.boxes().isEmpty());
        }
        sweep(w);
        child<QPushButton>(w, "btnMeasureDisplay")->click();
        child<QPushButton>(w, "btnMeasureDisplayDandM")->click();
    }
    child<QPushButton>(w, "btnMeasureLmt")->click();
    child<QPushButton>(w, "btnMeasureLimitOnOff")->click();
    s->limit_points[0].y = s->trace_curves[0]->boundingRect().center().y() * g_plot_scale_table[g_measure_mode][2];
    if (alarm)
        child<QPushButton>(w, "btnMeasureLimitAlarm")->click();
    s->ui_update();
}

void show_busy_mark(QWidget* w)
{
    auto* s = static_cast<rvx_measure*>(w);
    // The status timer would move the mark on under the checks.
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    s->idle = false;
    s->busy_anim_step = 2;
    s->draw_busy_info();
    QCOMPARE(child<QLabel>(w, "lblBusyMark")->text(), QStringLiteral(">>>"));
}

// "Scale" pressed by a touch: the key keeps the focus and shows the highlight.
void press_scale(QWidget* w)
{
    sweep(w);
    auto* key = child<QPushButton>(w, "btnMeasureAutoScale");
    QTest::mouseClick(key, Qt::LeftButton);
    QTRY_VERIFY(key->hasFocus());
}

// A keyword key of the File Filter touched and the keyboard it opens left without a
// word: the key keeps the focus and shows it, with its lone "*".
void focus_keyword_key(QWidget* w)
{
    auto* key = child<QPushButton>(w, "btnKeyWord1");
    {
        modal_answers closer(w);
        closer.act = [](QDialog* d) { d->close(); };
        QTest::mouseClick(key, Qt::LeftButton);
        QCOMPARE(closer.classes(), QStringList{QStringLiteral("rvx_char_input")});
    }
    // A window system gives the dialog back its activation when the keyboard closes;
    // the offscreen platform leaves that to the test.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(key->hasFocus());
    QCOMPARE(key->text(), QStringLiteral("*"));
}

// The spectrum's limit line between the noise and the tone, which crosses it.
void spectrum_limit_across(QWidget* w)
{
    auto* s = static_cast<rvx_spectrum*>(w);
    load_spectrum_trace(s);
    child<QPushButton>(w, "btnSpectrumLimitOnOff")->click();
    s->limit_points[0].y = -50.0;
    s->ui_update();
}

void spectrum_trace(QWidget* w)
{
    load_spectrum_trace(static_cast<rvx_spectrum*>(w));
}

// The limit line of a trace screen `s` moved to the height of M1's label along the top
// of the plot, where it ran through the labels, at a whole value as the user types it;
// `scale` turns a plot level into the screen's limit value.
template <class S>
void limit_through_marker_labels(S* s, double scale)
{
    const auto* m1 = dynamic_cast<const StackedLabelMarker*>(s->marker_items[0]);
    QVERIFY(m1 && m1->isVisible());
    const QRectF label = m1->label_rect(s->plot->canvasMap(QwtPlot::xBottom), s->plot->canvas()->contentsRect(),
                                        s->plot->canvas()->font());
    s->limit_points[0].y = std::round(s->plot->canvasMap(QwtPlot::yLeft).invTransform(label.center().y()) * scale);
    QVERIFY(QMetaObject::invokeMethod(s, "ui_update"));
    QVERIFY(s->limit_curve->isVisible() && s->limit_curve->dataSize() > 0);
    const double at = s->plot->canvasMap(QwtPlot::yLeft).transform(s->limit_curve->sample(0).y());
    QVERIFY2(label.top() <= at && at <= label.bottom(),
             qPrintable(QStringLiteral("the limit line at %1 px misses M1's label at %2..%3 px")
                            .arg(at).arg(label.top()).arg(label.bottom())));
}

// Every marker on, M5 a delta marker ("△M51"), and the limit line on through their
// labels: the labels read whole over it.
void measure_limit_through_markers(QWidget* w)
{
    auto* s = static_cast<rvx_measure*>(w);
    sweep(w);
    child<QPushButton>(w, "btnMeasureMark")->click();
    child<QPushButton>(w, "btnMeasureMarkOnOffAll")->click();
    s->marker_type[4] = measure_tools::marker_delta;
    child<QPushButton>(w, "btnMeasureLmt")->click();
    child<QPushButton>(w, "btnMeasureLimitOnOff")->click();
    limit_through_marker_labels(s, g_plot_scale_table[g_measure_mode][2]);
}

void spectrum_limit_through_markers(QWidget* w)
{
    auto* s = static_cast<rvx_spectrum*>(w);
    load_spectrum_trace(s);
    child<QPushButton>(w, "btnSpectrumMark")->click();
    child<QPushButton>(w, "btnSpectrumMarkOnOffAll")->click();
    s->marker_type[4] = measure_tools::marker_delta;
    child<QPushButton>(w, "btnSpectrumLimitOnOff")->click();
    limit_through_marker_labels(s, 1.0);
}

// The text of a field selected whole from the PC keyboard: the selected text reads on
// the selection.
void select_all_of(QWidget* w, const QString& text)
{
    auto* line = child<QLineEdit>(w, "edtInput");
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(line->selectedText(), text);
}

// A name on the keyboard's line, selected.
void select_the_name(QWidget* w)
{
    static_cast<rvx_char_input*>(w)->set_input_text(QStringLiteral("DataFile_DTF"));
    select_all_of(w, QStringLiteral("DataFile_DTF"));
}

// The spectrum's entry panel open for the bottom line, "70" typed on its keys and
// selected.
void select_typed_entry(QWidget* w)
{
    spectrum_trace(w);
    QVERIFY(QMetaObject::invokeMethod(w, "on_btnSpectrumScaleBottom_clicked"));
    for (const char* key : {"btnNum7", "btnNum0"})
        child<QPushButton>(w, key)->click();
    select_all_of(w, QStringLiteral("70"));
}

// Keys pressed by the user, so that the texts they take then are looked at too: each
// name is clicked in turn.
preparer press(std::vector<const char*> keys, const preparer& before = {})
{
    return [keys, before](QWidget* w) {
        if (before)
            before(w);
        for (const char* k : keys)
            child<QPushButton>(w, k)->click();
    };
}

// All five markers switched on by `keys` ("Marker", then "All Off"), and M4 and M5 then
// moved by `to_end` to the last point (the stop frequency, the far end of the sweep),
// where a label right of its line runs past the plot: every label must read whole and
// on its own.
preparer markers_at_both_ends(std::vector<const char*> keys, const preparer& before,
                              const std::function<void(QWidget*, int)>& to_end)
{
    return [keys, before, to_end](QWidget* w) {
        press(keys, before)(w);
        for (int k = 3; k < 5; ++k)
            to_end(w, k);
        QVERIFY(QMetaObject::invokeMethod(w, "ui_update"));
    };
}

// The LED test key after its first press ("Green Led On") or its second ("Red Led On").
preparer led_test_pressed(int state)
{
    return [state](QWidget* w) {
        g_led_test_state = state;
        child<QPushButton>(w, "btnFunc02")->click();
    };
}

maker file_dialog(int code)
{
    return [code]() -> QWidget* {
        g_file_op_mode = code;
        return new rvx_save_import(nullptr);
    };
}

// A file picked from the list by a click, as the user picks the file to import or
// delete: the File Name field shows it.
void pick_first_file(QWidget* w)
{
    auto* table = child<QTableWidget>(w, "strGridSaveImportFile");
    QVERIFY(table->rowCount() > 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    QTRY_VERIFY(child<QPushButton>(w, "edtSaveImportName")->isVisible());
}

// A dialog with a file of a very long name picked from its list, the file written
// into the dialog's folder just before it opens. The list, the name field and the
// dialog must hold it without growing.
maker with_file(const QString& path, const maker& make)
{
    return [path, make]() -> QWidget* {
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("data");
        return make();
    };
}
// A dialog opened while the firmware folder holds no file; the file is put back after.
maker with_no_firmware(const maker& make)
{
    return [make]() -> QWidget* {
        const QString file = QStringLiteral("mnt/usb/fw_2016_12_20.bin");
        const QString aside = QStringLiteral("fw_2016_12_20.bin.aside");
        QFile::rename(file, aside);
        QStringList others = QDir(QStringLiteral("mnt/usb")).entryList(QDir::Files);
        for (const QString& f : others)
            QFile::rename(QStringLiteral("mnt/usb/") + f, f + QStringLiteral(".aside"));
        QWidget* w = make();
        QFile::rename(aside, file);
        for (const QString& f : others)
            QFile::rename(f + QStringLiteral(".aside"), QStringLiteral("mnt/usb/") + f);
        return w;
    };
}

preparer pick_file_named(const char* table, const QString& name)
{
    return [table, name](QWidget* w) { QVERIFY(touch_file_row(child<QTableWidget>(w, table), name)); };
}
const QString k_long_data_name = long_file_name(QStringLiteral("DataFile_DTF"), QStringLiteral(".csv"));
const QString k_long_firmware_name = long_file_name(QStringLiteral("fw"), QStringLiteral(".bin"));

// A screen opened before any calibration: the status shows "Cal.Off" beside the red dot.
// The table's other views run calibrated (open_view sets it again).
maker uncalibrated(const maker& make)
{
    return [make]() -> QWidget* {
        put_cal_on(0);
        return make();
    };
}

QWidget* message_box()
{
    auto* b = new rvx_message_box(nullptr);
    b->set_title(QObject::tr("Warning"));
    // Two lines of the program's own, in the row's language.
    b->set_message(false, QObject::tr("Please Do Calibration"));
    b->set_message(true, measure_core::min_delta_f_hint());
    b->set_page(0);
    return b;
}

QWidget* popup()
{
    auto* p = new rvx_frmpopup(nullptr);
    p->set_text(QCoreApplication::translate("rvx_measure", "Clear"));
    p->set_popup_size(95, 71);
    p->move_to(screen_checks::device_screen().topLeft() + QPoint(600, 300));
    return p;
}

// Keeps a window open that closes itself when its work is done (the calibration
// progress ends with its calibration), so that it can be looked at.
class keep_open : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Close)
            return false;
        e->ignore();
        return true;
    }
};

QWidget* calibration_progress()
{
    auto* d = new rvx_calibration_process(nullptr);
    d->installEventFilter(new keep_open(d));
    return d;
}

// A pop-up that closes itself by its own timer (the disk probe after 100 ms, a key's
// pop-up, a box's countdown) held open as `make` builds it: its timers stopped before
// any of them can run, its closing refused, so that a slow window system, which may
// expose it only after its timer ran out, still shows it while it is looked at.
std::function<QWidget*()> held_open(std::function<QWidget*()> make)
{
    return [make] {
        QWidget* w = make();
        for (QTimer* t : w->findChildren<QTimer*>())
            t->stop();
        w->installEventFilter(new keep_open(w));
        return w;
    };
}

QWidget* main_menu_page(int page)
{
    auto* m = new rvx_main(nullptr);
    // The boot and status timers would move the pages under the checks.
    for (QTimer* t : m->findChildren<QTimer*>())
        t->stop();
    show_page(m, "stackedWidget", 2);
    show_page(m, "sWidgetMainPage", page);
    return m;
}

// The device-status page as the boot leaves it, its table filled in the row's language.
void finish_boot(QWidget* w)
{
    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(w, "stackedWidget")->currentIndex(), 2, 10000);
    // The countdown would leave the page under the checks.
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    QVERIFY(child<QTableWidget>(w, "strGridDeviceStatusInfo")->item(4, 0));
}

// The menu itself as the user reaches it: "Ok" on the device-status page colours the
// dialog in the display mode; "MEASUREMENT" opens the mode row.
void enter_main_menu(QWidget* w, bool mode_row)
{
    child<QPushButton>(w, "btnOk")->click();
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    if (mode_row)
        child<QPushButton>(w, "btnMainMeasure")->click();
}

// Tab pressed on the key that has the focus until the key `name` has it, as a keyboard
// moves the focus there.
preparer tab_to(const char* name, const preparer& before = {})
{
    return [name, before](QWidget* w) {
        if (before)
            before(w);
        auto* key = child<QWidget>(w, name);
        for (int press = 0; press < 100 && !key->hasFocus(); ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
        QVERIFY(key->hasFocus());
    };
}

// Tab pressed `presses` times from the key that has the focus, as a keyboard steps
// through a screen.
preparer tab_presses(int presses, const preparer& before = {})
{
    return [presses, before](QWidget* w) {
        if (before)
            before(w);
        for (int press = 0; press < presses; ++press)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    };
}

// The list `table` reached by Tab and its current row ticked by Space, as the user ticks
// a file from the keyboard: the tick is looked at on the focused row.
preparer tick_by_keys(const char* table)
{
    return [table](QWidget* w) {
        tab_to(table)(w);
        auto* list = child<QTableWidget>(w, table);
        QVERIFY(list->rowCount() > 0);
        QTest::keyClick(list, Qt::Key_Space);
        QVERIFY(list->hasFocus());
        QCOMPARE(list->item(list->currentRow(), 0)->checkState(), Qt::Checked);
    };
}

// The power-meter key pressed on the menu's mode row with no meter on the line: "open
// power meter error!" answered by a touch on its "Ok", which closes the screen too.
void power_meter_error_answered(QWidget* w)
{
    enter_main_menu(w, true);
    const QByteArray port = qgetenv("RVX_PORT_POWERMETER");
    qputenv("RVX_PORT_POWERMETER", "no-meter-here");
    bool told = false;
    act_on_next_modal<rvx_message_box>([&told](rvx_message_box* box) {
        told = true;
        QTest::mouseClick(child<QPushButton>(box, "btnOkB"), Qt::LeftButton);
    });
    child<QPushButton>(w, "btnMeasurePowerMeter")->click();
    qputenv("RVX_PORT_POWERMETER", port);
    QVERIFY(told);
    for (QTimer* t : w->findChildren<QTimer*>())
        t->stop();
    // The menu is in front again, nothing over it; given the time to become the active
    // window, which the screen checks judge.
    QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == w);
    (void)QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
}

// A standard chosen from the list by the signal key, as the user chooses it: CDMA800
// Downlink, one of the list's longest names, which the dialog's field shows.
preparer choose_standard(const char* key, const char* name)
{
    return [key, name](QWidget* w) {
        modal_answers user(w);
        user.then([name](QDialog* d) {
            auto* grid = d->findChild<QTableWidget*>();
            const int row = grid ? row_with_text(grid, 0, shown_setting_name(QString::fromLatin1(name))) : -1;
            if (row < 0) {
                d->close(); // a list left open would hold the row up until its time runs out
                QFAIL(name);
            }
            grid->scrollToItem(grid->item(row, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 0)).center());
            QTest::keyClick(d, Qt::Key_Equal);
        });
        QTest::mouseClick(child<QPushButton>(w, key), Qt::LeftButton);
        QVERIFY(user.done());
        QCOMPARE(name_in_field(child<QPushButton>(w, key)), shown_setting_name(QString::fromLatin1(name)));
    };
}

// The settings pages, the hidden ones too: they are reachable by their keys.
maker system_settings_page(int page)
{
    return [page]() -> QWidget* {
        auto* d = new rvx_dlg_sysset(nullptr);
        child<QPushButton>(d, "btnUserInfoSet")->click();
        show_page(d, "stackedWidget", page);
        return d;
    };
}

maker device_information_page(int page)
{
    return [page]() -> QWidget* {
        auto* d = new rvx_dlg_about(nullptr);
        show_page(d, "stackedWidget", page);
        return d;
    };
}

// The power meter's band page, by its key.
void show_band_page(QWidget* w)
{
    child<QPushButton>(w, "btnFrqSel")->click();
}

const std::vector<screen_view>& views()
{
    static const std::vector<screen_view> v = {
        {"main_menu_0", [] { return new rvx_main(nullptr); }, finish_boot},
        {"main_menu_1", [] { return main_menu_page(1); }, {}},
        {"main_menu", [] { return main_menu_page(0); }, [](QWidget* w) { enter_main_menu(w, false); }},
        {"main_menu_modes", [] { return main_menu_page(0); }, [](QWidget* w) { enter_main_menu(w, true); }},
        // The focus moved by Tab onto the menu's icon keys, images all over.
        {"main_menu_tab", [] { return main_menu_page(0); },
         tab_to("btnMainCalibration", [](QWidget* w) { enter_main_menu(w, false); })},
        {"main_menu_after_power_meter_error", [] { return main_menu_page(0); }, power_meter_error_answered},
        {"main_menu_modes_tab", [] { return main_menu_page(0); },
         tab_to("btnMeasureDistanceVswr", [](QWidget* w) { enter_main_menu(w, true); })},
        {"measure_dtf", measure_in(0), sweep},
        {"measure_freq_rl", measure_in(2), sweep},
        {"measure_cable_loss", measure_in(4), sweep},
        {"measure_dtf_limit", measure_in(0), [](QWidget* w) { measure_limit_across(w, false); }},
        {"measure_scale_pressed", measure_in(0), press_scale},
        {"measure_side_bar_focused", measure_in(0), tab_to("btnSideBarSwitch", sweep)},
        {"measure_markers_all_on", measure_in(0),
         markers_at_both_ends({"btnMeasureMark", "btnMeasureMarkOnOffAll"}, sweep,
                              [](QWidget* w, int k) { static_cast<rvx_measure*>(w)->marker_points[k].x = g_dtf_stop_dist; })},
        {"measure_filters_on", measure_in(0),
         press({"btnMeasureDigitalFilter", "btnMeasureFilterSmooth", "btnMeasureFilterAverage"}, sweep)},
        {"measure_scan_speed_pressed", measure_in(2), press({"btnMeasureScanSpeed"})},
        {"measure_freq_rl_limit_alarm", measure_in(2), [](QWidget* w) { measure_limit_across(w, true); }},
        {"measure_dtf_limit_through_markers", measure_in(0), measure_limit_through_markers},
        // The limit as one line: the values of points 2 to 5 stay shown, their keys disabled.
        {"measure_dtf_single_limit", measure_in(0),
         [](QWidget* w) {
             press({"btnMeasureLimitSingleSeg"}, [](QWidget* s) { measure_limit_across(s, false); })(w);
             QVERIFY(child<QWidget>(w, "edtLmtLY1")->isVisible() && !child<QWidget>(w, "edtLmtLY1")->isEnabled());
         }},
        {"measure_uncalibrated", uncalibrated(measure_in(0)), {}},
        // Fifteen Tabs on, where the plot's canvas once took the focus and showed nothing.
        {"measure_tab_15", measure_in(0), tab_presses(15, sweep)},
        // The entry line opened for the top of a manual scale: the field has the focus.
        {"measure_entry_focused", measure_in(0),
         [](QWidget* w) {
             press({"btnMeasureAutoScale", "btnMeasureScaleManual", "btnMeasureScaleTop"}, sweep)(w);
             QTRY_VERIFY(child<QLineEdit>(w, "edtInput")->hasFocus());
         }},
        // A sweep under way: the busy mark on the title strip at its third step, ">>>".
        {"measure_busy", measure_in(0), show_busy_mark},
        // The lists with the focus on their current row, come by Tab.
        {"measure_cable_list_focused", [] { return new rvx_measure_cable_style(nullptr); },
         tab_to("strGridMeasureCable")},
        {"measure_signal_list_focused", [] { return new rvx_measure_signal_style(nullptr); },
         tab_to("strGridMeasureSignal")},
        // Opened on the cable in force, as DTF Parameter opens it: its row chosen, deep in
        // the list, and the focus on it.
        {"measure_cable_list_in_force_focused",
         [] {
             return new rvx_measure_cable_style(
                 nullptr, measure_setup::cable_row_in_force(QStringLiteral("[LMR400]"), 0.85, {1000, 0.135, 2500, 0.222}));
         },
         tab_to("strGridMeasureCable")},
        {"measure_frequency_set", [] { return new rvx_measure_frequency_set(nullptr); }, {}},
        {"measure_distance_set", [] { return new rvx_measure_distance_set(nullptr); }, {}},
        {"measure_cable_list", [] { return new rvx_measure_cable_style(nullptr); }, {}},
        {"measure_signal_list", [] { return new rvx_measure_signal_style(nullptr); }, {}},
        {"measure_cable_cal", [] { return new rvx_measure_cable_cal(nullptr); }, {}},
        {"measure_process", [] { return new rvx_measure_process(nullptr); }, {}},
        {"calibration", [] { return new rvx_calibration(nullptr); }, {}},
        {"calibration_smoothing_on", [] { return new rvx_calibration(nullptr); }, press({"btnCalibrationSmooth"})},
        {"calibration_uncalibrated", uncalibrated([] { return new rvx_calibration(nullptr); }), {}},
        {"calibration_set", [] { return new rvx_calibration_set(nullptr); }, {}},
        // The default kit chosen: its phases are shown, their keys disabled.
        {"calibration_set_default_kit", [] { return new rvx_calibration_set(nullptr); },
         [](QWidget* w) {
             child<QRadioButton>(w, "rbCalKitPNA")->click();
             QVERIFY(!child<QPushButton>(w, "edtCalibrationInitPhase_Open")->isEnabled());
         }},
        {"calibration_set_cdma800", [] { return new rvx_calibration_set(nullptr); },
         choose_standard("edtCalibrationSetSignalType", "CDMA800 Downlink"), true},
        {"calibration_set_wimax", [] { return new rvx_calibration_set(nullptr); },
         choose_standard("edtCalibrationSetSignalType", "WIMAX 3.5G Downlink"), true},
        {"measure_frequency_set_wimax", [] { return new rvx_measure_frequency_set(nullptr); },
         choose_standard("edtmeasureSetSignalType", "WIMAX 3.5G Downlink"), true},
        {"spectrum_set_wimax", [] { return new rvx_spectrum_set(nullptr); },
         choose_standard("edtSetSignalType", "WIMAX 3.5G Downlink"), true},
        {"measure_distance_set_longest_cable", [] { return new rvx_measure_distance_set(nullptr); },
         choose_standard("edtmeasureSetCableType", "[VXL7-50 1-5/8]"), true},
        // The kit group by Tab: Space there chooses the manual kit.
        {"calibration_set_kit_group_focused", [] { return new rvx_calibration_set(nullptr); },
         tab_to("gpbSelCalKitType")},
        {"calibration_process", calibration_progress, {}},
        {"calibration_ecal_process", [] { return new rvx_calibration_ecal_process(nullptr); }, {}},
        {"file_save_measure", file_dialog(0), [](QWidget* w) { select_first_row(w, "strGridSaveImportFile"); }},
        {"file_import_measure", file_dialog(2), [](QWidget* w) { select_first_row(w, "strGridSaveImportFile"); }},
        {"file_save_data_measure", file_dialog(5), {}},
        // The name's own part typed as long as the keyboard takes it, of its widest
        // character in the row's language.
        {"file_save_longest_typed_part", file_dialog(0),
         [](QWidget* w) {
             act_on_next_modal<rvx_char_input>([](rvx_char_input* keyboard) {
                 keyboard->set_input_text(longest_typed_text(QApplication::font()));
                 child<QPushButton>(keyboard, "btnCharInputEnter")->click();
             }, w);
             child<QPushButton>(w, "edtSaveImportOth")->click();
             QCOMPARE(name_in_field(child<QPushButton>(w, "edtSaveImportOth")), longest_typed_text(QApplication::font()));
             // A window system gives the dialog back its activation when the keyboard
             // closes; the offscreen platform leaves that to the test.
             w->activateWindow();
             QVERIFY(QTest::qWaitForWindowActive(w));
         }},
        {"file_import_picked", file_dialog(6), pick_first_file},
        // Tab into the list with no file chosen: its first row has the focus, not the
        // look of a choice.
        {"file_import_list_focused", file_dialog(6), tab_to("strGridSaveImportFile")},
        {"file_delete_picked", file_dialog(7), pick_first_file},
        {"file_delete_all_selected", file_dialog(7), press({"btnSelectAll"})},
        {"file_delete_ticked_by_keys", file_dialog(7), tick_by_keys("strGridSaveImportFile")},
        {"file_save_type_focused", file_dialog(0), tab_to("cBoxSaveImportChoix")},
        // The focus on the sort key that is not checked, beside the one that is.
        {"file_save_focus_by_name", file_dialog(0), tab_to("btnSortByName")},
        {"file_manager", [] { return new rvx_dlg_file_manager(nullptr); },
         [](QWidget* w) { select_first_row(w, "strGridInternalDisk"); }},
        {"file_manager_list_focused", [] { return new rvx_dlg_file_manager(nullptr); },
         tab_to("strGridInternalDisk", [](QWidget* w) { select_first_row(w, "strGridInternalDisk"); })},
        {"file_manager_ticked_by_keys", [] { return new rvx_dlg_file_manager(nullptr); },
         tick_by_keys("strGridInternalDisk")},
        // Tab goes on from the list to the keys below it.
        {"file_manager_tab_past_list", [] { return new rvx_dlg_file_manager(nullptr); },
         tab_to("btnHome", tab_to("strGridInternalDisk"))},
        {"file_filter", [] { return new rvx_dlg_file_filter(nullptr); }, {}},
        {"file_filter_keyword_focused", [] { return new rvx_dlg_file_filter(nullptr); }, focus_keyword_key},
        // Opened as the file manager opens it: the stored keywords handed over.
        {"file_filter_stored_keywords",
         [] {
             auto* f = new rvx_dlg_file_filter(nullptr);
             QString stored[k_keyword_count];
             if (load_keyword_setting(&stored[0], &stored[1], &stored[2]))
                 for (int i = 0; i < k_keyword_count; ++i)
                     f->set_keyword(i, stored[i].isEmpty() ? QStringLiteral("*") : stored[i]);
             return f;
         },
         {}},
        {"preview",
         [] {
             QImage shot(400, 240, QImage::Format_RGB32);
             shot.fill(Qt::darkCyan);
             return new rvx_preview_screen(QPixmap::fromImage(shot));
         },
         {}},
        {"spectrum", [] { return new rvx_spectrum(nullptr); }, spectrum_trace},
        {"spectrum_limit", [] { return new rvx_spectrum(nullptr); }, spectrum_limit_across},
        {"spectrum_limit_alarm", [] { return new rvx_spectrum(nullptr); },
         press({"btnSpectrumLmt", "btnSpectrumLimitAlarm"}, spectrum_limit_across)},
        {"spectrum_markers_all_on", [] { return new rvx_spectrum(nullptr); },
         markers_at_both_ends({"btnSpectrumMark", "btnSpectrumMarkOnOffAll"}, spectrum_trace,
                              [](QWidget* w, int k) { static_cast<rvx_spectrum*>(w)->marker_state[k].index = 550; })},
        {"spectrum_limit_through_markers", [] { return new rvx_spectrum(nullptr); }, spectrum_limit_through_markers},
        {"spectrum_entry_selected", [] { return new rvx_spectrum(nullptr); }, select_typed_entry},
        {"spectrum_filters_on", [] { return new rvx_spectrum(nullptr); },
         press({"btnSpectrumDigitalFilter", "btnSpectrumFilterSmooth", "btnSpectrumFilterAverage"}, spectrum_trace)},
        // The measurement-function row: its slot is the only way there.
        {"spectrum_functions", [] { return new rvx_spectrum(nullptr); },
         [](QWidget* w) { QVERIFY(QMetaObject::invokeMethod(w, "on_btnSpectrumModeSwitch_clicked")); }},
        // The ACP read-out strip, measured on a drawn trace.
        {"spectrum_acp", [] { return new rvx_spectrum(nullptr); },
         [](QWidget* w) {
             load_spectrum_trace(static_cast<rvx_spectrum*>(w));
             QVERIFY(QMetaObject::invokeMethod(w, "on_btnSpectrumModeSwitch_clicked"));
             QVERIFY(QMetaObject::invokeMethod(w, "on_btnModeACP_clicked"));
         }},
        // The OBW read-out strip ("99 %"), measured on a drawn trace.
        {"spectrum_obw", [] { return new rvx_spectrum(nullptr); },
         [](QWidget* w) {
             load_spectrum_trace(static_cast<rvx_spectrum*>(w));
             QVERIFY(QMetaObject::invokeMethod(w, "on_btnSpectrumModeSwitch_clicked"));
             QVERIFY(QMetaObject::invokeMethod(w, "on_btnModeOBW_clicked"));
         }},
        {"spectrum_set", [] { return new rvx_spectrum_set(nullptr); }, {}},
        {"power_meter", [] { return new rvx_dlg_power_meter(nullptr); }, {}},
        {"power_meter_set", [] { return new rvx_dlg_power_meter_set(nullptr); }, {}},
        {"power_meter_set_bands", [] { return new rvx_dlg_power_meter_set(nullptr); }, show_band_page},
        // The user-defined frequency chosen: the built-in bands are shown disabled.
        {"power_meter_set_user_band", [] { return new rvx_dlg_power_meter_set(nullptr); },
         [](QWidget* w) {
             show_band_page(w);
             child<QRadioButton>(w, "rbCustomFrq")->click();
             QVERIFY(!child<QWidget>(w, "gpbBuildInFrqTbl")->isEnabled());
         }},
        {"gain_user", [] { return new rvx_dlg_usr_gain_cal(nullptr); }, {}},
        {"gain_factory", [] { return new rvx_gain_calibration(nullptr); }, {}},
        {"gain_factory_tab", [] { return new rvx_gain_calibration(nullptr); }, tab_to("btnMeasureGetADC")},
        {"gain_factory_set", [] { return new rvx_gain_calibration_set(nullptr); }, {}},
        {"system_settings_0", system_settings_page(0), {}},
        {"system_settings_1", system_settings_page(1), {}},
        {"system_settings_2", system_settings_page(2), {}},
        {"system_settings_3", system_settings_page(3), {}},
        {"system_settings_4", system_settings_page(4), {}},
        {"system_settings_5", system_settings_page(5), {}},
        {"system_settings_6", system_settings_page(6), {}},
        {"system_settings_7", system_settings_page(7), {}},
        {"device_information_0", device_information_page(0), {}},
        {"device_information_1", device_information_page(1), {}},
        {"device_information_2", device_information_page(2), {}},
        {"device_information_3", device_information_page(3), {}},
        {"help_update", [] { return new rvx_help_update(nullptr); }, {}},
        {"help_update_list_focused", [] { return new rvx_help_update(nullptr); }, tab_to("strGridHelpUpdateFile")},
        // The folder without a file: the list has nothing to show the focus on.
        {"help_update_empty", with_no_firmware([] { return new rvx_help_update(nullptr); }), tab_to("btnHelpUpdateBack")},
        {"factory_mode", [] { return new rvx_factorymode(nullptr); }, {}},
        // Entered as the instrument enters it: its software row names the mode.
        {"factory_mode_debug",
         [] {
             g_debug_mode = 1;
             auto* d = new rvx_factorymode(nullptr);
             g_debug_mode = 0;
             return d;
         },
         {}},
        {"factory_mode_led_green", [] { return new rvx_factorymode(nullptr); }, led_test_pressed(0)},
        {"factory_mode_led_red", [] { return new rvx_factorymode(nullptr); }, led_test_pressed(1)},
        {"factory_set_sn", [] { return new rvx_set_sn(nullptr); }, {}},
        {"factory_keypad_test", [] { return new rvx_keypad_test(nullptr); }, {}},
        {"factory_fan_test", [] { return new rvx_fan_test(nullptr); }, {}},
        {"factory_external_io_test", [] { return new rvx_external_io_test(nullptr); }, {}},
        {"factory_lcd_test", [] { return new rvx_lcd_test(nullptr); }, {}},
        {"message_box", held_open(message_box), {}},
        {"number_input", [] { return new rvx_num_input(nullptr); }, {}},
        {"char_input", [] { return new rvx_char_input(nullptr); }, {}},
        {"char_input_name_selected", [] { return new rvx_char_input(nullptr); }, select_the_name},
        {"popup", held_open(popup), {}},
        {"backlight", [] { return new rvx_system_set_backlight(nullptr); }, {}},
        {"backlight_tab", [] { return new rvx_system_set_backlight(nullptr); }, tab_to("btnBklLv2")},
        // The lowest level: one bar lit, three not.
        {"backlight_lowest", [] { return new rvx_system_set_backlight(nullptr); }, press({"btnBklLv1"})},
        {"power_mode_process", held_open([] { return new rvx_system_set_pwrmode_process(nullptr); }), {}},
        {"external_disk", held_open([] { return new rvx_enumerate_external_disk(nullptr); }), {}},
        // Last, so that the long names show in no other view's list.
        {"file_import_long_name", with_file(QStringLiteral("MeasureData/") + k_long_data_name, file_dialog(6)),
         pick_file_named("strGridSaveImportFile", k_long_data_name)},
        {"help_update_long_name",
         with_file(QStringLiteral("mnt/usb/") + k_long_firmware_name, [] { return new rvx_help_update(nullptr); }),
         pick_file_named("strGridHelpUpdateFile", k_long_firmware_name)},
    };
    return v;
}

// The languages this run looks at: the one RVX_LOOKS_LANGUAGE names ("english",
// "chinese", "spanish"), else all. CTest runs one program per language and scheme side
// by side: the whole table in one takes longer than a test may on a busy machine.
std::vector<shown_language> looked_at_languages()
{
    const QByteArray only = qgetenv("RVX_LOOKS_LANGUAGE");
    std::vector<shown_language> out;
    for (const shown_language& l : k_shown_languages)
        if (only.isEmpty() || only == l.name)
            out.push_back(l);
    return out;
}

// The schemes this run looks at: the one RVX_LOOKS_SCHEME names (0..3), else all.
std::vector<int> looked_at_schemes()
{
    const QByteArray only = qgetenv("RVX_LOOKS_SCHEME");
    std::vector<int> out;
    for (int m = 0; m < 4; ++m)
        if (only.isEmpty() || only == QByteArray::number(m))
            out.push_back(m);
    return out;
}

// The share of the views this run looks at: RVX_LOOKS_PART "k/n" takes every n-th of
// the numbers it is given from the k-th (0-based), else all. CTest splits each language
// and scheme so, as one run of them all took most of its time limit on a busy machine.
bool in_looked_at_part(int number)
{
    const QList<QByteArray> part = qgetenv("RVX_LOOKS_PART").split('/');
    if (part.size() != 2)
        return true;
    const int n = std::max(1, part[1].toInt());
    return number % n == part[0].toInt();
}

// Whether this run checks the views that look the same in every scheme (the longest
// names, shown in the default scheme) numbered `view`: a run of one scheme takes every
// fourth of them, so that the four runs share them out, and the parts of it share those.
bool looks_at_scheme_free_view(int view)
{
    const std::vector<int> schemes = looked_at_schemes();
    return schemes.size() == 4 ? in_looked_at_part(view)
                               : schemes.size() == 1 && view % 4 == schemes.front() && in_looked_at_part(view / 4);
}

// Rows "<view> <language> mode <m>" for the view `view` in every language and scheme
// looked at.
void add_view_rows(int view, const QStringList& texts = {})
{
    for (const shown_language& l : looked_at_languages())
        for (int m : looked_at_schemes())
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 mode %3").arg(QLatin1String(views()[size_t(view)].name),
                                                                            QLatin1String(l.name)).arg(m)))
                << view << texts << m << QString::fromLatin1(l.catalogue) << l.language;
}

void add_view_columns()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<int>("language");
}

// A view opened in the row's language and scheme and brought to the state looked at.
struct opened_view {
    language_scope lang;
    display_mode_scope scheme;
    std::unique_ptr<QWidget> window;
    opened_view(const QString& catalogue, int language, int mode) : lang(catalogue, language), scheme(mode) {}
};

// Opens the view `view` into `o`; the caller checks QTest::currentTestFailed().
void open_view(opened_view* o, int view, int language)
{
    QVERIFY(o->lang.loaded);
    g_system_setting.language_index = language;
    clear_trace_pages();
    put_cal_on(1); // the uncalibrated views clear it in their maker
    g_scan_speed = 1;
    g_system_setting.backlight_index = 1; // the lowest level's view presses its key
    fill_battery_info(); // in the row's language, as the program fills it after its language
    const screen_view& v = views()[size_t(view)];
    o->window.reset(v.make());
    o->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(o->window.get()));
    if (v.prepare)
        v.prepare(o->window.get());
    QTRY_VERIFY(o->window->isVisible());
}

// The view of the current row, opened in the row's language and scheme; null when it
// would not open (the row has failed).
std::unique_ptr<opened_view> open_row_view()
{
    QFETCH(int, view);
    QFETCH(int, mode);
    QFETCH(QString, catalogue);
    QFETCH(int, language);
    auto o = std::make_unique<opened_view>(catalogue, language, mode);
    open_view(o.get(), view, language);
    if (QTest::currentTestFailed())
        return nullptr;
    return o;
}

// The index of the view named `name`, -1 when there is none.
int view_named(const char* name)
{
    const auto& all = views();
    const auto it = std::find_if(all.begin(), all.end(), [&](const screen_view& v) { return !std::strcmp(v.name, name); });
    return it == all.end() ? -1 : int(it - all.begin());
}

// The findings of `check` on the current row's view that name one of the row's texts
// (by the start of its name, or its whole name when `whole`); none when the view would
// not open (the row has failed).
QStringList row_text_findings(const std::function<QStringList(QWidget*)>& check, bool whole)
{
    QFETCH(QStringList, texts);
    const std::unique_ptr<opened_view> o = open_row_view();
    QStringList out;
    if (!o)
        return out;
    for (const QString& p : check(o->window.get()))
        for (const QString& t : texts)
            if (p.contains(QLatin1Char(' ') + t + (whole ? QStringLiteral(" ") : QString())))
                out << p;
    return out;
}

void write_file(const QString& path, const QByteArray& bytes = "data")
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// A name of `length` characters, as a site names its cables and a PC stores them: no
// blank for a line to break at.
QString long_name(int length)
{
    QString name;
    while (name.size() < length)
        name += QStringLiteral("NorthTower_Sector3_Feeder@");
    return name.left(length);
}

// Every name that comes from outside the program at its longest, in place while one
// view of the walk is open, and gone again after it (each row sets it up afresh): the
// stored cable and signal names and user information of thousands of characters, list
// files with such names and numbers written out to many places, the on-screen
// keyboard's longest keywords in the language's font, a file of the longest name in
// every data folder, a factory title line of a thousand characters, the longest
// identity a power meter sends. The files' names hold the keywords, so that the file
// manager lists them.
class longest_names {
public:
    longest_names()
        : cable(g_cable_setting), signal(g_signal_setting), user(g_user_info),
          meter{g_pm_hw_version, g_pm_sw_version, g_pm_serial}
    {
        const QString keyword = longest_typed_text(QApplication::font());
        g_cable_setting.cable_name = long_name(3000);
        g_signal_setting.signal_name = long_name(3000);
        g_user_info = {long_name(3000), long_name(3000), long_name(3000), long_name(3000), long_name(3000),
                       long_name(3000)};
        QVERIFY(save_user_info_setting());
        QVERIFY(save_keyword_setting(keyword, keyword, keyword));
        // Ten of the widest Latin-1 characters: the meter's identity fields hold no more.
        g_pm_hw_version = g_pm_sw_version = g_pm_serial = QString(10, QLatin1Char('W'));
        const QByteArray name = long_name(3000).toUtf8();
        const QByteArray row604 = long_name(604).toUtf8();
        const QByteArray digits = "0.84000000000000000000000000000000000000000000000000000";
        put(measure_setup::cable_list_path(), row604 + ",0.84,1000,0.196,2500,0.313,9,\n" + name
                                                + ",0.84,1000,0.196,2500,0.313,8,\n[LMR400]," + digits + ","
                                                + digits + "," + digits + "," + digits + "," + digits + ",7,\n");
        put(measure_setup::signal_list_path(), name + ",1920,1980,9,\n" + row604 + ",1920,1980,8,\n[Wide]," + digits
                                                 + "," + digits + ",7,\n");
        put(QStringLiteral("DebugModeSetLv1.ini"), "[DebugMode-Setting]\nPara0=" + long_name(1000).toUtf8() + "\n");
        for (const char* folder : {"CalibrationData/", "MeasureData/", "PowerMeterData/", "SpectrumData/", "mnt/sd/",
                                   "mnt/usb/"})
            put(QLatin1String(folder) + long_file_name(QStringLiteral("DataFile_DTF_CalFile_PowerMeterDataFile_") + keyword,
                                                      QStringLiteral(".csv")),
                "data");
    }
    ~longest_names()
    {
        for (const QString& f : qAsConst(written))
            QFile::remove(f);
        g_cable_setting = cable;
        g_signal_setting = signal;
        g_user_info = user;
        save_user_info_setting();
        g_pm_hw_version = meter[0];
        g_pm_sw_version = meter[1];
        g_pm_serial = meter[2];
    }

private:
    void put(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        write_file(path, bytes);
        written << path;
    }

    cable_setting cable;
    signal_setting signal;
    user_info user;
    QString meter[3];
    QStringList written{settings_file_path(k_keyword_setting_file)};
};

} // namespace

class tst_shell_looks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!looked_at_languages().empty(), "RVX_LOOKS_LANGUAGE names no language");
        QVERIFY2(!looked_at_schemes().empty(), "RVX_LOOKS_SCHEME names no scheme");
        start_dialog_fixture();
        shell_test::make_settings_dir();
        fill_battery_info();
        QVERIFY(QDir().mkpath(g_data_dir));
        QVERIFY(QDir().mkpath(QStringLiteral("MeasureData")));
        QVERIFY(QDir().mkpath(QStringLiteral("mnt/usb")));
        write_file(QStringLiteral("BrdId.bin"), "123456789\n");
        // Two, so that the picker's list is looked at as one moves through it.
        write_file(QStringLiteral("mnt/usb/fw_2016_12_20.bin"));
        write_file(QStringLiteral("mnt/usb/fw_2017_03_01.bin"));
        for (const char* f : {"MeasureData/DataFile_DTF_1.csv", "MeasureData/DataFile_DTF_2.csv",
                              "MeasureData/DataFile_FRL_1.csv"})
            write_file(QString::fromLatin1(f));
        g_external_disk_found = 1;
        // Calibrated, so that the measurement screens sweep and draw; 137 points keep
        // the sweeps short.
        g_signal_setting.points_index = 0;
        // Distances the 137-point sweep reaches (3.4 m): ones beyond it would be cut as a
        // DTF screen opens, and the box saying so would stand over the screen looked at.
        g_dtf_start_dist = 0.0;
        g_dtf_stop_dist = 3.0;
        rvx_calibration_thread cal;
        for (int slot = 0; slot < 3; ++slot) {
            g_sweep_slot = slot;
            cal.do_calibration();
        }
        QVERIFY(g_cal_on);
        g_cable_setting.cable_name = QStringLiteral("[LMR400]");
        // The power meter gets a line that opens and never answers: its screen stays up.
        qputenv("RVX_PORT_POWERMETER", "/dev/ptmx");
    }
    void cleanupTestCase() { stop_dialog_fixture(); }

    void every_screen_passes_the_checks_data()
    {
        add_view_columns();
        for (int v = 0; v < int(views().size()); ++v)
            if (in_looked_at_part(v))
                add_view_rows(v);
    }
    void every_screen_passes_the_checks()
    {
        QFETCH(int, view);
        QFETCH(int, mode);
        QFETCH(int, language);
        const std::unique_ptr<opened_view> o = open_row_view();
        if (!o)
            return;
        QWidget* w = o->window.get();
        const screen_view& v = views()[size_t(view)];
        // The layout a last key press asked for (a caption that changed) in place, as the
        // user sees it: the checks share one picture of the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QStringList problems = screen_checks::screen_problems(w, screen_checks::device_screen());
        save_shot(w, QStringLiteral("%1_l%2_m%3").arg(QLatin1String(v.name)).arg(language).arg(mode));
        // Last, as it moves the focus: a keyboard's Tab walks the keys in the order they
        // stand, and enters a group of radio buttons at the one chosen (keys that each
        // scheme or language sizes or shows otherwise stand otherwise).
        problems += screen_checks::tab_sequence_problems(w);
        // The whole list, which the test log would cut short.
        for (const QString& p : problems)
            std::fprintf(stderr, "  %s: %s\n", QTest::currentDataTag(), qPrintable(p));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, the first: %2").arg(problems.size()).arg(problems.value(0))));
    }

    // Names from outside the program at their longest (longest_names): every window
    // keeps within the panel and cuts no text, in every language; what is too long for
    // its place is elided there, or scrolls in a file list.
    void every_screen_holds_the_longest_names_data()
    {
        add_view_columns();
        for (int v = 0; v < int(views().size()); ++v) {
            if (!looks_at_scheme_free_view(v) || views()[size_t(v)].picks_builtin_entry)
                continue;
            for (const shown_language& l : looked_at_languages())
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(views()[size_t(v)].name),
                                                                     QLatin1String(l.name))))
                    << v << QStringList() << 0 << QString::fromLatin1(l.catalogue) << l.language;
        }
    }
    void every_screen_holds_the_longest_names()
    {
        QFETCH(int, view);
        QFETCH(int, mode);
        QFETCH(QString, catalogue);
        QFETCH(int, language);
        opened_view o(catalogue, language, mode);
        const longest_names names; // in the language's font
        if (QTest::currentTestFailed())
            return;
        open_view(&o, view, language);
        if (QTest::currentTestFailed())
            return;
        QWidget* w = o.window.get();
        // The layout a last key press asked for (a caption that changed) in place, as
        // the user sees it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect panel = screen_checks::device_screen();
        const QStringList problems = screen_checks::window_fit_problems(panel) + screen_checks::geometry_problems(w, panel)
                                     + screen_checks::cut_text_problems(w) + screen_checks::cut_cell_problems(w)
                                     + screen_checks::caption_fit_problems(w) + screen_checks::scroll_bar_problems(w);
        save_shot(w, QStringLiteral("longest_%1_l%2").arg(QLatin1String(views()[size_t(view)].name)).arg(language));
        for (const QString& p : problems)
            std::fprintf(stderr, "  %s: %s\n", QTest::currentDataTag(), qPrintable(p));
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems, the first: %2").arg(problems.size()).arg(problems.value(0))));
    }

    // Texts that ran into a frame, a grid line, a field or the next indicator, as the
    // Spanish screens showed them: each keeps its margin in every language and scheme.
    void texts_keep_clear_of_their_neighbours_data()
    {
        add_view_columns();
        const struct {
            const char* view;
            QStringList texts;
        } places[] = {
            {"calibration", {"lblCalibrationChoix"}},
            {"measure_dtf", {"lblMeasureFrequencyEndVision"}},
            {"spectrum", {"lblSpectrumFrequencyEndVision"}},
            {"file_save_measure", {"lblSaveImportPosition", "lblSaveImportFileName", "lblSaveImportChoix"}},
            {"file_import_picked", {"lblSaveImportFileName", "lblSaveImportChoix"}},
            {"help_update", {"lblHelpUpdateFileName"}},
            {"device_information_0", {"strGridVersionInfo row header"}},
            {"device_information_2", {"strGridDiskInfo"}},
            {"factory_mode", {"strGridVersionInfo row header", "strGridDiskInfo"}},
            {"factory_fan_test", {"rbLeftFanOn", "rbRightFanOn", "rbAllFanOn"}},
            {"calibration_set",
             {"rbCalKitPNA", "rbPoint137", "rbPoint275", "rbPoint551", "lblCalibrationSetUnitConversion1",
              "lblCalibrationSetUnitConversion2"}},
            {"gain_factory_set", {"label", "label_3", "label_4", "lblMeasureSetFrequencyStart"}},
            {"power_meter_set_bands", {"rbFrq"}},
            {"power_meter_set", {"strGridVersionInfo"}},
            // Lists and tables: their cells and headers.
            {"measure_cable_list", {"strGridMeasureCable"}},
            {"measure_signal_list", {"strGridMeasureSignal"}},
            {"main_menu_0", {"strGridDeviceStatusInfo"}},
            {"system_settings_4", {"strGridUserInfo"}},
            // The dots between the address fields, the ends of the backlight scale.
            {"system_settings_7", {"lblDot"}},
            {"system_settings_2", {"lblBklMin", "lblBklMax"}},
            {"backlight", {"lblBklMin", "lblBklMax"}},
        };
        for (const auto& p : places) {
            const int view = view_named(p.view);
            QVERIFY2(view >= 0, p.view);
            if (in_looked_at_part(int(&p - places)))
                add_view_rows(view, p.texts);
        }
    }
    void texts_keep_clear_of_their_neighbours()
    {
        const QStringList problems = row_text_findings(screen_checks::text_margin_problems, false);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Texts drawn in thin strokes, as the schemes' colours first left them: night
    // vision's orange labels, read-outs, busy mark and "*" keys, the Chinese "Cal.On"
    // in green. Each reads at 4.5:1 in the cores of its strokes, in every language and
    // scheme.
    void thin_texts_read_as_drawn_data()
    {
        add_view_columns();
        const struct {
            const char* view;
            QStringList texts;
        } places[] = {
            {"file_filter", {"btnKeyWord1", "btnKeyWord2", "btnKeyWord3"}},
            {"spectrum_acp", {"lblUpper", "lblMainCHPwr", "lblCHSpacing"}},
            {"spectrum_obw", {"lblPwrRatioValue", "lblOBWValue"}},
            {"measure_busy", {"lblBusyMark"}},
            {"measure_dtf",
             {"lblMeasurePoint", "lblMeasureFrequencyStart", "lblMeasureFrequencyStartVision",
              "lblMeasureFrequencyEnd"}},
            {"calibration", {"lblCalibrationOnOff", "lblCalibrationOpenFinish", "lblCalibration50omsFinish"}},
            {"calibration_uncalibrated", {"lblCalibrationOnOff"}},
            {"system_settings_7", {"lblDot"}},
        };
        for (const auto& p : places) {
            const int view = view_named(p.view);
            QVERIFY2(view >= 0, p.view);
            if (in_looked_at_part(int(&p - places)))
                add_view_rows(view, p.texts);
        }
    }
    void thin_texts_read_as_drawn()
    {
        const QStringList problems = row_text_findings(screen_checks::text_contrast_problems, true);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_shell_looks)
#include "tst_shell_looks.moc"
