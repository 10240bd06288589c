// Lifetime, settings copies, sweep cycle, status timer and page slots of the spectrum
// screen.
#include "spectrum/rvx_spectrum.h"
#include "spectrum/rvx_spectrum_form.h"
#include "spectrum/rvx_spectrum_set.h"

#include "app/base/board.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "app/termination.h"
#include "engine/engine_workers.h"
#include "engine/thread_handover.h"
#include "engine/worker_host.h"
#include "measure/core/measure_core.h"
#include "measure/core/measure_entry.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"
#include "widgets/stacked_marker.h"
#include "widgets/trace_screen_style.h"
#include "widgets/number_field.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <qwt_picker_machine.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>

#include <algorithm>

// The order matters: settings are loaded before they are copied, the plot and its curves exist
// before the first ui_update(), and the worker is connected once there is something to draw its
// results on.
rvx_spectrum::rvx_spectrum(QWidget* parent) : QDialog(parent), ui(new Ui::rvx_spectrum)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);

    g_measure_mode = spectrum_core::k_mode;
    measure_function = 0;
    // A provisional gauge; it stays when the level read below fails or lies outside 0..6.
    show_battery_gauge(ui->btnBatteryStatus, 5);
    load_spectrum_setting();
    for (QWidget* w : {ui->btnShortCut, ui->btnSpectrumModeSwitch, ui->btnSpectrumTraceMode,
                       ui->btnTraceMode_Freeze, ui->btnTraceMode_VideoAvg})
        w->hide();

    // Opening takes the copies as they are: the pages keep an earlier spectrum trace.
    take_settings(false);
    derive_spectrum_axis();
    draw_date_time();

    ui->edtInput->setValidator(new number_validator(measure_tools::entry_input_pattern(), this));
    if (read_battery_level(&battery_level) && battery_level >= 0 && battery_level < 7)
        show_battery_gauge(ui->btnBatteryStatus, battery_level);

    // All limit points start together at the stop frequency, 10 below the offset: an offset of 3
    // puts them at -7.
    limit_span_stop = g_spectrum_setting.stop_freq;
    for (auto& p : limit_points)
        p = {limit_span_stop, g_spectrum_setting.offset_db - 10.0};
    for (int m = 0; m < 6; ++m)
        manual_scale[m] = {g_plot_scale_table[m][0], g_plot_scale_table[m][1]};

    ui->sWidSpectrumRightMenu->hide();
    side_bar_visible = false;
    ui->sWidSpectrumLeftMenu->setCurrentIndex(0);
    ui->sWidSpectrumLeftMenuInput->setCurrentIndex(0);
    show_right_page(0);
    input_panel_shown = 0;
    ui->sWidSpectrumLeftMenu->show();
    ui->sWidSpectrumLeftMenuInput->hide();
    top_menu_page = 3;
    ui->sWidSpectrumTopMenu->setCurrentIndex(3);
    bottom_page = 0;
    ui->sWidSpectrumPageBottom->setCurrentIndex(0);

    plot = new Plot(this);
    plot->set_axis_y_interval(0.0);
    for (int k = 0; k < 4; ++k) {
        trace_curves[k] = new QwtPlotCurve(QString());
        trace_curves[k]->setYAxis(QwtPlot::yLeft);
        trace_curves[k]->attach(plot);
        trace_curves[k]->setVisible(k == 0);
    }
    // Markers on one point (all five after "All On") stack their labels, as on the
    // measurement screen.
    attach_stacked_markers(plot, marker_items, &marker_label_group);
    limit_curve = new LimitCurve(current_display_mode());
    limit_curve->attach(plot);
    picker = new TrackerPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand,
                               QwtPicker::AlwaysOn, plot->canvas());
    picker->setStateMachine(new QwtPickerDragPointMachine());
    // The bottom axis counts trace points, not frequency: 501 points would give a scale of 0 to
    // 500.
    plot->setAxisScale(QwtPlot::xBottom, 0.0, g_spectrum_points - 1);
    ui->horizontalLayout->addWidget(plot);

    system_set_display_mode(this);
    side_bar_visible = true;
    resize_plot();
    ui_update();

    worker = new rvx_worker_host<rvx_spectrum_thread>(QThread::HighPriority);
    // These two connections form the sweep cycle: do_measure() emits go_measure, and the worker's
    // measure_done comes back to measure_over(), which may call do_measure() again.
    connect(this, &rvx_spectrum::go_measure, worker->worker(), &rvx_spectrum_thread::do_measure);
    connect(worker->worker(), &rvx_spectrum_thread::measure_done, this, &rvx_spectrum::measure_over);

    status_ticks = 0;
    status_timer = new QTimer(this);
    connect(status_timer, &QTimer::timeout, this, &rvx_spectrum::tmr_update);
    status_timer->start(2000);

    keypad_attach(this);
    // The settings file, when it was refused, is said over the screen.
    tell_files_not_read_when_shown(this);
    // Termination takes the same way out as the Home key, so the worker is ended and the smoothing
    // and averaging switches are stored there too.
    leave_on_termination(this, [this] { on_btnSpectrumHome_clicked(); });
    dialog_pre_show_hook(this);
    move_to_screen_center(this);
    set_button_style(children());
    trace_screen_style::centre_limit_value_captions(this);
}

