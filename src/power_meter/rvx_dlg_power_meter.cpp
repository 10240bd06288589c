#include "power_meter/rvx_dlg_power_meter.h"
#include "ui_rvx_dlg_power_meter.h"

#include "app/base/board.h"
#include "app/settings/settings_store.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/styling.h"
#include "app/termination.h"
#include "engine/worker_host.h"
#include "files/pm_data_file.h"
#include "files/rvx_preview_screen.h"
#include "files/rvx_save_import.h"
#include "power_meter/pm_screen_rules.h"
#include "power_meter/pm_set_rules.h"
#include "power_meter/rvx_dlg_power_meter_set.h"
#include "power_meter/rvx_power_meter_thread.h"
#include "shell/services/batterycharging_thread.h"
#include "shell/services/shell_services.h"
#include "widgets/keypad_link.h"
#include "widgets/name_display.h"
#include "widgets/plot.h"
#include "widgets/rvx_message_box.h"
#include "widgets/trace_screen_style.h"
#include "files/screen_capture.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <qwt_plot_curve.h>

#include <cmath>

namespace {
// The screen trace: each reading label's text as it changes ("reading
// rvx_dlg_power_meter.lblFWD_DPM Forward Power:---"), so that a test driving the
// running program sees what the screen says was measured, and each sample the trend
// records ("recorded rvx_dlg_power_meter 3").
Q_LOGGING_CATEGORY(lc_reading_trace, "rvx.screens", QtWarningMsg)

int g_tick_ms = 2000;
constexpr int k_retries = 2;
// How long the meter may take to answer a request or send the awaited data frame: a
// slow but working meter answers within a tick, and a resend sent sooner only queues
// behind the answer still coming. Never so short that a busy line (or a shortened
// test tick) counts as silence.
int reply_timeout_ms() { return std::max(g_tick_ms, 1000); }
constexpr int k_handshake_retry_period = 6; // ticks 5, 11, 17, 23, 29
constexpr int k_handshake_last_tick = 29;

// Trend curve of each reading: a slot of the trace colour table, so that every curve
// stands out from the plot of the display mode.
const int k_curve_slots[10] = {0, 1, 2, 3, 3, 0, 1, 2, 3, 3};

// Limit colour of a power reading: the mode's text colour without a limit check, else
// its pass or fail colour.
QString limit_style(int mode, bool lmt_en, bool passed)
{
    if (!lmt_en)
        return g_label_styles[std::clamp(mode, 0, 3)];
    return pass_fail_style(passed, mode);
}

QString six_digits(double v) { return QString::number(v, 'g', 6); }
} // namespace

void rvx_dlg_power_meter::set_tick_ms(int ms) { g_tick_ms = ms > 0 ? ms : 2000; }

