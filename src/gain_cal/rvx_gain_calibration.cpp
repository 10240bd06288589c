/*
 * Runs a full-screen dialog that captures raw receiver samples with a hand-set front end, plots
 * them and writes them to raw-data files. The front-end keys only edit `frontend`; a single scan
 * or a sweep then sends it to the board, arms the capture and reads two rows into the shared trace
 * pages, from which the level, the curves and the file are made. Opening copies the shared pages,
 * their flags and the measure mode before taking over mode 3, and restore_shared_state puts them
 * back once, from Home or from the destructor. While `capturing` is set, key, panel and mouse
 * input is turned away, and a timer keeps the status line current.
 */
#include "gain_cal/rvx_gain_calibration.h"
#include "ui_rvx_gain_calibration.h"

#include "app/base/board.h"
#include "app/base/file_io.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "app/termination.h"
#include "engine/dsp_board.h"
#include "files/screen_capture.h"
#include "files/rvx_save_import.h"
#include "gain_cal/gain_factory.h"
#include "gain_cal/rvx_dlg_usr_gain_cal.h"
#include "gain_cal/rvx_gain_calibration_set.h"
#include "measure/core/measure_entry.h"
#include "measure/core/measure_tools.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/plot.h"
#include "widgets/rvx_frmpopup.h"
#include "widgets/rvx_message_box.h"
#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"
#include "widgets/number_field.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <algorithm>

namespace {
constexpr int k_mode = 3;                  // the screen keeps its rows in this mode
constexpr int k_status_period_ms = 2000;   // as the other full-screen screens
constexpr int k_power_full = 10;
constexpr int k_power_saving = 0;
// Number of doubles in the whole of g_trace_pages, all pages and all modes. Opening and restoring
// copy the array as one flat block of this length, so it must follow the array's dimensions.
constexpr size_t k_trace_values = size_t(k_trace_page_count) * k_measure_modes * k_trace_points;

// One text per step of the busy mark; draw_busy_info takes the step modulo 5, so a changed count
// has to be changed there too.
const char* const k_busy_texts[5] = {">", ">>", ">>>", ">>>>", ">>>>>"};

// Row of this screen's mode in a trace page. A capture fills pages 0 and 1, which curves 0 and 1
// draw; the level is computed from page 0 alone.
double* trace_row(int page)
{
    return g_trace_pages[page][k_mode];
}

// Six significant digits, not six decimals: 1234.5678 becomes 1234.57, and 1234567 turns to
// exponent form, 1.23457e+06.
QString number_text(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

// The order matters: shared state is saved before it is changed, the plot, curves, markers and
// picker exist before the colours are applied, and the timer and keypad start only when the
// widgets they reach are built.
rvx_gain_calibration::rvx_gain_calibration(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_gain_calibration)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);

    // The screen borrows mode 3 and its trace rows while it is open; the measurement
    // screens get their mode and traces back at Return.
    saved_measure_mode = g_measure_mode;
    // Taken before clear_trace_pages below empties the pages; after it there would be nothing left
    // to give back at Return.
    saved_trace_pages.assign(&g_trace_pages[0][0][0], &g_trace_pages[0][0][0] + k_trace_values);
    saved_trace_measured.assign(std::begin(g_trace_measured), std::end(g_trace_measured));
    saved_trace_imported.assign(std::begin(g_trace_imported), std::end(g_trace_imported));
    g_measure_mode = k_mode;

    points = k_capture_samples;
    frontend = frontend_setting();
    // Power Saving is suspended on the register alone, so that no save meanwhile (F2)
    // can make the change permanent.
    saved_power_mode = g_system_setting.power_mode_index;
    // Only the register changes; g_system_setting keeps its power mode. restore_shared_state
    // writes the saving value back under the same condition.
    if (saved_power_mode == 1)
        dsp_write_reg(g_dsp_handle, k_dsp_power_register, k_power_full);