// The worker goes before ui, because measure_over() draws into the form's widgets.
rvx_spectrum::~rvx_spectrum()
{
    stop_status_timer();
    keypad_detach(this);
    stop_worker();
    delete ui;
}

void rvx_spectrum::stop_worker()
{
    // A sweep in progress ends first; the host then joins the thread.
    delete worker;
    // Home stops the worker before the destructor does so again; with the pointer null the second
    // delete does nothing.
    worker = nullptr;
}

void rvx_spectrum::stop_status_timer()
{
    // The timer is stopped, not deleted, since the settings dialog's slot starts it again
    // afterwards.
    if (status_timer)
        status_timer->stop();
}

// ---- settings copies and axis ------------------------------------------------------

void rvx_spectrum::take_settings(bool clear_on_change)
{
    // A reference, not a copy: the index writes at the end of this method change the same object
    // that s reads. The range test must come before range_copy is overwritten, or no change would
    // ever be found.
    const spectrum_setting& s = g_spectrum_setting;
    if (clear_on_change && spectrum_core::range_changed(range_copy, s)) {
        clear_trace_pages();
        // Cleared pages hold no memory trace.
        memory_cleared = memory_cleared || memory_valid;
        // Reset after memory_cleared has read it: losing a valid memory trace sets that flag, and
        // a flag set earlier stays set.
        memory_valid = false;
    }
    range_copy = spectrum_core::range_of(s);
    trace_type = s.trace_type_idx;
    // The position in this list is the index into measure_parameters, which must hold at least 14
    // values. A new parameter changes the array size and the copy count together.
    const double params[14] = {s.acp_main_chn_bw, s.acp_adj_chn_bw,     s.acp_chn_spacing,
                               s.chnpwr_integration_bw, s.chnpwr_span, s.obw_max_hold,
                               s.obw_span,          s.obw_pwr_ratio,      s.ebw_max_hold,
                               s.ebw_span,          s.ebw_xdb,            s.cnratio_offset_frq,
                               s.cnratio_noise_bw,  s.cnratio_carrier_bw};
    std::copy(params, params + 14, measure_parameters);
    smooth_on = s.smooth_enable != 0;
    average_on = s.average_enable != 0;
    display_mode_index = current_display_mode();
    // The indices are derived again from the bandwidth values, so a loaded or edited setting
    // cannot leave index and value apart.
    g_spectrum_setting.vbw_idx = spectrum_core::vbw_index(s.vbw);
    g_spectrum_setting.rbw_idx = spectrum_core::rbw_index(s.rbw);
}

void rvx_spectrum::load_para_global_to_local()
{
    take_settings(true);
}

void rvx_spectrum::save_para_local_to_global() {}

// ---- sweep hand-over -----------------------------------------------------------------

bool rvx_spectrum::hold_sweeps()
{
    return handover.hold(sweep_idle);
}

void rvx_spectrum::release_sweeps()
{
    // release() stands first so that it runs even with auto run off. A new sweep is then requested
    // just when auto run is on and none is in progress, which resumes a cycle that the hold
    // interrupted.
    if (handover.release() && auto_run && sweep_idle) {
        do_measure();
        set_control_state();
    }
}

// ---- sweep cycle -----------------------------------------------------------------------

bool rvx_spectrum::do_measure()
{
    // Callers make sure that no sweep is running; there is no test here. The flag drops and the
    // buffers are handed over before the signal, so that a redraw after this call already keeps
    // off the pages.
    sweep_idle = false;
    hand_over_buffers();
    emit go_measure();
    return true;
}