rvx_dlg_power_meter::rvx_dlg_power_meter(QWidget* parent)
    : QDialog(parent), ui(new Ui::rvx_dlg_power_meter)
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(1);
    load_tpm_dev_setting();
    show_battery_gauge(ui->btnBatteryStatus, 5);
    display_mode = current_display_mode();
    ui->btnSetting->setEnabled(false);
    ui->btnStart->setEnabled(false);
    g_pm_setting.running = 0;

    const QStringList tab_texts[4] = {{tr("Average Power"), tr("Peak Power")},
                                      {tr("Burst Power"), tr("Peak Power")},
                                      {tr("Forward Power"), tr("Reflected Power"), tr("Peak Power")},
                                      {tr("Burst Power")}};
    QLayout* tab_places[4] = {ui->verticalLayoutNormal_TPM, ui->verticalLayoutBurst_TPM,
                              ui->verticalLayoutNormal_DPM, ui->verticalLayoutBurst_DPM};
    for (int i = 0; i < 4; ++i) {
        tab_bars[i] = new QTabBar(this);
        tab_bars[i]->setExpanding(true);
        for (const QString& t : tab_texts[i])
            tab_bars[i]->addTab(t);
        tab_places[i]->addWidget(tab_bars[i]);
        connect(tab_bars[i], &QTabBar::currentChanged, this, &rvx_dlg_power_meter::do_currentTabChanged);
    }
    ui->stackedWidgetDevMode->setCurrentIndex(pm_configuration(g_pm_setting));
    ui->stackedWidgetTabBar->setCurrentIndex(pm_configuration(g_pm_setting));
    draw_date_time();
    if (read_battery_level(&battery_level))
        show_battery_gauge(ui->btnBatteryStatus, battery_level);
    ui->sWidPowerMeterRightMenu->setCurrentIndex(0);

    plot = new Plot(this);
    for (int i = 0; i < 10; ++i) {
        curves[i] = new QwtPlotCurve(QString());
        curves[i]->setLegendAttribute(QwtPlotCurve::LegendShowLine);
        curves[i]->setYAxis(QwtPlot::yLeft);
        curves[i]->attach(plot);
        g_pm_series[i].clear();
        draw_trend(i);
    }
    ui->horizontalLayout->addWidget(plot);
    system_set_display_mode(this);
    ui_update();

    battery_thread = start_battery_worker(this, &battery_worker);

    worker_host = std::make_unique<rvx_worker_host<rvx_power_meter_thread>>(QThread::TimeCriticalPriority);
    rvx_power_meter_thread* w = worker_host->worker();
    connect(this, &rvx_dlg_power_meter::open_port, w, &rvx_power_meter_thread::do_open_port);
    connect(this, &rvx_dlg_power_meter::sig_get_dev_hw_info, w, &rvx_power_meter_thread::do_sig_get_dev_hw_info);
    connect(this, &rvx_dlg_power_meter::sig_get_dev_sw_info, w, &rvx_power_meter_thread::do_sig_get_dev_sw_info);
    connect(this, &rvx_dlg_power_meter::sig_set_work_mode, w, &rvx_power_meter_thread::do_sig_set_work_mode);
    connect(this, &rvx_dlg_power_meter::sig_set_rcv_mode, w, &rvx_power_meter_thread::do_sig_set_rcv_mode);
    connect(this, &rvx_dlg_power_meter::sig_set_frq, w, &rvx_power_meter_thread::do_sig_set_frq);
    connect(this, &rvx_dlg_power_meter::sig_set_time_span, w, &rvx_power_meter_thread::do_sig_set_time_span);
    connect(this, &rvx_dlg_power_meter::sig_set_ccdf_th, w, &rvx_power_meter_thread::do_sig_set_ccdf_th);
    connect(this, &rvx_dlg_power_meter::sig_get_dev_data, w, &rvx_power_meter_thread::do_sig_get_dev_data);
    connect(w, &rvx_power_meter_thread::sig_set_port_done, this, &rvx_dlg_power_meter::do_sig_set_port_done);
    connect(w, &rvx_power_meter_thread::sig_free_busy_flag_done, this,
            &rvx_dlg_power_meter::do_sig_free_busy_flag_done);
    connect(w, &rvx_power_meter_thread::sig_get_dev_hw_info_done, this,
            &rvx_dlg_power_meter::do_sig_get_dev_hw_info_done);
    connect(w, &rvx_power_meter_thread::sig_get_dev_sw_info_done, this,
            &rvx_dlg_power_meter::do_sig_get_dev_sw_info_done);
    connect(w, &rvx_power_meter_thread::sig_set_work_mode_done, this,
            &rvx_dlg_power_meter::do_sig_set_work_mode_done);
    connect(w, &rvx_power_meter_thread::sig_set_frq_done, this, &rvx_dlg_power_meter::do_sig_set_frq_done);
    connect(w, &rvx_power_meter_thread::sig_set_time_span_done, this,
            &rvx_dlg_power_meter::do_sig_set_time_span_done);
    connect(w, &rvx_power_meter_thread::sig_set_ccdf_th_done, this,
            &rvx_dlg_power_meter::do_sig_set_ccdf_th_done);
    connect(w, &rvx_power_meter_thread::sig_get_data_done, this, &rvx_dlg_power_meter::do_sig_get_data_done);
    connect(w, &rvx_power_meter_thread::sig_port_error, this, &rvx_dlg_power_meter::do_sig_port_error);
    connect(w, &rvx_power_meter_thread::sig_port_reopened, this, &rvx_dlg_power_meter::do_sig_port_reopened);

    update_timer = new QTimer(this);
    connect(update_timer, &QTimer::timeout, this, &rvx_dlg_power_meter::tmr_update);
    init_timer = new QTimer(this);
    connect(init_timer, &QTimer::timeout, this, &rvx_dlg_power_meter::tmr_dev_init_update);
    init_timer->start(g_tick_ms);
    reply_timer = new QTimer(this);
    reply_timer->setSingleShot(true);
    // Never asked again before the meter had its whole time to answer: a coarse timer
    // may fire a twentieth early, and a busy machine adds its own jitter to that.
    reply_timer->setTimerType(Qt::PreciseTimer);
    connect(reply_timer, &QTimer::timeout, this, &rvx_dlg_power_meter::on_reply_timeout);

    keypad_attach(this);
    // Its settings file and the port file, when either was refused, are said over it.
    tell_files_not_read_when_shown(this);
    // A recording is stopped first, as the user must before Return.
    leave_on_termination(this, [this] {
        if (g_pm_setting.running)
            on_btnStart_clicked();
        on_btnHome_clicked();
    });
    move_to_screen_center(this);
    set_button_style(children());
}

rvx_dlg_power_meter::~rvx_dlg_power_meter()
{
    init_timer->stop();
    update_timer->stop();
    reply_timer->stop();
    stop_battery_worker(battery_thread);
    // The worker goes on its own thread, releasing the port there.
    worker_host.reset();
    keypad_detach(this);
    delete ui;
}

void rvx_dlg_power_meter::set_port_name(const QString& name)
{
    port = name;
    emit open_port(port);
}

// --- handshake ----------------------------------------------------------------------

void rvx_dlg_power_meter::do_sig_set_port_done(bool ok)
{
    if (ok)
        emit sig_get_dev_hw_info();
    else
        give_up_opening(no_meter::not_opened);
}

void rvx_dlg_power_meter::give_up_opening(no_meter why)
{
    if (closing)
        return;
    closing = true;
    init_timer->stop();
    keypad_detach(this);
    // The port as it was opened: a name the user can look for on the instrument.
    QString device = power_meter_device(port);
    if (device.startsWith(QLatin1String("\\\\.\\")))
        device = device.mid(4);
    QString line1;
    switch (why) {
    case no_meter::not_opened:
        line1 = tr("The power meter port %1 could not be opened").arg(device);
        break;
    case no_meter::silent:
        line1 = tr("No power meter answered on %1").arg(device);
        break;
    case no_meter::port_lost:
        line1 = tr("The power meter port %1 was lost").arg(device);
        break;
    }
    run_message_box(nullptr, 2, line1, tr("The power meter screen closes"));
    leave_screen();
}