    ui->lblMeasurePointVision->setText(QString::number(points));
    ui->lblMeasureFrequencyStartVision->setText(number_text(frontend.start_freq) + QStringLiteral(" MHz"));
    ui->lblMeasureFrequencyEndVision->setText(QStringLiteral("------"));
    show_battery_gauge(ui->btnBatteryStatus, 5);
    // The casts are needed because the list mixes widget classes, and a braced list in a range-for
    // must have one element type.
    for (QWidget* w : {static_cast<QWidget*>(ui->btnShortCut), static_cast<QWidget*>(ui->lblMeasureCableLossTitle),
                       static_cast<QWidget*>(ui->lblMeasureCableLoss), static_cast<QWidget*>(ui->lblMeasureDistanceStart),
                       static_cast<QWidget*>(ui->lblMeasureDistanceStartVision),
                       static_cast<QWidget*>(ui->lblMeasureDistanceEnd),
                       static_cast<QWidget*>(ui->lblMeasureDistanceEndVision), static_cast<QWidget*>(ui->line_2),
                       static_cast<QWidget*>(ui->line_3)})
        w->hide();

    display_mode = current_display_mode();
    points_index = g_signal_setting.points_index;
    draw_date_time();
    ui->edtInput->setValidator(new number_validator(measure_tools::entry_input_pattern(), this));

    clear_trace_pages();

    ui->sWidMeasureRightMenu->show();
    ui->sWidMeasureLeftMenu->setCurrentIndex(0);
    ui->sWidMeasureLeftMenuInput->setCurrentIndex(0);
    show_right_page(right_menu_page);
    ui->sWidMeasureLeftMenu->show();
    ui->sWidMeasureLeftMenuInput->hide();
    show_top_page(top_info_page);
    ui->sWidMeasurePageBottom->setCurrentIndex(0);

    plot = new Plot(this);
    // Four curves are created because the colour helper takes the whole array, but
    // draw_measure_curve fills only the first two.
    for (QwtPlotCurve*& c : curves) {
        c = new QwtPlotCurve(QString());
        c->setLegendAttribute(QwtPlotCurve::LegendShowLine);
        c->setAxes(QwtPlot::xBottom, QwtPlot::yLeft);
        c->attach(plot);
    }
    // The trace screens' markers: labels stacked clear of one another, on a ground of
    // their own.
    attach_stacked_markers(plot, markers, &marker_label_group);
    picker = new TrackerPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                               QwtPicker::AlwaysOn, plot->canvas());
    picker->setStateMachine(new QwtPickerDragPointMachine);
    ui->horizontalLayout->addWidget(plot);
    ui->lblMeasureTitle->setText(QObject::tr("Gain Calibration"));
    draw_axis_labels();

    for (QWidget* w : {ui->btnMeasureModeSwitch, ui->btnMeasureMark, ui->btnMeasureLmt, ui->btnMeasureAutoScale,
                       ui->btnMeasureDigitalFilter, ui->btnMeasureFile})
        w->hide();

    // Comes after the plot parts are built, since it hands plot, curves, markers and picker to the
    // colour helper.
    system_set_display_mode(this);
    side_bar_shown = true;
    resize_plot();

    status_tick = 0;
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_gain_calibration::tmr_update);
    status_timer->start(k_status_period_ms);

    keypad_attach(this);
    // Termination leaves through the same slot as the Home key, so the shared state is put back
    // before the dialog closes.
    leave_on_termination(this, [this] { on_btnMeasureHome_clicked(); });
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
}

// Covers a dialog destroyed without Home: the shared state is restored here if that has not
// happened yet. Deleting ui frees only the struct of pointers; the widgets belong to the dialog
// and go with it.
rvx_gain_calibration::~rvx_gain_calibration()
{
    if (status_timer->isActive())
        status_timer->stop();
    keypad_detach(this);
    restore_shared_state();
    delete ui;
}

void rvx_gain_calibration::restore_shared_state()
{
    // Runs once. After Home the object can outlive the screen, and a second copy from the
    // destructor would overwrite traces stored in the shared pages since then.
    if (shared_state_restored)
        return;
    shared_state_restored = true;
    // Tests the mode found at opening, not the present setting, so the register is written back
    // only if opening raised it.
    if (saved_power_mode == 1)
        dsp_write_reg(g_dsp_handle, k_dsp_power_register, k_power_saving);
    std::copy(saved_trace_pages.begin(), saved_trace_pages.end(), &g_trace_pages[0][0][0]);
    std::copy(saved_trace_measured.begin(), saved_trace_measured.end(), g_trace_measured);
    std::copy(saved_trace_imported.begin(), saved_trace_imported.end(), g_trace_imported);
    g_measure_mode = saved_measure_mode;
}