void rvx_spectrum::measure_over()
{
    // The buffers come back before the screen counts as idle, and idle must be set before
    // ui_update(), which would otherwise put the trace off again.
    take_over_buffers();
    sweep_idle = true;
    handover.landed();
    // An automatic scale request lasts for one sweep.
    if (scale_mode == spectrum_core::scale_auto)
        scale_mode = spectrum_core::scale_normal;
    // The finished sweep is drawn before the next one is requested, so the redraw never
    // meets the worker writing the pages and the axis.
    ui_update();
    if (auto_run && handover.may_repeat())
        do_measure();
    // Comes last because do_measure() may have cleared sweep_idle again; the keys must show the
    // state after that.
    set_control_state();
}

void rvx_spectrum::on_btnSpectrumAutoRun_clicked()
{
    auto_run = !auto_run;
    ui->btnSpectrumAutoRun->setText(auto_run ? QObject::tr("AutoRun[On]") : QObject::tr("AutoRun[Off]"));
    // During a sweep the press changes just the flag and the caption, and measure_over() reads the
    // flag when the sweep lands. When idle, a press starts a sweep whichever way the flag went.
    if (sweep_idle) {
        do_measure();
        ui_update();
        set_control_state();
    }
}

void rvx_spectrum::on_btnSpectrumSingleRun_clicked()
{
    // Cleared even while a sweep runs, which makes that sweep the last of an automatic cycle.
    auto_run = false;
    if (sweep_idle) {
        do_measure();
        ui_update();
        set_control_state();
    }
}

void rvx_spectrum::set_control_state()
{
    // Bit 0 is auto run and bit 1 is idle: a running automatic sweep gives 1, a stopped screen
    // with auto run off gives 2.
    const int state = (auto_run ? 1 : 0) + 2 * (sweep_idle ? 1 : 0);
    // The order is the key number that control_enabled() receives, so entries must not be moved.
    // If k_control_keys exceeded this list, the rest would be null pointers that the loop follows.
    QWidget* const keys[spectrum_core::k_control_keys] = {
        ui->btnSpectrumTraceMode, ui->btnSpectrumSet, ui->btnSpectrumDisplay,
        ui->btnSpectrumDtoM, ui->btnSpectrumAutoRun, ui->btnSpectrumSingleRun,
        ui->btnShortCut, ui->btnSpectrumModeSwitch, ui->btnSpectrumMark,
        ui->btnSpectrumLmt, ui->btnSpectrumAutoScale, ui->btnSpectrumFile,
        ui->btnSpectrumHome};
    for (int k = 0; k < spectrum_core::k_control_keys; ++k)
        keys[k]->setEnabled(spectrum_core::control_enabled(k, state));
}

void rvx_spectrum::ui_update()
{
    if (!sweep_idle) {
        // The worker is writing the pages: the trace is redrawn when its sweep lands.
        redraw_pending = true;
        draw_info();
        return;
    }
    redraw_pending = false;
    draw_info();
    draw_Spectrum_curve();
    // Markers and limit line belong to function 0 alone; functions 1 to 5 go to draw_mode_info()
    // instead.
    if (measure_function >= 1 && measure_function <= 5) {
        draw_mode_info(measure_function);
    } else if (measure_function == 0) {
        check_mark_lmt();
        draw_mark_xpos();
        draw_mark_info();
        draw_lmt_ypos();
        draw_lmt_info();
    }
}

// A measurement function measures once when its button is pressed; a later sweep
// leaves its values standing.
void rvx_spectrum::draw_mode_info(int function) { Q_UNUSED(function); }

// ---- status timer ----------------------------------------------------------------------

void rvx_spectrum::tmr_update()
{
    draw_busy_info();
    draw_battery();
    draw_date_time();
    // Counts 0 to 60, so the fan is updated on every 61st tick, about 122 seconds apart at 2000
    // ms.
    if (status_ticks > 59) {
        status_ticks = 0;
        hw_update_fan();
    } else {
        ++status_ticks;
    }
}

void rvx_spectrum::draw_busy_info()
{
    ui->lblBusyMark->setText(sweep_idle ? tr("Idle") : measure_core::busy_mark_text(false, busy_tick));
    // Starts from 0 again once a tick finds the screen idle; sweeps that follow each other without
    // such a tick go on counting.
    busy_tick = sweep_idle ? 0 : busy_tick + 1;
}

void rvx_spectrum::draw_battery()
{
    // On a failed read or a level outside 0..6 the gauge keeps its last picture and no warning is
    // run.
    if (!read_battery_level(&battery_level) || battery_level < 0 || battery_level > 6)
        return;
    show_battery_gauge(ui->btnBatteryStatus, battery_level);
    if (battery_level == 4 && g_low_battery_alarm)
        run_low_battery_warning(this);
}