void rvx_dlg_power_meter::do_sig_get_dev_hw_info_done(const QString& hw_version)
{
    g_pm_hw_version = hw_version;
    emit sig_get_dev_sw_info();
}

void rvx_dlg_power_meter::do_sig_get_dev_sw_info_done(const QString& sw_version, const QString& serial,
                                                      int dev_type)
{
    // A trend dropped here cannot be asked about (the meter is another already): it is
    // said once the screen is ready.
    QString dropped_for;
    QStringList fitted;
    if (dev_type >= 0) { // a repeated answer carries nothing new
        const pm_setting before = g_pm_setting;
        g_pm_setting.dev_type_idx = dev_type;
        // Another meter on the port found again: the last one's trend is not this one's.
        const bool had_trend = pm_data_file::trend_recorded(g_pm_series);
        drop_recording_unless_same_meaning(before);
        if (had_trend && !pm_data_file::trend_recorded(g_pm_series))
            dropped_for = tr("A %1 answered on the port; the trend was of a %2")
                              .arg(QString::fromLatin1(pm_type_name(dev_type)),
                                   QString::fromLatin1(pm_type_name(before.dev_type_idx)));
        g_pm_sw_version = sw_version;
        g_pm_serial = serial;
        // Limits and CCDF threshold kept from another meter type: what moved is said.
        fitted = pm_fit_lines(pm_fit_to_meter_type(g_pm_setting), dev_type);
    }
    if (closing)
        return;
    meter_ready = true;
    // A meter that names itself on a port found again may be run again.
    port_lost = false;
    port_back = false;
    set_run_buttons();
    init_timer->stop();
    update_timer->start(g_tick_ms);
    ui->stackedWidget->setCurrentIndex(0);
    // The start-up page had no key to take the focus: the first key of the readings
    // page takes it, as the first Tab would.
    if (!focusWidget() || !focusWidget()->isVisible())
        ui->btnSetting->setFocus(Qt::OtherFocusReason);
    ui_update();
    // The keypad is handed back only to a screen that held it (not while its settings
    // dialog is open in front).
    if (!dropped_for.isEmpty())
        run_message_box(keypad_attached(this) ? this : nullptr, 1, box_kind::state_lost,
                        tr("The recorded trend was dropped"), dropped_for);
    if (!fitted.isEmpty() && !closing)
        run_message_box(keypad_attached(this) ? this : nullptr, 1, box_kind::state_lost, fitted.value(0),
                        fitted.value(1));
}

void rvx_dlg_power_meter::do_sig_free_busy_flag_done()
{
    // A reply the worker cannot use: the step waits on for its own answer or time-out.
    if (chain_step == 0 && !sample_awaited)
        busy = false;
}

void rvx_dlg_power_meter::tmr_dev_init_update()
{
    const int n = ++init_ticks;
    if (n % k_handshake_retry_period == 5)
        emit sig_get_dev_hw_info();
    if (n > k_handshake_last_tick) {
        give_up_opening(no_meter::silent);
        return;
    }
    static const char* const dots[5] = {QT_TR_NOOP("Power Meter Init...  "), QT_TR_NOOP("Power Meter Init.... "),
                                        QT_TR_NOOP("Power Meter Init....."), QT_TR_NOOP("Power Meter Init.    "),
                                        QT_TR_NOOP("Power Meter Init..   ")};
    ui->lblMsg->setText(tr(dots[(n % 6) % 5]));
}

void rvx_dlg_power_meter::on_btnHome_clicked()
{
    if (closing || g_pm_setting.running)
        return;
    // The next opening starts with no trend: leaving drops it, as a settings change
    // would, and asks as that does.
    if (!trend_may_go(tr("Leave the power meter and drop the recorded trend?")))
        return;
    closing = true;
    leave_screen();
}

bool rvx_dlg_power_meter::trend_may_go(const QString& question)
{
    // On SIGTERM nobody answers, and the trend goes with the program anyway.
    if (!pm_data_file::trend_recorded(g_pm_series) || termination_requested())
        return true;
    // A trend a file holds is named there: dropping it loses nothing of it.
    const QString place = pm_data_file::trend_stored_place();
    return run_message_box(this, 1, box_kind::drop_question, question,
                           place.isEmpty() ? tr("%1 keeps it on the screen, where %2 stores it")
                                                 .arg(box_cancel_label(), ui->btnFileSaveData->text())
                                           : tr("It is stored in %1; %2 keeps it on the screen").arg(place, box_cancel_label()));
}

void rvx_dlg_power_meter::leave_screen()
{
    init_timer->stop();
    reply_timer->stop();
    stop_battery_worker(battery_thread);
    if (rvx_power_meter_thread* w = worker_host ? worker_host->worker() : nullptr) {
        // The meter stops streaming, and the port is closed on the worker's thread
        // before the screen goes (the worker answers at once: no request blocks it).
        if (meter_ready)
            emit sig_set_rcv_mode(false, g_pm_setting.mode_idx);
        QMetaObject::invokeMethod(w, &rvx_power_meter_thread::do_close_port, Qt::BlockingQueuedConnection);
        worker_host->stop();
    }
    keypad_detach(this);
    done(QDialog::Accepted);
}