// Reads the point count from g_points_table with the index held to 0..5: an index of -1 gives
// entry 0 and 9 gives entry 5, so a bad setting cannot read past these entries.
int rvx_gain_calibration::marker_points() const
{
    const int idx = std::min(std::max(points_index, 0), 5);
    return g_points_table[idx];
}

// ------------------------------------------------------------------ curves, pages

void rvx_gain_calibration::draw_measure_curve()
{
    // Every key ends here, the marker keys too: the marker list shows which markers are
    // on and which is active.
    QPushButton* const marker_keys[5] = {ui->btnMeasureMark1, ui->btnMeasureMark2, ui->btnMeasureMark3,
                                         ui->btnMeasureMark4, ui->btnMeasureMark5};
    trace_screen_style::show_marker_keys(marker_keys, marker_on, active_marker);
    // The x axis follows `points`, which is the sample count after a scan and the number of
    // frequencies after a sweep. The y axis stays at 0 to 255 for both.
    plot->setAxisScale(QwtPlot::xBottom, 0, points);
    plot->setAxisScale(QwtPlot::yLeft, 0, 255);
    draw_axis_labels();
    for (int c = 0; c < 2; ++c) {
        // A finished sweep hides curve 1, because page 1 then still holds samples of the last
        // capture, not levels.
        if (!curves[c]->isVisible())
            continue;
        // Width 0 is Qt's cosmetic pen, one pixel wide at any scale. The colour is looked up at
        // each draw, so a new display mode shows on the next redraw.
        curves[c]->setPen(QPen(trace_screen_style::curve_color(display_mode, c), 0, Qt::SolidLine));
        QVector<QPointF> samples(points);
        const double* row = trace_row(c);
        for (int j = 0; j < points; ++j)
            samples[j] = QPointF(j, row[j]);
        curves[c]->setSamples(samples);
    }
}

// The x axis counts samples (or a sweep's frequencies): no unit to show.
void rvx_gain_calibration::draw_axis_labels()
{
    ui->lblMeasureXMin->setText(QStringLiteral("0"));
    ui->lblMeasureXMax->setText(QString::number(points));
    ui->lblMeasureUnitConversion->clear();
}

void rvx_gain_calibration::ui_update()
{
    draw_measure_curve();
}

// Page changes go through here so that right_menu_page stays equal to the page on view;
// draw_right_menu and the File key decide by that number.
void rvx_gain_calibration::show_right_page(int page)
{
    right_menu_page = page;
    ui->sWidMeasureRightMenu->setCurrentIndex(page);
}

// Keeps top_info_page in step with the widget. Mouse input and set_edt_input_back_focus act only
// while it is 0.
void rvx_gain_calibration::show_top_page(int page)
{
    top_info_page = page;
    ui->sWidMeasureTopMenu->setCurrentIndex(page);
}

void rvx_gain_calibration::close_pad()
{
    // With this at 0, keyPressEvent no longer sends digits to the pad buttons.
    input_pad_shown = 0;
    ui->sWidMeasureLeftMenu->show();
    ui->sWidMeasureLeftMenuInput->hide();
}

// ------------------------------------------------------------------ front-end keys

void rvx_gain_calibration::on_btnMeasureCalibration_clicked()
{
    // Changes the setting and the key text only. The board gets the switch state at the start of
    // the next scan or sweep, as with the other front-end keys below.
    frontend.att10_on = !frontend.att10_on;
    ui->btnMeasureCalibration->setText(att10_key_text(frontend.att10_on));
}

void rvx_gain_calibration::on_btnMeasureSet_clicked()
{
    frontend.att32_on = !frontend.att32_on;
    ui->btnMeasureSet->setText(att32_key_text(frontend.att32_on));
}

void rvx_gain_calibration::on_btnMeasureScanSpeed_clicked()
{
    // Toggles between 0 and 1; a value other than 1 goes to 1.
    frontend.rx_path = frontend.rx_path == 1 ? 0 : 1;
    ui->btnMeasureScanSpeed->setText(rx_path_key_text(frontend.rx_path));
}

