// Construction, lifetime, run control and status line of the measurement screen.
#include "measure/rvx_measure.h"
#include "ui_rvx_measure.h"

#include "measure/core/measure_core.h"
#include "measure/measure_deps.h"
#include "measure/core/measure_entry.h"
#include "measure/core/measure_tools.h"

#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"
#include "widgets/number_field.h"

#include "app/base/board.h"
#include "app/calfiles/memory_traces.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "app/termination.h"
#include "engine/thread_handover.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <qwt_picker_machine.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_picker.h>

// Builds the measurement dialog, runs sweeps through a worker on its own thread and refreshes the
// status line. The constructor copies the global settings into members, draws once and only then
// starts the worker and the timers. do_measure checks the request, clears idle, hands the buffers
// over and emits go_measure; measure_over takes them back, sets idle, redraws and may request the
// next sweep. While idle is false the trace pages may be written by the worker, so only the panels
// are drawn. Home writes the members back to the globals, saves, stops the worker and closes.
rvx_measure::rvx_measure(QWidget* parent)
    : QDialog(parent)
{
    ui = new Ui::rvx_measure;
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    apply_form_palettes();

    show_battery_gauge(ui->btnBatteryStatus, 5);
    ui->btnShortCut->hide();
    ui->btnMeasureScanSpeed->show();

    const int mode = g_measure_mode;
    ui->btnMeasureModeSwitch->setVisible(mode != 4);
    ui->lblMeasureCableLossTitle->setVisible(mode == 4);
    ui->lblMeasureCableLoss->setVisible(mode == 4);
    const bool dtf = measure_core::is_dtf_mode(mode);
    // The casts give the braced list one pointer type, which a range-for over mixed widget classes
    // needs.
    for (QWidget* w : {static_cast<QWidget*>(ui->lblMeasureDistanceStart),
                       static_cast<QWidget*>(ui->lblMeasureDistanceStartVision),
                       static_cast<QWidget*>(ui->lblMeasureDistanceEnd),
                       static_cast<QWidget*>(ui->lblMeasureDistanceEndVision),
                       static_cast<QWidget*>(ui->line_2), static_cast<QWidget*>(ui->line_3)})
        w->setVisible(dtf);

    // points_index and unit_index have to be set before clamp_dtf_distances runs below, as it
    // works out the largest distance from both.
    take_points_in_force();
    unit_index = g_system_setting.unit_index == 1 ? 1 : 0;
    window_index = g_dtf_window;
    display_mode = current_display_mode();
    smooth_on = g_measure_smooth != 0;
    average_on = g_measure_average != 0;

    draw_date_time();
    input_value = 0.0;
    ui->edtInput->setValidator(new number_validator(measure_tools::entry_input_pattern(), this));

    int level = 5;
    // A failed reading, or one outside 0..6, leaves the gauge at the 5 shown above.
    if (read_battery_level(&level) && level >= 0 && level < 7) {
        battery_level = level;
        show_battery_gauge(ui->btnBatteryStatus, battery_level);
    }

    // Only the memory trace of the mode in force is read here; recheck_memory does the same for
    // whichever mode is in force when it is called.
    if (mode >= 0 && mode < 5)
        memory_valid[mode] = load_memory_trace_file(&memory_sweeps[mode]);

    for (int i = 0; i < 5; ++i) {
        marker_points[i] = {0.0, 0.0};
        // A range without height would draw neither the trace nor the axis labels.
        if (stored_scale_range_ok(i, g_scale_range[i].min, g_scale_range[i].max))
            scale_range[i] = {g_scale_range[i].min, g_scale_range[i].max};
        else
            scale_range[i] = {g_plot_scale_table[i][0], g_plot_scale_table[i][1]};
    }

    // The lines about cut distances are only kept here; tmr_once_update shows them once the screen
    // is up.
    if (dtf)
        distances_cut_at_open = clamp_dtf_distances();

    for (int m = 0; m < 5; ++m)
        std::fill(std::begin(mode_limit_levels[m]), std::end(mode_limit_levels[m]),
                  measure_tools::default_limit_level(m));
    // Taken after the distances were clamped, since in a distance mode span_stop returns the stop
    // that the clamp may just have changed. Markers begin at the start of the span, limit points
    // at its stop.
    limit_span_stop = span_stop();
    for (int i = 0; i < 5; ++i) {
        marker_points[i].x = span_start();
        limit_points[i].x = limit_span_stop;
        marker_shown_x[i] = marker_points[i].x;
        limit_points[i].y = measure_tools::default_limit_level(mode);
    }

    side_bar_visible = false;
    ui->sWidMeasureRightMenu->hide();
    ui->sWidMeasureLeftMenu->setCurrentIndex(0);
    ui->sWidMeasureLeftMenuInput->setCurrentIndex(0);
    set_right_page(0);
    input_open = 0;
    ui->sWidMeasureLeftMenu->show();
    ui->sWidMeasureLeftMenuInput->setVisible(input_open != 0);
    set_top_page(0);
    bottom_menu_page = 0;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);

    ui->btnMeasureScanSpeed->setText(g_scan_speed == 0 ? QObject::tr("High Speed")
                                                       : QObject::tr("Low Speed"));

    plot = new Plot(this);
    for (int k = 0; k < 4; ++k) {
        trace_curves[k] = new QwtPlotCurve();
        trace_curves[k]->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
        trace_curves[k]->setYAxis(QwtPlot::yLeft);
        trace_curves[k]->attach(plot);
    }
    // Curve 0 alone is visible at first.
    for (int k = 1; k < 4; ++k)
        trace_curves[k]->hide();
    attach_stacked_markers(plot, marker_items, &marker_label_group);
    limit_curve = new LimitCurve(current_display_mode());
    limit_curve->attach(plot);
    limit_curve->hide();
    picker = new TrackerPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                               QwtPicker::AlwaysOn, plot->canvas());
    // The drag machine selects a point from press to release, and the picker owns the machine from
    // here on.
    picker->setStateMachine(new QwtPickerDragPointMachine());
    picker->setRubberBand(QwtPicker::CrossRubberBand);

    ui->horizontalLayout->addWidget(plot);

    system_set_display_mode(this);

    side_bar_visible = true;
    resize_plot();

    // The distance axis first: the first drawing places the trace and the markers on it.
    calculate_axis_xpos();
    ui_update();

    // The worker comes after the first drawing, so that drawing cannot meet a sweep.
    sweep_host = std::make_unique<rvx_worker_host<rvx_measure_thread>>(QThread::HighPriority);
    worker = sweep_host->worker();
    worker_thread = sweep_host->thread();
    // These two connections are the whole request and reply path. The signals carry no data; the
    // results travel in the buffers that do_measure hands over and measure_over takes back.
    connect(this, &rvx_measure::go_measure, worker, &rvx_measure_thread::do_measure);
    connect(worker, &rvx_measure_thread::measure_done, this, &rvx_measure::measure_over);

    status_ticks = 0;
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_measure::tmr_update);
    // These 2 seconds also pace the busy mark, the battery reading and the fan count in
    // tmr_update.
    status_timer->start(2000);

    open_timer = new QTimer(this);
    // Fires once, after 100 ms, so the message boxes it may open run from the event loop and not
    // from inside the constructor.
    open_timer->setSingleShot(true);
    connect(open_timer, &QTimer::timeout, this, &rvx_measure::tmr_once_update);
    open_timer->start(100);

    keypad_connect();
    // The memory file, when it was refused, is said over the screen.
    tell_files_not_read_when_shown(this);
    // Termination takes the same way out as the Home key, so the settings of this visit are saved
    // then too.
    leave_on_termination(this, [this] { on_btnMeasureHome_clicked(); });

    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
    trace_screen_style::centre_limit_value_captions(this);
}