// --- measurement cycle --------------------------------------------------------------

int rvx_dlg_power_meter::GetFrqRangeIndex(int* n_frq_) { return pm_resolve_frequency(g_pm_setting, n_frq_); }

void rvx_dlg_power_meter::set_run_buttons()
{
    const bool idle = !g_pm_setting.running;
    ui->btnSetting->setEnabled(idle && meter_ready);
    ui->btnMode->setEnabled(idle);
    ui->btnHome->setEnabled(idle);
    ui->btnFileImportData->setEnabled(idle); // an import would mix with the series being recorded
    ui->btnStart->setEnabled(meter_ready && !port_lost);
}

void rvx_dlg_power_meter::on_btnStart_clicked()
{
    // A new run starts its own trend: the one on the screen goes only on the user's word.
    if (!g_pm_setting.running && !trend_may_go(tr("Start a new run and drop the recorded trend?")))
        return;
    g_pm_setting.running = g_pm_setting.running ? 0 : 1;
    ui->btnStart->setText(g_pm_setting.running ? tr("Stop") : tr("Run"));
    if (g_pm_setting.running) {
        sample_count = 0;
        interval_ticks = 0;
        for (int i = 0; i < 10; ++i) {
            g_pm_series[i].clear();
            draw_trend(i);
        }
        int mhz = 870;
        const int res = GetFrqRangeIndex(&mhz);
        config_pending = true;
        busy = false;
        chain_step = 0;
        sample_awaited = false;
        // What shows is this run's: no reading of the last run stands as current until
        // the meter sends one.
        readings_held = 0;
        readings_out_of_range = 0;
        impossible_heard = false;
        ui_update();
        if (res == -1) {
            const int t = g_pm_setting.dev_type_idx;
            run_message_box(this, 2,
                            tr("Minium Input Range: ") + QString::number(int(pm_user_frq_min(t))) + QStringLiteral(" MHz"),
                            tr("Maxium Input Range: ") + QString::number(int(pm_user_frq_max(t))) + QStringLiteral(" MHz"));
        }
        hw_set_led(0, true);
    } else {
        // A chain under way is dropped: no step switches the receive mode on again.
        reply_timer->stop();
        chain_step = 0;
        sample_awaited = false;
        busy = false;
        emit sig_set_rcv_mode(false, g_pm_setting.mode_idx);
        hw_set_led(0, false);
        // Frames stream between the samples: the one that came last was not recorded.
        // A run that recorded nothing (every frame out of range) leaves what was said.
        if (pm_take_imported(g_pm_setting, g_pm_series) != 0)
            show_last_recorded();
        ui_update();
    }
    set_run_buttons();
}

void rvx_dlg_power_meter::ask_meter(const std::function<void()>& send)
{
    resend = send;
    retries_used = 0;
    late_answer_heard = false;
    send();
    reply_timer->start(reply_timeout_ms());
}

bool rvx_dlg_power_meter::is_awaited_ack(int step)
{
    if (chain_step == step)
        return true;
    // An answer to a copy already answered: dropped, but the meter is alive and still
    // working through the copies it was sent.
    late_answer_heard = true;
    return false;
}

void rvx_dlg_power_meter::on_reply_timeout()
{
    if (!g_pm_setting.running || !resend)
        return;
    if (late_answer_heard) {
        // Another copy would only queue behind the answers still coming: wait on.
        late_answer_heard = false;
        reply_timer->start();
        return;
    }
    if (retries_used < k_retries) {
        ++retries_used;
        resend();
        reply_timer->start();
        return;
    }
    // A meter that streams readings no meter measures answers: say which they are.
    if (sample_awaited && impossible_heard)
        fail_run(tr("The power meter's readings are out of range: %1").arg(out_of_range_captions()));
    else
        fail_run(tr("The power meter does not answer."));
}

void rvx_dlg_power_meter::fail_run(const QString& text)
{
    const bool stopped = g_pm_setting.running;
    // Stopping keeps the series: what the box says is kept is what Save Data stores.
    const int kept = g_pm_series[pm_reading_set_of(pm_configuration(g_pm_setting)).index[0]].size();
    reply_timer->stop();
    resend = nullptr;
    if (g_pm_setting.running)
        on_btnStart_clicked();
    // After the stop, which shows the trend's last sample: a meter that failed leaves no
    // reading standing as current.
    readings_held = 0;
    readings_out_of_range = 0;
    ui_update();
    draw_busy_info();
    run_message_box(this, 2, text, stopped ? pm_run_stopped_text(kept) : QString());
}

void rvx_dlg_power_meter::do_sig_port_error()
{
    port_lost = true;
    port_back = false;
    if (!meter_ready) {
        give_up_opening(no_meter::port_lost);
        return;
    }
    set_run_buttons();
    if (!closing)
        fail_run(tr("The power meter's port was lost."));
}

void rvx_dlg_power_meter::do_sig_port_reopened()
{
    // What is plugged in now may be another meter: Run comes back once it has named
    // itself. A meter still starting up misses the first question: the tick asks again.
    port_back = true;
    if (!closing)
        emit sig_get_dev_hw_info();
}