void rvx_gain_calibration::on_btnMeasureAutoRun_clicked()
{
    frontend.gain_mask = next_gain_mask(frontend.gain_mask);
    ui->btnMeasureAutoRun->setText(gain_key_text(frontend.gain_mask));
}

void rvx_gain_calibration::on_btnMeasureDisplay_clicked()
{
    // Labels keep the last capture's values until the next capture.
    run_gain_parameter_dialog(this, &frontend);
}

void rvx_gain_calibration::on_btnMeasureSingleRun_clicked()
{
    // Only the dialog in front takes panel keys.
    keypad_detach(this);
    // Created without a parent, so it has to be deleted here. It works on its own front-end
    // setting, not on this screen's.
    rvx_dlg_usr_gain_cal* dlg = new rvx_dlg_usr_gain_cal(nullptr);
    dlg->exec();
    delete dlg;
    keypad_attach(this);
}

void rvx_gain_calibration::on_btnMeasureHome_clicked()
{
    // The key is disabled during a capture, but the termination callback calls this slot directly.
    // Restoring now would put old traces back into pages the capture is still writing.
    if (capturing)
        return;
    restore_shared_state();
    keypad_detach(this);
    close();
}

void rvx_gain_calibration::on_btnMeasureFile_clicked()
{
    // Acts as a toggle: from page 3 it opens page 7, and from page 7 it returns to page 0.
    show_right_page(right_menu_page == 7 ? 0 : 7);
    close_pad();
    draw_measure_curve();
}

// ------------------------------------------------------------------ captures

void rvx_gain_calibration::set_capture_keys_enabled(bool enabled, bool with_single_scan)
{
    for (QPushButton* b : {ui->btnMeasureDisplay, ui->btnMeasureSingleRun, ui->btnMeasureCalibration,
                           ui->btnMeasureSet, ui->btnMeasureScanSpeed, ui->btnMeasureAutoRun, ui->btnMeasureDtoM,
                           ui->btnMeasureHome, ui->btnSideBarSwitch})
        b->setEnabled(enabled);
    if (with_single_scan)
        ui->btnMeasureGetADC->setEnabled(enabled);
}

// The end-frequency label is reused for the measured level, which is why it gets no unit. It shows
// dashes until the first capture succeeds.
void rvx_gain_calibration::show_left_values(double freq, double level)
{
    ui->lblMeasureFrequencyStartVision->setText(number_text(freq) + QStringLiteral(" MHz"));
    ui->lblMeasureFrequencyEndVision->setText(number_text(level));
}

// Returns false when the capture failed; callers must then leave the rows out of levels and files.
bool rvx_gain_calibration::capture_into_pages()
{
    return capture_adc_block(trace_row(0), trace_row(1));
}

void rvx_gain_calibration::on_btnMeasureGetADC_clicked()
{
    // The flag is set before any register is written and cleared only after the message box is
    // closed, so a second capture cannot start inside this one.
    if (capturing)
        return;
    capturing = true;
    show_busy(true);
    // Cleared first, so that after a failed capture the name of an older file is not taken for
    // this one's.
    last_raw_file.clear();
    set_capture_keys_enabled(false, true);
    // An earlier sweep may have left `points` at its number of frequencies; a capture needs the
    // full sample count again for the axis, the curves and the file.
    points = k_capture_samples;
    ui->lblMeasurePointVision->setText(QString::number(points));

    // Frequency, capture mode, path and switches are all set before arm_capture, so the samples
    // are taken with the setting that names the file.
    set_test_frequency(frontend.start_freq);
    dsp_write_reg(g_dsp_handle, k_reg_capture_mode, 10);
    set_rx_path(frontend.rx_path);
    set_switch_state(frontend.att32_on, frontend.att10_on, frontend.gain_mask);
    arm_capture();
    const bool captured = capture_into_pages();

    QString line1, line2;
    box_kind kind = box_kind::not_done;
    if (captured) {
        const double level = compute_vpp(trace_row(0));
        show_left_values(frontend.start_freq, level);
        // Both curves are switched on again because a finished sweep hides the second one.
        curves[0]->setVisible(true);
        curves[1]->setVisible(true);
        draw_measure_curve();
        QString why;
        // An empty name means that writing failed, and `why` then carries the reason to the
        // message box.
        last_raw_file = write_raw_data(raw_data_stem(frontend, false, hw_clock_now()),
                                       capture_rows(trace_row(0), trace_row(1), points), &why);
        if (last_raw_file.isEmpty()) {
            // The levels captured are kept nowhere: said until Ok.
            kind = box_kind::state_lost;
            line1 = QObject::tr("The raw data file was not written");
            line2 = why;
        }
    } else {
        line1 = QObject::tr("Capture failed");
        line2 = QObject::tr("No raw data file was written");
    }
    // A scan that worked and was stored shows no box: line1 is filled only on the two failure
    // paths.
    if (!line1.isEmpty())
        run_message_box(this, 2, kind, line1, line2);
    set_capture_keys_enabled(true, true);
    capturing = false;
    show_busy(false);
}

