/*
 * Measures a cable of known length with an open far end and derives its velocity and loss. OK
 * drives it all: measure() checks that the sweep in force can show the open end, run_sweep() has
 * the worker thread sweep while a local event loop waits, and find_open_end evaluates the result.
 * The outcome is left in members for the opener, and the shared settings are not written with it.
 * The measurement mode is switched for the sweep and must be put back on every way out.
 */
#include "measure_setup/rvx_measure_cable_cal.h"

#include "ui_rvx_measure_cable_cal.h"

#include "measure_setup/dtf_rules.h"
#include "measure/core/measure_core.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_num_input.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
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
    // A negative unit means the stored one; anything but 1 becomes 0, so the index always fits the
    // per-unit lengths.
    unit_index = (unit < 0 ? g_system_setting.unit_index : unit) == 1 ? 1 : 0;
    ui->stackedWidget->setCurrentIndex(0);
    ui_update();
    sweep_host = std::make_unique<rvx_worker_host<rvx_measure_thread>>(QThread::TimeCriticalPriority);
    worker = sweep_host->worker();
    connect(this, &rvx_measure_cable_cal::go_measure, worker, &rvx_measure_thread::do_measure);
    // Connected ahead of the quit connection that run_sweep makes, so sweep_done is set before the
    // waiting loop is told to quit.
    connect(worker, &rvx_measure_thread::measure_done, this, &rvx_measure_cable_cal::measure_over);
    finish_setup();
}

rvx_measure_cable_cal::~rvx_measure_cable_cal()
{
    // The sweep in progress ends, the worker goes on its thread, the thread is joined.
    sweep_host.reset();
    delete ui;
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
    // The length is clamped in place before the box opens, and only the entry of the current unit
    // changes.
    if (run_number_entry(this, &v)
        && measure_setup::apply_cable_length(v, &cable_length[unit_index]))
        run_range_box(this, measure_setup::k_cable_length_min, measure_setup::k_cable_length_max,
                      QLatin1Char(' ') + measure_core::distance_unit_word(unit_index), range_box_after::value_held);
    ui_update();
}

void rvx_measure_cable_cal::measure_over()
{
    // Counterpart of the hand_over_buffers in run_sweep: the buffers come back only when the
    // worker reports, so after a timeout they are still handed over.
    take_over_buffers();
    sweep_done = true;
}

// Waits for one sweep without freezing the window, as events keep running in the local loop.
// Returns false when the time limit passes first.
bool rvx_measure_cable_cal::run_sweep()
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(worker, &rvx_measure_thread::measure_done, &loop, &QEventLoop::quit);
    // Cleared before the request goes out, or the flag of an earlier sweep would end the wait at
    // once.
    sweep_done = false;
    // Must come before the request, since the worker may start as soon as it is emitted.
    hand_over_buffers();
    emit go_measure();
    guard.start(k_sweep_timeout_ms);
    // A loop that ends for another reason is entered again; only a finished sweep or the expired
    // single-shot timer stops the wait.
    while (!sweep_done && guard.isActive())
        loop.exec();
    // Stays set once a sweep has timed out, which keeps OK from asking the same worker for
    // another.
    worker_stuck = worker_stuck || !sweep_done;
    return sweep_done;
}

double rvx_measure_cable_cal::length_m() const
{
    // Unit 0 is metres, the unit in which the open-end functions take the length.
    return measure_core::convert_distance(cable_length[unit_index], unit_index, 0);
}

void rvx_measure_cable_cal::report_failure(const QString& why)
{
    run_message_box(this, 2, tr("Cable calibration failed"), why);
}

QString rvx_measure_cable_cal::distance_text(double metres) const
{
    // Three significant digits, so 12.345 m reads "12.3 m".
    return QString::number(measure_core::convert_distance(metres, 0, unit_index), 'g', 3) + QLatin1Char(' ')
           + measure_core::distance_unit_word(unit_index);
}