void rvx_dlg_power_meter::tmr_update()
{
    draw_date_time();
    if (port_back && !closing)
        emit sig_get_dev_hw_info();
    if (status_ticks > 59) {
        status_ticks = 0;
        hw_update_fan();
    } else {
        ++status_ticks;
    }
    if (g_pm_setting.running) {
        ++interval_ticks;
        const int interval = pm_effective_interval(g_pm_setting);
        if (busy) {
            // A request or a sample is in flight: its time-out watches it.
        } else if (config_pending) {
            busy = true;
            config_pending = false;
            chain_step = 1;
            const bool burst = g_pm_setting.mode_idx;
            ask_meter([this, burst] { emit sig_set_work_mode(burst); });
            ui_update();
        } else if (sample_count > pm_axis_samples(g_pm_setting)) {
            sample_count = 0;
            interval_ticks = 0;
            emit sig_set_rcv_mode(false, g_pm_setting.mode_idx);
            on_btnStart_clicked();
            ui_update();
            run_message_box(this, 0, tr("Finished."));
        } else if (interval_ticks >= interval / 2) {
            ++sample_count;
            busy = true;
            sample_awaited = true;
            interval_ticks = 0;
            // The meter streams by itself; on silence the receive mode is asked again.
            const bool burst = g_pm_setting.mode_idx;
            resend = [this, burst] { emit sig_set_rcv_mode(true, burst); };
            retries_used = 0;
            late_answer_heard = false;
            reply_timer->start(reply_timeout_ms());
            ui_update();
        } else {
            ui_update();
        }
    }
    draw_busy_info();
    emit gocheck_batterycharging();
}

void rvx_dlg_power_meter::do_sig_set_work_mode_done()
{
    if (!is_awaited_ack(1))
        return;
    chain_step = 2;
    const int mhz = int(g_pm_setting.frq);
    ask_meter([this, mhz] { emit sig_set_frq(mhz); });
}

void rvx_dlg_power_meter::do_sig_set_frq_done()
{
    if (!is_awaited_ack(2))
        return;
    chain_step = 3;
    const int idx = g_pm_setting.time_span_idx;
    ask_meter([this, idx] { emit sig_set_time_span(idx); });
}

void rvx_dlg_power_meter::do_sig_set_time_span_done()
{
    if (!is_awaited_ack(3))
        return;
    if (g_pm_setting.ccdf_th_enable) {
        chain_step = 4;
        const float th = float(g_pm_setting.ccdf_threshold);
        ask_meter([this, th] { emit sig_set_ccdf_th(th); });
    } else {
        end_chain_with_receive_on();
    }
}

void rvx_dlg_power_meter::do_sig_set_ccdf_th_done()
{
    if (!is_awaited_ack(4))
        return;
    end_chain_with_receive_on();
}

void rvx_dlg_power_meter::end_chain_with_receive_on()
{
    chain_step = 0;
    busy = false;
    reply_timer->stop();
    resend = nullptr;
    emit sig_set_rcv_mode(true, g_pm_setting.mode_idx);
}

void rvx_dlg_power_meter::do_sig_get_data_done(const pm_protocol::readings& data)
{
    if (!g_pm_setting.running)
        return;
    for (int i = 0; i < 10; ++i)
        if (data.mask & (1u << i))
            g_pm_setting.records[i].value = data.value[i];
    const pm_reading_set& set = pm_reading_set_of(pm_configuration(g_pm_setting));
    pm_judge(g_pm_setting, set);
    // A reading out of range is none: its last value no longer stands, the others do.
    readings_held = uint16_t((readings_held | data.mask) & ~data.out_of_range);
    readings_out_of_range = uint16_t((readings_out_of_range & ~data.mask) | data.out_of_range);
    // The labels follow each reading as it comes: a reading that came after the last
    // tick is the one a Stop leaves on show, as the recording's last row holds it.
    draw_readings(pm_configuration(g_pm_setting));
    // A recorded row holds every reading of the set, each one a file can hold.
    uint16_t recorded = 0;
    for (int p = 0; p < set.count; ++p)
        recorded |= uint16_t(1u << set.index[p]);
    impossible_heard = (data.out_of_range & recorded) != 0;
    if (!sample_awaited || impossible_heard)
        return; // frames between samples refresh the readings only
    sample_awaited = false;
    busy = false;
    reply_timer->stop();
    resend = nullptr;
    // The reading as the meter sent it is recorded; only the curve keeps to the plot.
    for (int p = 0; p < set.count; ++p) {
        const int i = set.index[p];
        g_pm_series[i].append(QPointF(sample_count - 1, g_pm_setting.records[i].value));
        draw_trend(i);
    }
    qCInfo(lc_reading_trace, "recorded rvx_dlg_power_meter %d", sample_count);
}

void rvx_dlg_power_meter::on_btnMode_clicked()
{
    g_pm_setting.mode_idx = g_pm_setting.mode_idx ? 0 : 1;
    config_pending = true;
    ui_update();
}

void rvx_dlg_power_meter::on_btnUnit_clicked()
{
    g_pm_setting.unit_idx = g_pm_setting.unit_idx ? 0 : 1;
    ui_update();
}