rvx_measure::~rvx_measure()
{
    if (status_timer) {
        while (status_timer->isActive())
            status_timer->stop();
    }
    // The timer, the keypad and the worker are shut down before ui is deleted, because their
    // handlers write to its widgets. After Home this is the second call: stop_worker finds no host
    // and returns, and keypad_detach runs again.
    keypad_disconnect();
    stop_worker();
    delete ui;
}

void rvx_measure::stop_worker()
{
    if (!sweep_host)
        return;
    // A sweep in progress ends first; then the thread's loop returns, the worker is
    // deleted on it and the thread is joined.
    sweep_host.reset();
    // Both pointers were borrowed from the host and would dangle after the reset.
    worker_thread = nullptr;
    worker = nullptr;
}

void rvx_measure::keypad_connect()
{
    keypad_attach(this);
}

void rvx_measure::keypad_disconnect()
{
    keypad_detach(this);
}

void rvx_measure::show_message(int level, const QString& line1, const QString& line2)
{
    run_message_box(this, level, line1, line2);
}

void rvx_measure::show_message(int level, const QString& line1, const QString& line2, box_kind kind)
{
    run_message_box(this, level, kind, line1, line2);
}

int rvx_measure::point_count() const
{
    // Uses the member and not the global setting, so the count changes only when
    // take_points_in_force runs.
    return points_for_index(points_index);
}

