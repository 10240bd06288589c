#include "measure_setup/rvx_measure_cable_cal.h"

#include "ui_rvx_measure_cable_cal.h"

#include "measure_setup/dtf_rules.h"
#include "measure/core/measure_core.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_num_input.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/stored_limits.h"
#include "app/termination.h"
#include "engine/engine_workers.h"
#include "engine/thread_handover.h"
#include "widgets/rvx_message_box.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>

namespace {
// A sweep that has not come back by then is taken as failed.
constexpr int k_sweep_timeout_ms = 30000;
} // namespace

rvx_measure_cable_cal::rvx_measure_cable_cal(QWidget* parent, int unit)
    : rvx_keypad_dialog(parent, "rvx_measure_cable_cal", 400, 240), ui(new Ui::rvx_measure_cable_cal)
{
    ui->setupUi(this);
    use_title(ui->lblmeasureCableCalTitle);
    set_keys(ui->btnmeasureCableCalOK, ui->btnmeasureCableCalBack);
    unit_index = (unit < 0 ? g_system_setting.unit_index : unit) == 1 ? 1 : 0;
    ui->stackedWidget->setCurrentIndex(0);
    ui_update();
    thread = new QThread;
    worker = new rvx_measure_thread;
    worker->moveToThread(thread);
    connect(this, &rvx_measure_cable_cal::go_measure, worker, &rvx_measure_thread::do_measure);
    connect(worker, &rvx_measure_thread::measure_done, this, &rvx_measure_cable_cal::measure_over);
    thread->start(QThread::TimeCriticalPriority);
    finish_setup();
}

rvx_measure_cable_cal::~rvx_measure_cable_cal()
{
    thread->quit();
    thread->wait();
    take_over_buffers();
    delete worker;
    delete thread;
    delete ui;
}

void rvx_measure_cable_cal::set_shown_range(double start, double stop)
{
    range_shown = true;
    shown_start = start;
    shown_stop = stop;
}

void rvx_measure_cable_cal::ui_update()
{
    ui->lblmeasureCableCalUnit->setText(measure_core::distance_unit_word(unit_index));
    ui->edtmeasureCableCal->setText(QString::number(cable_length[unit_index], 'g', 6));
}

void rvx_measure_cable_cal::keyPressEvent(QKeyEvent* event)
{
    // While the sweeps run the input page is hidden: its keys must not act.
    if (busy)
        return;
    rvx_keypad_dialog::keyPressEvent(event);
}

void rvx_measure_cable_cal::on_edtmeasureCableCal_clicked()
{
    double v = 0.0;
    if (run_number_entry(this, &v)
        && measure_setup::apply_cable_length(v, &cable_length[unit_index]))
        run_range_box(this, measure_setup::k_cable_length_min, measure_setup::k_cable_length_max,
                      QLatin1Char(' ') + measure_core::distance_unit_word(unit_index), range_box_after::value_held);
    ui_update();
}

void rvx_measure_cable_cal::measure_over()
{
    take_over_buffers();
    sweep_done = true;
}

bool rvx_measure_cable_cal::run_sweep()
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(worker, &rvx_measure_thread::measure_done, &loop, &QEventLoop::quit);
    sweep_done = false;
    hand_over_buffers();
    emit go_measure();
    guard.start(k_sweep_timeout_ms);
    while (!sweep_done && guard.isActive())
        loop.exec();
    worker_stuck = worker_stuck || !sweep_done;
    return sweep_done;
}

bool rvx_measure_cable_cal::sweep_strongest_peak(measure_setup::peak_valley* top)
{
    best_peaks.clear();
    if (!run_sweep())
        return false;
    QVector<measure_setup::peak_valley> peaks, valleys;
    measure_setup::find_peaks_valleys(measure_setup::k_pv_threshold, current_points(),
                                      g_trace_pages[0][0], &peaks, &valleys);
    best_peaks = measure_setup::best_hits(peaks);
    if (best_peaks.isEmpty())
        return false;
    *top = best_peaks[0];
    return true;
}

double rvx_measure_cable_cal::length_m() const
{
    return measure_core::convert_distance(cable_length[unit_index], unit_index, 0);
}

void rvx_measure_cable_cal::report_failure(const QString& why)
{
    run_message_box(this, 2, tr("Cable calibration failed"), why);
}