void rvx_dlg_power_meter::draw_busy_info()
{
    // Before the handshake there is nothing to mark; after a lost port the mark idles.
    if (!meter_ready)
        return;
    if (g_pm_setting.running) {
        static const char* const marks[5] = {">", ">>", ">>>", ">>>>", ">>>>>"};
        ui->lblBusyMark->setText(QLatin1String(marks[busy_anim_step % 5]));
        ++busy_anim_step;
    } else {
        ui->lblBusyMark->setText(tr("Idle"));
        busy_anim_step = 0;
    }
}

// --- readings display ---------------------------------------------------------------

void rvx_dlg_power_meter::do_currentTabChanged(int) { ui_update(); }

void rvx_dlg_power_meter::ui_update()
{
    const pm_setting& s = g_pm_setting;
    ui->lblMode->setText(s.mode_idx == 1 ? tr("Mode:Burst") : tr("Mode:Normal"));
    static const char* const bands[11] = {
        QT_TR_NOOP("Band:CDMA800"), QT_TR_NOOP("Band:GSM900"),   QT_TR_NOOP("Band:EGSM900"),
        QT_TR_NOOP("Band:954~960MHz"), QT_TR_NOOP("Band:GSM1800"), QT_TR_NOOP("Band:1840~1850MHz"),
        QT_TR_NOOP("Band:CDMA1900"), QT_TR_NOOP("Band:TD-SCDMA"), QT_TR_NOOP("Band:CDMA2000"),
        QT_TR_NOOP("Band:WCDMA"),    QT_TR_NOOP("Band:WLAN2.4G")};
    if (s.frq_type_idx == 0)
        ui->lblFrq->setText(tr(bands[std::clamp(int(s.frq_idx), 0, 10)]));
    else
        ui->lblFrq->setText(tr("Band:") + six_digits(s.frq) + QStringLiteral(" MHz"));
    static const char* const spans[4] = {QT_TR_NOOP("Time Span:0.1us"), QT_TR_NOOP("Time Span:1us  "),
                                         QT_TR_NOOP("Time Span:15us "), QT_TR_NOOP("Time Span:150us")};
    ui->lblTimeSpan->setText(tr(spans[std::clamp(int(s.time_span_idx), 0, 3)]));
    ui->lblCCDFTh->setText(tr("CCDF:") + six_digits(s.ccdf_threshold) + QStringLiteral(" dBm"));

    const int config = pm_configuration(s);
    ui->stackedWidgetDevMode->setCurrentIndex(config);
    ui->stackedWidgetTabBar->setCurrentIndex(config);
    if (s.dev_type_idx != 0 && s.dev_type_idx != 1)
        return;
    draw_readings(config);
    if (config == 3)
        ui->lblPEAK_DPM_2->hide();

    plot->setAxisScale(QwtPlot::xBottom, 0, pm_axis_samples(s), 0);
    ui->lblXMax->setText(QString::number(s.plot_total_seconds));
    const pm_plot_view view = pm_plot_view_of(config, tab_bars[config]->currentIndex());
    plot->setAxisScale(QwtPlot::yLeft, view.y_min, view.y_max, 0);
    for (int i = 0; i < 10; ++i)
        curves[i]->setVisible(i == view.curve);
}

std::array<rvx_dlg_power_meter::reading_row, 16> rvx_dlg_power_meter::reading_rows() const
{
    return {{
        {ui->lblFWD_TPM, QT_TR_NOOP("Average Power:"), 0, 3, nullptr, true},
        {ui->lblPEAK_TPM, QT_TR_NOOP("Peak Power:"), 2, 3, nullptr, true},
        {ui->lblCREST_TPM, QT_TR_NOOP("Crest Factor:"), 3, 3, QT_TR_NOOP(" dB"), false},
        {ui->lblCCDF_TPM, QT_TR_NOOP("CCDF:"), 4, 2, QT_TR_NOOP(" %"), false},
        {ui->lblBURST_TPM, QT_TR_NOOP("Burst Power:"), 6, 3, nullptr, true},
        {ui->lblPEAK_TPM_2, QT_TR_NOOP("Peak Power:"), 7, 3, nullptr, true},
        {ui->lblDUTYCYCLE_TPM, QT_TR_NOOP("Duty Cycle:"), 8, 2, QT_TR_NOOP(" %"), false},
        {ui->lblFWD_DPM, QT_TR_NOOP("Forward Power:"), 0, 3, nullptr, true},
        {ui->lblRFL_DPM, QT_TR_NOOP("Reflected Power:"), 1, 3, nullptr, true},
        {ui->lblPEAK_DPM, QT_TR_NOOP("Peak Power:"), 2, 3, nullptr, true},
        {ui->lblCREST_DPM, QT_TR_NOOP("CREST:"), 3, 2, QT_TR_NOOP(" dB"), false},
        {ui->lblCCDF_DPM, QT_TR_NOOP("CCDF:"), 9, 2, QT_TR_NOOP(" %"), false},
        {ui->lblRL_DPM, QT_TR_NOOP("RL:"), 4, 2, QT_TR_NOOP(" dB"), false},
        {ui->lblVSWR_DPM, QT_TR_NOOP("VSWR:"), 5, 2, QT_TR_NOOP(" "), false},
        {ui->lblBURST_DPM, QT_TR_NOOP("Burst Power:"), 6, 3, nullptr, true},
        {ui->lblDUTYCYCLE_DPM, QT_TR_NOOP("Duty Cycle:"), 7, 2, QT_TR_NOOP(" %"), false},
    }};
}