double rvx_measure::span_start() const
{
    // The X span is a distance in some modes and a frequency in the others, so the result has to
    // be read together with g_measure_mode.
    return measure_core::is_dtf_mode(g_measure_mode) ? g_dtf_start_dist
                                                      : g_signal_setting.start_freq;
}

double rvx_measure::span_stop() const
{
    return measure_core::is_dtf_mode(g_measure_mode) ? g_dtf_stop_dist
                                                      : g_signal_setting.stop_freq;
}

void rvx_measure::take_points_in_force()
{
    // A points index the dialogs never offer (an edited settings file) falls back to
    // the default count; the raw buffers cannot hold a 2207-point sweep.
    if (g_signal_setting.points_index < 0 || g_signal_setting.points_index > 3)
        set_sweep_in_force(g_signal_setting.start_freq, g_signal_setting.stop_freq, 2);
    // Read back after the fallback and not before it, so the member follows what is in force.
    points_index = g_signal_setting.points_index;
}

QStringList rvx_measure::clamp_dtf_distances()
{
    const double dmax = measure_core::max_distance(point_count(), g_signal_setting.start_freq,
                                                   g_signal_setting.stop_freq,
                                                   g_cable_setting.cable_vf, unit_index);
    // Kept first, because clamp_distances writes the new values straight into the two globals. The
    // originals are needed for the message and for the finite test.
    const double set_start = g_dtf_start_dist;
    const double set_stop = g_dtf_stop_dist;
    // A range the sweep reaches stays as it is held: one converted from the other unit may
    // lie past the Dmax this unit's truncation gives, never past the reach.
    const double reach = measure_core::reach_distance(point_count(), g_signal_setting.start_freq,
                                                      g_signal_setting.stop_freq, g_cable_setting.cable_vf, unit_index);
    // An empty list means there is nothing to tell, not that nothing was changed.
    if (dmax >= 1.0 && measure_setup::distances_ok(reach, set_start, set_stop))
        return {};
    if (!measure_core::clamp_distances(dmax, &g_dtf_start_dist, &g_dtf_stop_dist))
        return {};
    // A distance of no form (a damaged file) was never one the user set: nothing to say.
    if (!std::isfinite(set_start) || !std::isfinite(set_stop))
        return {};
    measure_setup::dtf_params taken;
    taken.points_index = points_index;
    taken.unit_index = unit_index;
    taken.start_freq = g_signal_setting.start_freq;
    taken.stop_freq = g_signal_setting.stop_freq;
    taken.cable_vf = g_cable_setting.cable_vf;
    taken.start_distance = g_dtf_start_dist;
    taken.end_distance = g_dtf_stop_dist;
    return measure_setup::distances_cut_lines(taken, set_start, set_stop, measure_core::distance_unit_word(unit_index));
}