void rvx_gain_calibration::on_btnMeasureDtoM_clicked()
{
    if (capturing)
        return;
    const int n = sweep_point_count(frontend.start_freq, frontend.stop_freq, frontend.step_freq);
    // Checked before any state changes, so a refused range leaves the last trace, its file name
    // and the keys as they were.
    if (n < 1 || n > k_factory_sweep_max_points) {
        // The level table and the trace row hold 4096 levels.
        run_message_box(this, 2, QObject::tr("A sweep takes 1 to %1 frequencies").arg(k_factory_sweep_max_points),
                        QObject::tr("This range gives %1: choose a larger step").arg(n));
        return;
    }
    capturing = true;
    show_busy(true);
    last_raw_file.clear();
    set_capture_keys_enabled(false, true);
    curves[0]->setVisible(true);
    curves[1]->setVisible(true);
    points = k_capture_samples;
    ui->lblMeasurePointVision->setText(QString::number(points));
    // Levels are gathered apart from the trace row, since each capture of the sweep overwrites
    // that row with new samples.
    std::vector<double> levels(k_factory_sweep_max_points, 0.0);

    // Path, switches and capture mode hold for the whole sweep and are written once; the loop
    // changes only the frequency and arms again.
    set_rx_path(frontend.rx_path);
    set_switch_state(frontend.att32_on, frontend.att10_on, frontend.gain_mask);
    dsp_write_reg(g_dsp_handle, k_reg_capture_mode, 10);
    bool captured = true;
    for (int k = 0; k < n && captured; ++k) {
        // Worked out from the index and not by adding the step to the last value, so rounding
        // errors do not build up here along the sweep.
        const double f = sweep_frequency(frontend.start_freq, frontend.step_freq, k);
        set_test_frequency(f);
        arm_capture();
        captured = capture_into_pages();
        if (!captured)
            break;
        // During the sweep the plot shows the samples of the current step, with `points` still at
        // the sample count. The levels replace them only at the end.
        draw_measure_curve();
        levels[k] = compute_vpp(trace_row(0));
        show_left_values(f, levels[k]);
    }

    QString line1, line2;
    int level = 0;
    box_kind kind = box_kind::done;
    if (captured) {
        // From here `points` counts frequencies. With n = 21 the axis runs from 0 to 21 and the
        // levels stand at x = 0 to 20.
        points = n;
        ui->lblMeasurePointVision->setText(QString::number(points));
        // Only the n measured levels are copied, over the samples of the last step; values behind
        // them are old samples, which `points` keeps out of the drawing.
        std::copy(levels.begin(), levels.begin() + n, trace_row(0));
        curves[0]->setVisible(true);
        curves[1]->setVisible(false);
        draw_measure_curve();
        QString why;
        last_raw_file = write_raw_data(raw_data_stem(frontend, true, hw_clock_now()),
                                       sweep_rows(frontend.start_freq, frontend.step_freq, levels.data(), n), &why);
        if (last_raw_file.isEmpty()) {
            level = 2;
            kind = box_kind::state_lost;
            line1 = QObject::tr("The raw data file was not written");
            line2 = why;
        } else {
            // A raw data file was written: said until Ok.
            kind = box_kind::changed;
            line1 = QObject::tr("Finished");
        }
    } else {
        level = 2;
        kind = box_kind::not_done;
        line1 = QObject::tr("Capture failed");
        line2 = QObject::tr("No raw data file was written");
    }
    // Unlike a single scan, a sweep ends with a box on success too. The keys stay locked until it
    // is closed.
    run_message_box(this, level, kind, line1, line2);
    set_capture_keys_enabled(true, true);
    capturing = false;
    show_busy(false);
}