QString rvx_dlg_power_meter::out_of_range_captions() const
{
    const std::array<reading_row, 16> rows = reading_rows();
    const int config = pm_configuration(g_pm_setting);
    QStringList captions;
    for (int k = k_first_row[config]; k < k_first_row[config + 1]; ++k) {
        if (readings_out_of_range & (1u << rows[k].reading)) {
            QString caption = tr(rows[k].caption);
            if (caption.endsWith(QLatin1Char(':')))
                caption.chop(1);
            captions << caption;
        }
    }
    return captions.join(tr(", "));
}

void rvx_dlg_power_meter::draw_readings(int config)
{
    const pm_setting& s = g_pm_setting;
    const std::array<reading_row, 16> rows = reading_rows();
    const pm_reading_set& set = pm_reading_set_of(config);
    for (int k = k_first_row[config]; k < k_first_row[config + 1]; ++k) {
        const reading_row& r = rows[k];
        const pm_record& rec = s.records[r.reading];
        const bool held = readings_held & (1u << r.reading);
        // The return loss and VSWR tell a load they cannot measure in words; any other
        // value that is not finite reads as nothing derivable, never as a number. A
        // reading the meter sent out of range is said to be, not blanked.
        const bool match_row = r.label == ui->lblRL_DPM || r.label == ui->lblVSWR_DPM;
        const QString value = readings_out_of_range & (1u << r.reading) ? tr("Out of range")
                              : !held ? QStringLiteral("---")
                              : match_row ? pm_match_text(r.reading, s.records[4].value, rec.value)
                              : !std::isfinite(rec.value) ? QStringLiteral("---")
                              : r.unit ? QString::number(rec.value, 'f', r.decimals) + tr(r.unit)
                                       : pm_power_text(rec.value, s.unit_idx);
        const QString text = tr(r.caption) + value;
        if (text_in_label(r.label) != text) {
            show_text_in_label(r.label, text);
            qCInfo(lc_reading_trace, "reading rvx_dlg_power_meter.%s %s", qPrintable(r.label->objectName()),
                   qPrintable(text));
        }
        if (!r.limit)
            continue;
        // Dashes are judged against nothing. The value shown is judged against the limits
        // now set: the stored verdict is stale for readings not measured since opening,
        // an import or a change of limits.
        const int p = int(std::find(set.index, set.index + set.count, r.reading) - set.index);
        const QString style = held ? limit_style(display_mode, s.lmt_en, pm_within_limits(s, set, p))
                                   : limit_style(display_mode, false, true);
        // Set only when it changes: the labels are redrawn with every frame the meter sends.
        if (r.label->styleSheet() != style)
            r.label->setStyleSheet(style);
    }
}

// --- files, settings, keys ----------------------------------------------------------

void rvx_dlg_power_meter::on_btnFileMenu_clicked() { ui->sWidPowerMeterRightMenu->setCurrentIndex(1); }
void rvx_dlg_power_meter::on_btnFileBack_clicked() { ui->sWidPowerMeterRightMenu->setCurrentIndex(0); }

void rvx_dlg_power_meter::draw_trend(int i)
{
    curves[i]->setSamples(pm_trend_curve(pm_configuration(g_pm_setting), i, g_pm_series[i]));
}

void rvx_dlg_power_meter::on_btnFileSaveData_clicked()
{
    run_save_import(this, 9);
    ui_update();
}

void rvx_dlg_power_meter::on_btnFileDel_clicked()
{
    run_save_import(this, 11);
    ui_update();
}

void rvx_dlg_power_meter::on_btnFileImportData_clicked()
{
    if (g_pm_setting.running)
        return;
    const bool imported = run_save_import(this, 10);
    for (int i = 0; i < 10; ++i)
        draw_trend(i);
    // The readings shown are the file's, with what follows from them: none of them
    // stays from an earlier run. A dialog left without importing changes nothing.
    if (imported) {
        readings_held = pm_take_imported(g_pm_setting, g_pm_series);
        readings_out_of_range = 0;
        // A file's CCDF threshold may be one its meter type cannot take (a file saved
        // while another type's threshold was held): the next run sends this meter's,
        // and the user is told it is not the file's.
        const QStringList fitted = pm_fit_lines(pm_fit_to_meter_type(g_pm_setting), g_pm_setting.dev_type_idx);
        ui_update();
        if (!fitted.isEmpty())
            run_message_box(this, 1, box_kind::state_lost, fitted.value(0), fitted.value(1));
        return;
    }
    ui_update();
}

void rvx_dlg_power_meter::on_btnFileSaveImage_clicked()
{
    take_screenshot(this, ui->lblTime, 8);
}

void rvx_dlg_power_meter::show_last_recorded()
{
    // What Save Data stores and an import of that file shows.
    readings_held = pm_take_imported(g_pm_setting, g_pm_series);
    readings_out_of_range = 0;
}

void rvx_dlg_power_meter::drop_recording_unless_same_meaning(const pm_setting& before)
{
    if (pm_same_recording_meaning(before, g_pm_setting))
        return;
    for (int i = 0; i < 10; ++i) {
        g_pm_series[i].clear();
        draw_trend(i);
    }
    readings_held = 0;
    readings_out_of_range = 0;
}