void rvx_spectrum::draw_date_time()
{
    // The pattern goes through tr(), so a translation can reorder the date.
    ui->lblTime->setText(hw_clock_now().toString(QObject::tr("MM-dd-yyyy hh:mm")));
}

// ---- keys ------------------------------------------------------------------------------

void rvx_spectrum::do_uartkeypad_pressed(int index)
{
    deliver_panel_key(this, index);
}

// ---- page slots ------------------------------------------------------------------------

void rvx_spectrum::show_right_page(int page)
{
    right_menu_page = page;
    ui->sWidSpectrumRightMenu->setCurrentIndex(page);
}

void rvx_spectrum::toggle_right_page(int page)
{
    // A second press on the same key returns to page 0: with page 3 shown, 3 leads to 0 and 1
    // leads to 1.
    show_right_page(right_menu_page == page ? 0 : page);
}

void rvx_spectrum::close_entry_panel()
{
    input_panel_shown = 0;
    ui->sWidSpectrumLeftMenu->show();
    ui->sWidSpectrumLeftMenuInput->hide();
}

void rvx_spectrum::resize_plot()
{
    // Applies side_bar_visible to the menu and the arrow text; callers set the flag first.
    ui->sWidSpectrumRightMenu->setVisible(side_bar_visible);
    ui->btnSideBarSwitch->setText(g_arrow_texts[side_bar_visible ? 1 : 0]);
}

void rvx_spectrum::on_btnSideBarSwitch_clicked()
{
    side_bar_visible = !side_bar_visible;
    resize_plot();
}

void rvx_spectrum::on_btnSpectrumModeSwitch_clicked()
{
    ui->sWidSpectrumPageBottom->setCurrentIndex(1);
}

void rvx_spectrum::on_btnSpectrumTraceMode_clicked() { show_right_page(7); }
void rvx_spectrum::on_btnSpectrumDisplay_clicked() { show_right_page(1); }
void rvx_spectrum::on_btnSpectrumDisplayBack_clicked() { show_right_page(0); }
void rvx_spectrum::on_btnSpectrumMarkBack_clicked() { show_right_page(0); }
void rvx_spectrum::on_btnSpectrumLimitBack_clicked() { show_right_page(0); }
void rvx_spectrum::on_btnSpectrumFileBack_clicked() { show_right_page(0); }

void rvx_spectrum::on_btnModeScan_clicked()
{
    // Back at function 0, the next ui_update() draws markers and limits again. The pages are those
    // the constructor opens with.
    measure_function = 0;
    ui->sWidSpectrumPageBottom->setCurrentIndex(0);
    ui->sWidSpectrumTopMenu->setCurrentIndex(3);
}

// ---- settings dialog and Home ------------------------------------------------------------

void rvx_spectrum::on_btnSpectrumSet_clicked()
{
    // The button is disabled while a sweep runs; the hold also keeps a key press from
    // changing the range under the worker.
    if (!hold_sweeps()) {
        // A refused hold is released as well, so that each hold has its release on both ways out.
        release_sweeps();
        return;
    }
    // exec() runs an event loop of its own in which the timer would go on firing, and a tick could
    // open the battery warning over the dialog.
    stop_status_timer();
    keypad_detach(this);
    rvx_spectrum_set* dialog = new rvx_spectrum_set(nullptr);
    dialog->exec();
    delete dialog;
    // A trace the dialog keeps keeps the axis it was taken on (an imported file's own);
    // a new range clears the pages and gets its sweep's axis.
    const bool new_range = spectrum_core::range_changed(range_copy, g_spectrum_setting);
    // Overwrites range_copy, so new_range has to be worked out before it.
    load_para_global_to_local();
    if (new_range)
        derive_spectrum_axis();
    plot->set_axis_y_interval(0.0);
    keypad_attach(this);
    ui_update();
    status_timer->start(2000);
    // Released last: this may start a sweep at once, and the trace must be redrawn before the
    // pages go to the worker.
    release_sweeps();
}

void rvx_spectrum::on_btnSpectrumHome_clicked()
{
    stop_status_timer();
    // Cleared before the worker goes, so that a measure_over() still arriving does not request a
    // sweep from a worker that no longer exists.
    auto_run = false;
    stop_worker();
    // The screen's own switches are written back as 0 or 1 once the worker has ended.
    g_spectrum_setting.smooth_enable = smooth_on ? 1 : 0;
    g_spectrum_setting.average_enable = average_on ? 1 : 0;
    keypad_detach(this);
    close();
}