// Turns a cause into the text for the user, with figures for the way out where there are any. Call
// it only with a cause other than none: that one gives an empty string, which OK takes for
// success.
QString rvx_measure_cable_cal::refusal(measure_setup::cable_cal_cause cause, const measure_setup::sweep_def& sweep) const
{
    using measure_setup::cable_cal_cause;
    const QString kept = tr("The velocity and loss in force are kept.");
    const QString length = distance_text(length_m());
    const QString from = QString::number(sweep.start, 'g', 6);
    const QString to = QString::number(sweep.stop, 'g', 6);
    switch (cause) {
    case cable_cal_cause::short_reach: {
        const QString lines =
            tr("The open end of a %1 cable may lie up to %2 away; "
               "the sweep in force, %3 ... %4 MHz with %5 points, reaches %6.")
                .arg(length, distance_text(measure_setup::open_end_search_span(length_m()).to_m), from, to,
                     QString::number(points_for_index(sweep.points_index)),
                     distance_text(measure_setup::sweep_reach_m(sweep)));
        const QString span = QString::number(measure_setup::widest_span_reaching(length_m(), sweep), 'g', 6);
        const int more = measure_setup::fewest_points_reaching(length_m(), sweep);
        // A negative result means that no point count reaches far enough, so only a narrower span
        // is offered.
        return lines + QLatin1Char(' ')
               + (more < 0 ? tr("Narrow the span to %1 MHz or less.").arg(span)
                           : tr("Narrow the span to %1 MHz or less, or take %2 points.")
                                 .arg(span, QString::number(points_for_index(more))))
               + QLatin1Char(' ') + kept;
    }
    case cable_cal_cause::narrow_span:
        return tr("The sweep in force, %1 ... %2 MHz, is too narrow to tell the open end of a %3 cable from its "
                  "near end: widen the span to %4 MHz or more.")
                   .arg(from, to, length, QString::number(measure_setup::narrowest_span_telling(length_m()), 'g', 6))
               + QLatin1Char(' ') + kept;
    case cable_cal_cause::not_calibrated:
        return tr("The sweep is not calibrated: calibrate first.") + QLatin1Char(' ') + kept;
    case cable_cal_cause::no_open_end:
        // A slower cable shows its end farther away, at length / velocity: with the 0.5 named in
        // the text, a 10 m cable is looked for from 10 to 20 m.
        return tr("No open end between %1 and %2, where a %3 cable shows it (velocity 1 to 0.5): "
                  "check that its far end is open and its length.")
                   .arg(distance_text(length_m()), distance_text(length_m() / measure_setup::k_coax_velocity_min),
                        length)
               + QLatin1Char(' ') + kept;
    // The loss comes from the member, so the result of find_open_end must still be in `last`.
    case cable_cal_cause::loss:
        return tr("Measured loss %1 dB/m is outside 0 to %2 dB/m, the range of a coaxial cable up to %3 MHz. "
                  "The velocity and loss in force are kept.")
            .arg(QString::number(last.loss, 'f', 2),
                 QString::number(measure_setup::coax_loss_max_per_metre(sweep.stop), 'f', 2), to);
    case cable_cal_cause::none:
        break;
    }
    return QString();
}

QString rvx_measure_cable_cal::measure()
{
    // The open end is looked for where a cable of this length can put it, over the sweep
    // in force: the distances the DTF screen shows play no part.
    const measure_setup::sweep_def sweep = measure_setup::stored_sweep();
    last = {};
    // Judged before sweeping: a refusal here leaves `swept` false, and OK then has no trace to
    // restore.
    last.cause = measure_setup::open_end_in_sight(length_m(), sweep);
    if (last.cause != measure_setup::cable_cal_cause::none)
        return refusal(last.cause, sweep);
    // Set before the sweep runs, so a failed one counts too.
    swept = true;
    if (!run_sweep())
        return tr("The sweep did not come back.") + QLatin1Char(' ') + tr("The velocity and loss in force are kept.");
    // Looked at after the sweep, so this refusal still has OK restore the screen's trace.
    if (!g_cal_on) {
        last.cause = measure_setup::cable_cal_cause::not_calibrated;
        return refusal(last.cause, sweep);
    }
    last = measure_setup::find_open_end(g_gamma_copy[0], g_gamma_copy[1], sweep, g_devtest_setting.window_index,
                                        length_m());
    if (last.cause != measure_setup::cable_cal_cause::none)
        return refusal(last.cause, sweep);
    // Reached only on success; after a refusal both members keep what they held.
    cable_vf = measure_setup::two_decimals(last.velocity);
    cable_rl = last.loss;
    return QString();
}

void rvx_measure_cable_cal::on_btnmeasureCableCalOK_clicked()
{
    // Held until just before leaving, so keys stay blocked during both sweeps and the failure
    // message.
    busy = true;
    ui->stackedWidget->setCurrentIndex(1);
    const int saved_mode = g_measure_mode;
    // The sweep's mode goes back: the result is the opener's to keep or drop. A
    // shutdown meanwhile puts it back first, so that the screens' Return stores the
    // settings in force, not the sweep's own.
    const auto put_back = [=] { g_measure_mode = saved_mode; };
    leave_on_termination(this, put_back);
    // The sweep is processed as DTF return loss, whatever the screen shows; the open
    // end is found on a transform of its own (find_open_end).
    g_measure_mode = 0;
    const QString failure = measure();
    // An empty text is the success sign; the opener can tell a refusal from a dialog left by Back,
    // which sets neither flag.
    calibrated = failure.isEmpty();
    refused = !calibrated;
    // The mode must be back before the next sweep, which is to run in it. With a saved mode of 0
    // none is needed, as the calibration already swept in that mode.
    put_back();
    // Leave a trace measured in the screen's own mode, not one of the calibration's.
    if (swept && !worker_stuck && saved_mode != 0)
        run_sweep();
    // Told last, when mode and trace are the screen's own again; the dialog then closes after a
    // failure too.
    if (!calibrated)
        report_failure(failure);
    busy = false;
    leave();
}

void rvx_measure_cable_cal::on_btnmeasureCableCalBack_clicked()
{
    leave();
}