QString rvx_measure_cable_cal::measure()
{
    // The distance axis is in the stored unit, whatever unit the length was entered in.
    const int axis_unit = g_system_setting.unit_index == 1 ? 1 : 0;
    auto axis_m = [axis_unit](int i) { return measure_core::convert_distance(g_x_axis[i], axis_unit, 0); };
    const QString outside = tr("The open end lies outside the distance range");
    // Calibrated, the open end shows at the cable's length: a range without that
    // distance cannot show it.
    if (!measure_setup::length_in_range(length_m(),
                                        measure_core::convert_distance(g_devtest_setting.start_distance, axis_unit, 0),
                                        measure_core::convert_distance(g_devtest_setting.end_distance, axis_unit, 0)))
        return outside;
    measure_setup::peak_valley top{};
    QString why;
    // The strongest peak of a sweep at `velocity`, unless there is none or it lies at an
    // edge of the range, where the range cuts off a slope that rises beyond it.
    auto open_end_found = [&](double velocity) {
        if (!sweep_strongest_peak(&top)) {
            why = tr("No open end found in the sweep");
            return false;
        }
        const double cell = measure_setup::resolution_cell_m(velocity, g_signal_setting.start_freq,
                                                             g_signal_setting.stop_freq);
        if (measure_setup::peak_at_range_edge(axis_m(top.position), axis_m(0), axis_m(current_points() - 1), cell)) {
            why = outside;
            return false;
        }
        return true;
    };
    if (!open_end_found(1.0))
        return why;
    const double v = measure_setup::cable_velocity(length_m(), axis_m(top.position));
    // A result no coaxial cable has is refused, whatever the entries would store: the
    // velocity and loss in force stay.
    if (!measure_setup::velocity_accepted(v))
        return tr("Measured velocity %1 is outside %2 to %3, the range of a coaxial cable. "
                  "The velocity and loss in force are kept.")
            .arg(QString::number(v, 'g', 4), QString::number(measure_setup::k_coax_velocity_min),
                 QString::number(measure_setup::k_coax_velocity_max));
    g_work_velocity = v;
    if (!open_end_found(v))
        return why;
    const double loss = measure_setup::two_decimals(measure_setup::cable_loss_per_metre(top.value, length_m()));
    if (!measure_setup::loss_accepted(loss, g_signal_setting.stop_freq))
        return tr("Measured loss %1 dB/m is outside 0 to %2 dB/m, the range of a coaxial cable up to %3 MHz. "
                  "The velocity and loss in force are kept.")
            .arg(QString::number(loss, 'f', 2),
                 QString::number(measure_setup::coax_loss_max_per_metre(g_signal_setting.stop_freq), 'f', 2),
                 QString::number(g_signal_setting.stop_freq, 'g', 6));
    cable_vf = measure_setup::two_decimals(v);
    cable_rl = loss;
    return QString();
}

void rvx_measure_cable_cal::on_btnmeasureCableCalOK_clicked()
{
    busy = true;
    ui->stackedWidget->setCurrentIndex(1);
    const int saved_mode = g_measure_mode;
    const double saved_velocity = g_work_velocity;
    const double saved_start = g_devtest_setting.start_distance;
    const double saved_stop = g_devtest_setting.end_distance;
    // What the sweeps change goes back: the result is the opener's to keep or drop. A
    // shutdown meanwhile puts it back first, so that the screens' Return stores the
    // settings in force, not the sweeps' own.
    const auto put_back = [=] {
        g_measure_mode = saved_mode;
        g_work_velocity = saved_velocity;
        g_no_loss_comp = 0;
        g_devtest_setting.start_distance = saved_start;
        g_devtest_setting.end_distance = saved_stop;
    };
    leave_on_termination(this, put_back);
    // The sweeps are DTF return loss at velocity 1 without loss compensation, whatever
    // the screen shows, over the distances the opener shows (in the stored unit, which
    // the distance transform reads them in).
    g_measure_mode = 0;
    g_work_velocity = 1.0;
    g_no_loss_comp = 1;
    if (range_shown) {
        const int stored_unit = g_system_setting.unit_index == 1 ? 1 : 0;
        g_devtest_setting.start_distance = measure_core::convert_distance(shown_start, unit_index, stored_unit);
        g_devtest_setting.end_distance = measure_core::convert_distance(shown_stop, unit_index, stored_unit);
    }
    const QString failure = measure();
    calibrated = failure.isEmpty();
    put_back();
    // Leave a trace measured with the values in force, not one of the calibration's.
    if (!worker_stuck)
        run_sweep();
    if (!calibrated)
        report_failure(failure);
    busy = false;
    leave();
}

void rvx_measure_cable_cal::on_btnmeasureCableCalBack_clicked()
{
    leave();
}