bool rvx_measure::clamp_dtf_distances_and_tell()
{
    const double start = g_dtf_start_dist;
    const double stop = g_dtf_stop_dist;
    const QStringList cut = clamp_dtf_distances();
    if (!cut.isEmpty())
        run_message_box(this, 1, box_kind::state_lost, cut.value(0), cut.value(1));
    // The values are compared instead of testing the list, since a distance can be replaced
    // without a message. A NaN start compares unequal to everything and so returns true although
    // no text was shown.
    return start != g_dtf_start_dist || stop != g_dtf_stop_dist;
}

bool rvx_measure::current_memory_valid() const
{
    const int m = g_measure_mode;
    return m >= 0 && m < 5 && memory_valid[m];
}

bool rvx_measure::shown_trace_measured() const
{
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return false;
    // In display mode 1 the memory trace is what counts, so its file must have been read;
    // otherwise the mode must have a measured sweep.
    return trace_display_mode == 1 ? current_memory_valid() : g_trace_measured[m] != 0;
}

void rvx_measure::recheck_memory()
{
    const int m = g_measure_mode;
    if (m < 0 || m > 4)
        return;
    // The stored sweep and its valid flag are renewed together, so a file that can no longer be
    // read also clears a flag set earlier.
    memory_valid[m] = load_memory_trace_file(&memory_sweeps[m]);
    // Another mode's memory file, refused, is said the first time it is met.
    tell_files_not_read(this);
}

// ---- sweep hand-over ------------------------------------------------------------------

bool rvx_measure::hold_sweeps()
{
    return handover.hold(idle);
}

void rvx_measure::release_sweeps()
{
    // Only a sweep that the hold kept back is requested: after a refused request the
    // screen stays idle until the user acts, auto-run or not.
    if (handover.release() && auto_run && idle) {
        do_measure();
        // Comes after do_measure, because a started sweep clears idle and the key states depend on
        // it.
        set_control_state();
    }
}

// ---- Home, mode keys, redraw, keypad -------------------------------------------------

void rvx_measure::on_btnMeasureHome_clicked()
{
    // The globals have to carry the choices of this visit before the settings are saved below. The
    // constructor reads these two back as "not 0".
    g_measure_smooth = smooth_on ? 1 : 0;
    g_measure_average = average_on ? 1 : 0;
    const int m = g_measure_mode;
    if (m >= 0 && m < 5) {
        g_scale_type[m] = scale_mode;
        g_scale_range[m].min = scale_range[m].min;
        g_scale_range[m].max = scale_range[m].max;
    }
    // What this visit changed and has not stored yet, and nothing else.
    save_settings_or_tell(this, *settings_at_open);
    // Waits for a running sweep to end, so the dialog does not close with the worker still
    // writing.
    stop_worker();
    keypad_disconnect();
    close();
}

void rvx_measure::on_btnModeDTF_clicked()
{
    // This handler and the four after it differ only in the mode they set, 0 to 4 in order. They
    // return to the first bottom page and request neither a redraw nor a sweep themselves.
    bottom_menu_page = 0;
    g_measure_mode = 0;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);
}

void rvx_measure::on_btnModeVSWR_clicked()
{
    bottom_menu_page = 0;
    g_measure_mode = 1;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);
}

void rvx_measure::on_btnModeFRL_clicked()
{
    bottom_menu_page = 0;
    g_measure_mode = 2;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);
}

void rvx_measure::on_btnModeFSWR_clicked()
{
    bottom_menu_page = 0;
    g_measure_mode = 3;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);
}

void rvx_measure::on_btnModeCRL_clicked()
{
    bottom_menu_page = 0;
    g_measure_mode = 4;
    ui->sWidMeasurePageBottom->setCurrentIndex(0);
}