void rvx_dlg_power_meter::on_btnSetting_clicked()
{
    const pm_setting before = g_pm_setting;
    update_timer->stop();
    keypad_detach(this);
    auto* dialog = new rvx_dlg_power_meter_set(nullptr);
    dialog->exec();
    delete dialog;
    keypad_attach(this);
    sample_count = 0;
    interval_ticks = 0;
    int mhz = 870;
    GetFrqRangeIndex(&mhz);
    drop_recording_unless_same_meaning(before);
    // The readings shown are the trend's, whatever the dialog did to the records: its
    // last sample when it was kept (Default Settings that change nothing keep it), dashes
    // when it went or there is none.
    show_last_recorded();
    ui_update();
    if (meter_ready)
        update_timer->start(g_tick_ms);
}

void rvx_dlg_power_meter::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Home:
        if (ui->btnHome->isEnabled())
            ui->btnHome->click();
        break;
    case Qt::Key_F1: run_backlight_dialog_from(this); break;
    case Qt::Key_F2:
        run_display_mode_key_from(this, [this](int mode) {
            display_mode = mode;
            system_set_display_mode(this);
        });
        break;
    case Qt::Key_F3: on_btnFileSaveImage_clicked(); break;
    case Qt::Key_F4: run_save_import(this, 9); break;
    default: break;
    }
    if (!closing)
        ui_update();
}

void rvx_dlg_power_meter::do_uartkeypad_pressed(int n_idx) { deliver_panel_key(this, n_idx); }

// --- colour scheme, status line, painting -------------------------------------------

void rvx_dlg_power_meter::system_set_display_mode(QWidget*)
{
    const int m = std::clamp(display_mode, 0, 3);
    trace_screen_style::apply_screen_colours(m, this, plot);
    // The start-up page takes the scheme too: F2 before the meter answers changes the
    // window behind its message.
    ui->lblTitle->setStyleSheet(g_title_label_styles[m]);
    ui->lblMsg->setStyleSheet(g_label_styles[m]);
    for (int i = 0; i < 10; ++i)
        curves[i]->setPen(QPen(trace_screen_style::curve_color(m, k_curve_slots[i])));
    // The state words and the time sit on the title strip: its text colour, not the
    // window's (black on the grey strip of Black-White).
    for (QLabel* l : {ui->lblBusyMark, ui->lblTime})
        l->setStyleSheet(trace_screen_style::status_label(m));
    for (QLabel* l : {ui->lblMode, ui->lblFrq, ui->lblTimeSpan, ui->lblCCDFTh})
        l->setStyleSheet(trace_screen_style::info_label(m));
    // The tab bars take a dark scheme's panel colours as every screen's do.
    for (QTabBar* t : tab_bars)
        t->setStyleSheet(g_label_styles[m] + panel_style(m) + tab_style(m));
    for (QLabel* l : {ui->lblFWD_TPM, ui->lblPEAK_TPM, ui->lblCREST_TPM, ui->lblCCDF_TPM, ui->lblBURST_TPM,
                      ui->lblPEAK_TPM_2, ui->lblDUTYCYCLE_TPM, ui->lblFWD_DPM, ui->lblRFL_DPM, ui->lblRL_DPM,
                      ui->lblVSWR_DPM, ui->lblPEAK_DPM, ui->lblCREST_DPM, ui->lblCCDF_DPM, ui->lblBURST_DPM,
                      ui->lblPEAK_DPM_2, ui->lblDUTYCYCLE_DPM, ui->lblUnit, ui->lblXMin, ui->lblXMax})
        l->setStyleSheet(g_label_styles[m]);
    for (QPushButton* b : {ui->btnSetting, ui->btnMode, ui->btnUnit, ui->btnStart, ui->btnFileSaveData,
                           ui->btnFileSaveImage, ui->btnFileImportData, ui->btnFileDel, ui->btnFileBack,
                           ui->btnFileMenu, ui->btnHome})
        b->setStyleSheet(g_button_styles[m]);
}

void rvx_dlg_power_meter::draw_date_time()
{
    ui->lblTime->setText(hw_clock_now().toString(tr("MM-dd-yyyy hh:mm")));
}

void rvx_dlg_power_meter::batterycharging_checkover(int level)
{
    show_battery_gauge(ui->btnBatteryStatus, level);
    if (level == 4 && g_low_battery_alarm)
        run_low_battery_warning(this);
}

void rvx_dlg_power_meter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (ui->stackedWidget->currentIndex() == 1) {
        // The scheme's text colour stands out from its window (white vanished on
        // Black-White's light grey).
        painter.setPen(display_text_color(current_display_mode()));
        const QPoint o = ui->lblTitle->geometry().topLeft();
        const int w = width() - 301, h = height() - 181;
        const QPoint pts[5] = {o, o + QPoint(w, 0), o + QPoint(w, h), o + QPoint(0, h), o};
        painter.drawPolyline(pts, 5);
        return;
    }
    display_mode = current_display_mode();
    painter.drawPixmap(QRect(0, 0, width(), 30),
                       QPixmap(QStringLiteral(":photo-ps/rvx_title_%1.png").arg(display_mode)));
}