// ------------------------------------------------------------------ status line, scheme, keys

void rvx_gain_calibration::draw_date_time()
{
    ui->lblTime->setText(hw_clock_now().toString(QObject::tr("MM-dd-yyyy hh:mm")));
}

void rvx_gain_calibration::draw_battery()
{
    // When the level cannot be read, the gauge keeps its last picture and no warning is raised.
    if (!read_battery_level(&battery_level))
        return;
    // Levels outside 0..6 leave the gauge alone. The warning comes at level 4 only, not below it,
    // and only with the alarm switched on.
    if (battery_level >= 0 && battery_level < 7)
        show_battery_gauge(ui->btnBatteryStatus, battery_level);
    if (battery_level == 4 && g_low_battery_alarm)
        run_low_battery_warning(this);
}

// The status line says a capture runs from its first register write to its last,
// not at the next timer tick, which a single scan may never see.
void rvx_gain_calibration::show_busy(bool busy)
{
    // Sets the state and draws it at once. The timer later only moves the mark on.
    idle = !busy;
    draw_busy_info();
}

void rvx_gain_calibration::draw_busy_info()
{
    // While busy, each call shows one more arrow: steps 0 to 4 give > to >>>>>, and step 5 starts
    // again at >. Going idle resets the step, so the next capture begins with a single arrow.
    if (idle) {
        ui->lblBusyMark->setText(QObject::tr("Idle"));
        busy_step = 0;
    } else {
        ui->lblBusyMark->setText(QString::fromLatin1(k_busy_texts[busy_step % 5]));
        ++busy_step;
    }
}

void rvx_gain_calibration::tmr_update()
{
    draw_busy_info();
    // No warning box in the middle of a capture.
    if (!capturing)
        draw_battery();
    draw_date_time();
    // The counter climbs from 0 to 60 over 60 ticks and the next tick resets it, so the fan is
    // updated on every 61st tick, about 122 seconds apart at the 2000 ms period.
    if (status_tick <= 59) {
        ++status_tick;
    } else {
        status_tick = 0;
        hw_update_fan();
    }
}

// The widget argument is ignored; the mode is read afresh from current_display_mode. Both the
// constructor and the F2 callback come here, so a widget that needs a colour scheme is added in
// one place.
void rvx_gain_calibration::system_set_display_mode(QWidget*)
{
    const int m = current_display_mode();
    display_mode = m;
    trace_screen_style::apply_plot_colours(m, this, plot, curves, markers, picker);

    const QString captions = trace_screen_style::caption_label(m);
    for (QWidget* w : {ui->lblMeasureTitle, ui->lblMeasureCableLossTitle, ui->lblMeasureCableLoss, ui->lblMeasureXMin,
                       ui->lblMeasureXMax, ui->lblMeasureUnitConversion})
        w->setStyleSheet(captions);
    const QString boxed = trace_screen_style::info_label(m);
    ui->lbledtTitle->setStyleSheet(boxed);
    ui->lblBusyMark->setStyleSheet(trace_screen_style::status_label(m));
    ui->lblTime->setStyleSheet(trace_screen_style::status_label(m));
    // findChildren searches all levels below the page, so labels added to it later are styled
    // without a change here.
    for (QLabel* l : ui->pgMarkInfo->findChildren<QLabel*>())
        l->setStyleSheet(boxed);
    for (QLabel* l : ui->pgLmtInfo->findChildren<QLabel*>())
        l->setStyleSheet(boxed);
    for (QLabel* l : ui->pgModeInfo->findChildren<QLabel*>())
        l->setStyleSheet(boxed);
    ui->btnSideBarSwitch->setStyleSheet(trace_screen_style::flat_button(m));
    const QString soft = trace_screen_style::menu_button(m);
    for (QWidget* area : {static_cast<QWidget*>(ui->sWidMeasureRightMenu), static_cast<QWidget*>(ui->pgOperate),
                          static_cast<QWidget*>(ui->sWidMeasureLeftMenuInput)})
        for (QPushButton* b : area->findChildren<QPushButton*>())
            b->setStyleSheet(soft);
}