void rvx_measure::ui_update()
{
    if (!idle) {
        // The worker may be writing the trace pages: redraw the finished sweep when it
        // has landed, and only the panels now.
        redraw_pending = true;
        draw_info();
        return;
    }
    redraw_pending = false;
    check_mark_lmt();
    draw_measure_curve();
    draw_mark_xpos();
    draw_mark_info();
    draw_lmt_ypos();
    draw_lmt_info();
    draw_info();
}

void rvx_measure::draw_info()
{
    draw_top_status_menu();
    draw_left_status_menu();
    draw_right_menu();
    draw_bottom_menu();
}

void rvx_measure::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}

// ---- run control -----------------------------------------------------------------------

bool rvx_measure::do_measure()
{
    const int m = g_measure_mode;
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    // Each refusal returns before idle is cleared, so the screen stays usable and no buffers
    // change hands.
    switch (measure_core::check_sweep(m, start, stop, points_index, g_work_velocity, g_cal_on)) {
    case measure_core::refuse_span:
        show_message(2, measure_core::min_delta_f_message(stop - start, points_index),
                     measure_core::min_delta_f_hint());
        return false;
    // Refused without a message, unlike the other cases.
    case measure_core::refuse_velocity:
        return false;
    case measure_core::refuse_points:
        // The refused index may lie outside the text table, so it is clamped for display only: 7
        // shows entry 5 and -1 shows entry 0.
        show_message(2, QObject::tr("Data Points") + QStringLiteral(": ")
                            + g_points_text[std::min(std::max(points_index, 0), 5)],
                     measure_core::min_delta_f_hint());
        return false;
    case measure_core::refuse_calibration:
        show_message(1, QObject::tr("Please Do Calibration"));
        return false;
    case measure_core::refuse_none:
        break;
    }
    // The order matters: idle goes false first so that redraws keep off the trace pages, and the
    // buffers are handed over before the signal lets the worker start on them.
    idle = false;
    hand_over_buffers();
    emit go_measure();
    return true;
}

void rvx_measure::measure_over()
{
    // The buffers come back before idle is set, because idle allows ui_update to read the traces.
    take_over_buffers();
    idle = true;
    handover.landed();
    // Scale mode 1 lasts for one drawn sweep and falls back to 0 when the next one lands.
    if (scale_mode == 1)
        scale_mode = 0;
    if (first_sweep_pending) {
        // The stored scale type is applied only now, with a sweep to scale. It is limited to 0..2,
        // so a stored 7 becomes 2. A stored 1 survives the reset above for this one drawing.
        first_sweep_pending = false;
        const int m = g_measure_mode;
        if (m >= 0 && m < 5)
            scale_mode = std::min(std::max(g_scale_type[m], 0), 2);
    }
    // The finished sweep is drawn before the next one is requested, so the redraw
    // never meets the worker writing the pages.
    ui_update();
    // If the request is refused, idle stays true and the repeating ends until something else asks
    // for a sweep.
    if (auto_run && handover.may_repeat())
        do_measure();
    set_control_state();
}

void rvx_measure::on_btnMeasureAutoRun_clicked()
{
    auto_run = !auto_run;
    ui->btnMeasureAutoRun->setText(auto_run ? QObject::tr("AutoRun[On]")
                                            : QObject::tr("AutoRun[Off]"));
    // During a sweep only the flag and the caption change. measure_over reads the flag when the
    // sweep lands, so switching on continues from there and switching off lets the running sweep
    // be the last.
    if (idle) {
        ui_update();
        do_measure();
        set_control_state();
    }
}

void rvx_measure::on_btnMeasureSingleRun_clicked()
{
    if (auto_run) {
        auto_run = false;
        ui->btnMeasureAutoRun->setText(QObject::tr("AutoRun[Off]"));
    }
    // With a sweep already running nothing new is requested: auto-run is off by now, so that sweep
    // serves as the single run.
    if (idle) {
        ui_update();
        do_measure();
        set_control_state();
    }
}