void rvx_gain_calibration::paintEvent(QPaintEvent*)
{
    // Refreshed at each repaint, so that the title strip and the next curve drawing use the mode
    // in force. Mode 2, for example, loads rvx_title_2.png.
    display_mode = current_display_mode();
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), 30), QPixmap(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(display_mode)));
}

void rvx_gain_calibration::resize_plot()
{
    // Shows or hides the right menu and picks the arrow text to match: entry 1 while the menu is
    // shown, entry 0 while it is hidden.
    ui->sWidMeasureRightMenu->setVisible(side_bar_shown);
    ui->btnSideBarSwitch->setText(g_arrow_texts[side_bar_shown ? 1 : 0]);
}

void rvx_gain_calibration::on_btnSideBarSwitch_clicked()
{
    if (capturing)
        return;
    side_bar_shown = !side_bar_shown;
    resize_plot();
}

void rvx_gain_calibration::keyPressEvent(QKeyEvent* event)
{
    // Accepted before anything else, and the base class is not called, so Esc does not close the
    // dialog past Home, even during a capture.
    event->accept();
    if (capturing)
        return;
    const int key = event->key();
    // Number keys go to the pad only while it is open and the input field has the focus. They
    // click the pad's own buttons, so typed and touched input take one path.
    if (input_pad_shown == 1 && ui->edtInput->hasFocus()) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            QPushButton* const digits[10] = {ui->btnNum0, ui->btnNum1, ui->btnNum2, ui->btnNum3, ui->btnNum4,
                                             ui->btnNum5, ui->btnNum6, ui->btnNum7, ui->btnNum8, ui->btnNum9};
            // Qt's digit key codes are consecutive, so Key_7 minus Key_0 gives index 7 and clicks
            // btnNum7.
            digits[key - Qt::Key_0]->click();
        } else if (key == Qt::Key_Period) {
            ui->btnDot->click();
        } else if (key == Qt::Key_Minus) {
            ui->btnMinus->click();
        } else if (key == Qt::Key_Equal) {
            // The equals key stands for Enter on the pad.
            ui->btnEnter->click();
        } else if (key == Qt::Key_Backspace) {
            ui->btnClear->click();
        }
    } else if (key == Qt::Key_F1) {
        run_backlight_dialog_from(this);
    } else if (key == Qt::Key_F2) {
        run_display_mode_key_from(this, [this](int mode) {
            display_mode = mode;
            system_set_display_mode(this);
        });
    } else if (key == Qt::Key_F5) {
        side_bar_shown = !side_bar_shown;
        resize_plot();
    }
    // Reached for unhandled keys as well; only a running capture returns earlier.
    draw_measure_curve();
}

void rvx_gain_calibration::do_uartkeypad_pressed(int index)
{
    if (capturing)
        return;
    deliver_panel_key(this, index);
}

bool rvx_gain_calibration::CheckMouseXY(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    // The event position is relative to the dialog, so the canvas corners are mapped to the dialog
    // as well. A 400 by 300 canvas placed at (80, 50) gives the corners (80, 50) and (480, 350).
    QWidget* canvas = plot->canvas();
    const QPoint top_left = canvas->mapTo(this, QPoint(0, 0));
    const QPoint bottom_right = canvas->mapTo(this, QPoint(canvas->width(), canvas->height()));
    return measure_tools::point_on_canvas(p, top_left, bottom_right);
}

void rvx_gain_calibration::mousePressEvent(QMouseEvent* event)
{
    // The event only decides whether the click counts; the value comes from the picker's shared
    // point. It is entered with two decimals, so 12 becomes 12.00.
    if (capturing || !CheckMouseXY(event) || top_info_page != 0)
        return;
    ui->edtInput->setText(QString::number(g_picker_point[0], 'f', 2).trimmed());
}

void rvx_gain_calibration::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging repeats the press, so the field follows the pointer as long as it stays on the
    // canvas.
    mousePressEvent(event);
}

void rvx_gain_calibration::draw_right_menu()
{
    if (right_menu_page == 3) {
        const int s = selected_marker;
        const bool on = marker_on[s];
        ui->btnMeasureMarkSetOnOff->setText(on ? QObject::tr("[On]/Off") : QObject::tr("On/[Off]"));
        ui->btnMeasureMarkSetDiff->setText(measure_tools::marker_diff_key_text(s));
        // Edit, difference, peak and valley need a marker that is on, so these keys follow the
        // state of the selected marker.
        for (QPushButton* b : {ui->btnMeasureMarkSetEdit, ui->btnMeasureMarkSetDiff, ui->btnMeasureMarkSetPeak,
                               ui->btnMeasureMarkSetValley})
            b->setEnabled(on);
    } else if (right_menu_page == 4) {
        // The limit is never switched on here.
        for (QPushButton* b : {ui->btnMeasureLimitSingleSeg, ui->btnMeasureLimitMultiSeg, ui->btnMeasureLimitAlarm})
            b->setEnabled(false);
    }
}

void rvx_gain_calibration::draw_info()
{
    draw_right_menu();
}

void rvx_gain_calibration::check_mark_lmt()
{
    for (point& p : marker_pos)
        p.x = measure_tools::clamp_to_span(p.x, g_signal_setting.start_freq, g_signal_setting.stop_freq);
}

void rvx_gain_calibration::set_edt_input_back_focus()
{
    if (top_info_page != 0)
        return;
    // Goes by the active marker, not the selected one: a delta marker returns the focus to the
    // difference key, other types to the edit key.
    QPushButton* target = marker_type[active_marker] == measure_tools::marker_delta ? ui->btnMeasureMarkSetDiff
                                                                                      : ui->btnMeasureMarkSetEdit;
    target->setFocus(Qt::OtherFocusReason);
}

void rvx_gain_calibration::on_edtInput_returnPressed()
{
    // Return in the field clicks the pad's Enter button, so both ways of confirming run the same
    // code.
    ui->btnEnter->click();
}

// ------------------------------------------------------------------ file keys

void rvx_gain_calibration::on_btnMeasureFileSaveImage_clicked()
{
    take_screenshot(this, ui->lblTime, 4);
}

namespace {
// `settings`, when given: the settings as the screen opened, of which what it changed
// is stored before the dialog opens.
void run_file_dialog(QObject* owner, int code, const settings_snapshot* settings)
{
    // Null means that nothing is stored first. Save and import pass the snapshot taken at opening;
    // delete passes null.
    if (settings)
        save_settings_or_tell(owner, *settings);
    run_save_import(owner, code);
}
} // namespace

void rvx_gain_calibration::on_btnMeasureFileSaveData_clicked()
{
    run_file_dialog(this, 5, settings_at_open.get());
}

void rvx_gain_calibration::on_btnMeasureFileImportData_clicked()
{
    run_file_dialog(this, 6, settings_at_open.get());
    // An import can change the signal setting, so the index that marker_points uses is read again
    // before the redraw.
    points_index = g_signal_setting.points_index;
    draw_measure_curve();
}

void rvx_gain_calibration::on_btnMeasureFileDel_clicked()
{
    run_file_dialog(this, 7, nullptr);
}

void rvx_gain_calibration::on_btnMeasureDisplayBack_clicked()
{
    show_right_page(0);
}

void rvx_gain_calibration::on_btnMeasureMarkBack_clicked()
{
    show_right_page(0);
}

void rvx_gain_calibration::on_btnMeasureLimitBack_clicked()
{
    show_right_page(0);
}

void rvx_gain_calibration::on_btnMeasureFileBack_clicked()
{
    show_right_page(0);
}

void rvx_gain_calibration::on_btnMeasureScaleBack_clicked()
{
    // The scale and filter pages close the number pad on the way back as well, so that keys do not
    // go on reaching a pad whose page is gone.
    show_right_page(0);
    close_pad();
}

void rvx_gain_calibration::on_btnMeasureFilterBack_clicked()
{
    show_right_page(0);
    close_pad();
}