void rvx_measure::set_control_state()
{
    // Packs both flags into one number: 0 is busy, 1 busy with auto-run, 2 idle, 3 idle with
    // auto-run.
    const int state = (auto_run ? 1 : 0) + 2 * (idle ? 1 : 0);
    // The position in this array is the key number given to control_enabled, so the order must
    // match the one used there; a swapped pair would get each other's rules.
    QWidget* const keys[measure_core::k_control_keys] = {
        ui->btnMeasureCalibration, ui->btnMeasureSet,     ui->btnMeasureScanSpeed,
        ui->btnMeasureDisplay,     ui->btnMeasureDtoM,    ui->btnMeasureAutoRun,
        ui->btnMeasureSingleRun,   ui->btnShortCut,       ui->btnMeasureModeSwitch,
        ui->btnMeasureMark,        ui->btnMeasureLmt,     ui->btnMeasureAutoScale,
        ui->btnMeasureFile,        ui->btnMeasureHome};
    for (int k = 0; k < measure_core::k_control_keys; ++k)
        keys[k]->setEnabled(measure_core::control_enabled(k, state));
}

void rvx_measure::tmr_once_update()
{
    if (!measure_core::is_dtf_mode(g_measure_mode))
        return;
    // Distances set for a wider sweep than the one now in force (narrowed by a
    // calibration or in another mode) were cut as the screen opened.
    if (!distances_cut_at_open.isEmpty()) {
        // The exchange empties the member before the box opens, so the message appears once.
        const QStringList cut = std::exchange(distances_cut_at_open, {});
        run_message_box(this, 1, box_kind::state_lost, cut.value(0), cut.value(1));
    }
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    if (!measure_core::span_ok(start, stop, points_index))
        run_message_box(this, 0, box_kind::not_done, measure_core::min_delta_f_message(stop - start, points_index),
                        measure_core::min_delta_f_hint());
}

void rvx_measure::on_btnMeasureScanSpeed_clicked()
{
    // A value other than 0 or 1 reads as Low Speed and becomes 0 at the first press.
    g_scan_speed = g_scan_speed == 0 ? 1 : 0;
    ui->btnMeasureScanSpeed->setText(g_scan_speed == 0 ? QObject::tr("High Speed")
                                                       : QObject::tr("Low Speed"));
}

// ---- status line -----------------------------------------------------------------------

void rvx_measure::tmr_update()
{
    draw_busy_info();
    draw_battery();
    draw_date_time();
    // The count climbs from 0 to 60 over 60 calls and the 61st updates the fan, which is about
    // every 122 seconds with the 2 second timer.
    if (status_ticks > 59) {
        status_ticks = 0;
        hw_update_fan();
    } else {
        ++status_ticks;
    }
}

void rvx_measure::draw_date_time()
{
    ui->lblTime->setText(hw_clock_now().toString(QObject::tr("MM-dd-yyyy hh:mm")));
}

void rvx_measure::draw_busy_info()
{
    // The text is taken before the step advances, and the step is reset while idle, so the
    // animation of a new sweep starts from step 0.
    ui->lblBusyMark->setText(measure_core::busy_mark_text(idle, busy_anim_step));
    if (idle)
        busy_anim_step = 0;
    else
        ++busy_anim_step;
}

void rvx_measure::draw_battery()
{
    int level = battery_level;
    // A failed or out-of-range reading keeps the last good level and its gauge.
    if (!read_battery_level(&level) || level < 0 || level > 6)
        return;
    battery_level = level;
    show_battery_gauge(ui->btnBatteryStatus, battery_level);
    // Tested after the gauge is redrawn, so the warning comes up over the current level. It is
    // called for each reading of 4, not only when the level changes to it.
    if (battery_level == 4)
        run_low_battery_warning(this);
}
