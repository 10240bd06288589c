#include "measure_setup/core/sweep_range.h"

#include "app/base/csv_number_text.h"
#include "app/base/file_io.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/cal_transaction.h"
#include "app/calfiles/calibration_commit.h"
#include "app/calfiles/calibration_kits.h"
#include "app/calfiles/calibration_left_text.h"
#include "app/calfiles/fullband_calibration.h"
#include "app/calfiles/fullband_kit_files.h"
#include "app/calfiles/last_calibration_file.h"
#include "app/calfiles/next_start.h"
#include "app/settings_snapshot.h"
#include "app/settings/settings_names.h"
#include "app/settings/settings_store.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/settings/store_failures.h"
#include "app/base/stored_limits.h"
#include "app/base/sweep_in_force.h"
#include "widgets/range_entry.h"
#include "widgets/rvx_message_box.h"
#include "measure/core/measure_core.h"

#include <QObject>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace measure_setup {

bool dtf_gives_no_distance(double start_freq, double stop_freq, double vf)
{
    return start_freq == 0.0 || stop_freq == 0.0 || start_freq == stop_freq || vf == 0.0;
}

double dtf_max_distance(int points_index, double start_freq, double stop_freq, double vf, int unit_index)
{
    if (dtf_gives_no_distance(start_freq, stop_freq, vf))
        return 0.0;
    return measure_core::max_distance(points_for_index(points_index), start_freq, stop_freq, vf,
                                      unit_index);
}

double dtf_reach(int points_index, double start_freq, double stop_freq, double vf, int unit_index)
{
    if (dtf_gives_no_distance(start_freq, stop_freq, vf))
        return 0.0;
    return measure_core::reach_distance(points_for_index(points_index), start_freq, stop_freq, vf, unit_index);
}

bool clamp_entry(double value, double lo, double hi, double* out)
{
    const bool outside = !(value >= lo && value <= hi);
    *out = value > hi ? hi : (value >= lo ? value : lo);
    return outside;
}

namespace {
// The sweep's edges as the sweep in force keeps them (sweep_edge), at least 1 MHz apart.
constexpr kept_edges_rule k_sweep_edges{k_sweep_start_range, k_sweep_stop_range, k_min_freq_gap,
                                        kept_digits::six_significant};
} // namespace

bool apply_start_entry(double value, double* start, double* stop)
{
    const bool out = clamp_entry(value, k_start_freq_min, k_start_freq_max, start);
    if (*stop - *start < k_min_freq_gap)
        *stop = *start + k_min_freq_gap;
    keep_edges(k_sweep_edges, true, start, stop);
    return out;
}

bool apply_stop_entry(double value, double* start, double* stop)
{
    const bool out = clamp_entry(value, k_stop_freq_min, k_stop_freq_max, stop);
    if (*stop - *start < k_min_freq_gap)
        *start = *stop - k_min_freq_gap;
    keep_edges(k_sweep_edges, false, start, stop);
    return out;
}

void apply_standard_range(double standard_start, double standard_stop, double* start, double* stop)
{
    // The list hands on only a standard kept as it stands (check_signal_row).
    *start = standard_start;
    *stop = standard_stop;
    keep_edges(k_sweep_edges, true, start, stop);
}

QStringList range_error_lines(double lowest, double highest, const QString& unit)
{
    return {range_entry_min_line(lowest, unit), range_entry_max_line(highest, unit)};
}

sweep_def stored_sweep()
{
    return {g_signal_setting.start_freq, g_signal_setting.stop_freq, g_signal_setting.points_index};
}

bool sweep_equal(const sweep_def& a, const sweep_def& b)
{
    return a.start == b.start && a.stop == b.stop && a.points_index == b.points_index;
}

void switch_calibration_off()
{
    turn_calibration_off(calibration_off_cause::sweep_changed);
    zero_raw_sweeps();
    clear_trace_pages();
}

namespace {
void set_sweep(const sweep_def& sweep)
{
    set_sweep_in_force(sweep.start, sweep.stop, sweep.points_index);
}
} // namespace

bool sweep_change_turns_calibration_off(const sweep_def& sweep, const calibration_kit& kit)
{
    return g_cal_on && kit.type != k_cal_kit_electronic
           && (!file_sweep_in_force(sweep.start, sweep.stop, sweep.points_index)
               || !same_calibration_kit(calibration_kit_in_force(), kit));
}

bool sweep_change_turns_calibration_off(const sweep_def& sweep)
{
    return sweep_change_turns_calibration_off(sweep, calibration_kit_in_force());
}

namespace {
// Why the last sweep change was refused when its calibration could not be stored (none:
// the kit's files refused it), for kit_refused_lines.
write_failure g_rederived_not_stored = write_failure::none;
// And what that refusal left.
calibration_left g_rederived_left;
// The sweep the last change asked for, which the kit's files refused.
sweep_def g_refused_sweep{0.0, 0.0, 0};
// When the last change was refused because its settings could not be stored: which
// files, why, whether a calibration was in force, and what was left once what was stored
// of it before the failing file was put back.
struct settings_refusal {
    bool refused = false;
    QStringList files;
    write_failure cause = write_failure::none;
    bool calibration_in_force = false;
    calibration_left left;
};
settings_refusal g_settings_refusal;
} // namespace

bool change_refused(sweep_change change)
{
    return change == sweep_change::kit_refused || change == sweep_change::not_stored;
}

sweep_change apply_sweep_change(const sweep_def& sweep, traces_on_rederive traces)
{
    const settings_snapshot before;
    g_rederived_not_stored = write_failure::none;
    g_settings_refusal = settings_refusal();
    g_refused_sweep = sweep;
    const sweep_def was = stored_sweep();
    // The calibration re-derived for the new sweep is in force only once stored.
    calibration_backup in_force;
    set_sweep(sweep);
    if (g_devtest_setting.cal_kit_type != 2) {
        switch_calibration_off();
        // The running instrument and a restarted one agree: back on the sweep and the
        // kit of the stored calibration, that calibration is in force again, as at
        // start; under any other kit it stays off.
        if (load_last_cal_file())
            return sweep_change::stored_in_force;
        return sweep_change::calibration_off;
    }
    // load_ecal_data changes nothing when it refuses the files.
    if (!load_ecal_data()) {
        before.restore();
        return sweep_change::kit_refused;
    }
    commit_calibration_in_force(true);
    // A swept row stands at the frequencies it was swept at: kept only while its sweep
    // stays in force (a kit changed alone), never shown at another one's.
    if (traces == traces_on_rederive::zero || !sweep_equal(was, stored_sweep()))
        clear_trace_pages();
    else // a row imported from a file holds the file's sweep alone
        for (int m = 0; m < k_measure_modes; ++m)
            drop_imported_row(m);
    const store_failures stores_before = store_failure_counts();
    g_rederived_not_stored = commit_calibration(in_force);
    if (g_rederived_not_stored != write_failure::none) {
        // The sweep and calibration before, in force and stored.
        g_rederived_left = in_force.left();
        const QStringList files = settings_files_not_stored(stores_before);
        if (files.isEmpty())
            return sweep_change::kit_refused;
        // The calibration is stored with the settings of its sweep and kit: those could
        // not be, which is what refused the change the user asked for.
        settings_refusal refusal;
        refusal.refused = true;
        refusal.files = files;
        refusal.cause = g_rederived_not_stored;
        refusal.calibration_in_force = in_force.was_in_force();
        refusal.left = g_rederived_left;
        g_settings_refusal = refusal;
        g_rederived_not_stored = write_failure::none;
        return sweep_change::not_stored;
    }
    return sweep_change::rederived;
}

namespace {
QString mhz(double value)
{
    return QString::number(value, 'g', 6);
}

// "A. B" of a cause and what follows, or either alone.
QString cause_then(write_failure cause, const QString& outcome)
{
    const QString why = write_failure_text(cause);
    return why.isEmpty() ? outcome : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, outcome);
}
} // namespace

struct stored_sweep_change::kept {
    // Its settings and the calibration re-derived go together, or a start puts them back.
    calibration_change_scope change;
    calibration_backup calibration;
    settings_snapshot settings;
    calibration_kit kit = calibration_kit_in_force();
};

stored_sweep_change::stored_sweep_change() : k(new kept)
{
    k->calibration.keep_stored_calibration();
}

stored_sweep_change::~stored_sweep_change() = default;

void stored_sweep_change::restore()
{
    k->calibration.restore();
    k->settings.restore();
}

sweep_change stored_sweep_change::apply(const sweep_def& sweep, traces_on_rederive traces)
{
    const sweep_change change = apply_sweep_change(sweep, traces);
    if (change_refused(change)) {
        restore();
        return change;
    }
    const bool kit_changed = g_devtest_setting.cal_kit_type != k->kit.type
                             || g_devtest_setting.cal_open_phase != k->kit.open_phase
                             || g_devtest_setting.cal_short_phase != k->kit.short_phase;
    // The sweep first: the kit is stored only with it.
    settings_store_result stored;
    if (!signal_sweep_stored())
        stored.add(k_signal_setting_file, save_signal_setting());
    if (stored && kit_changed)
        stored.add(k_devtest_setting_file, save_devtest_setting());
    if (stored)
        return change;
    settings_refusal refusal;
    refusal.refused = true;
    refusal.files = stored.not_stored;
    refusal.cause = stored.cause;
    refusal.calibration_in_force = k->calibration.was_in_force();
    restore();
    // What was stored before the failing file goes back (the last calibration, the signal
    // settings), so that the next start finds what is in force.
    k->calibration.restore_stored();
    refusal.left = k->calibration.left();
    g_rederived_not_stored = write_failure::none;
    g_settings_refusal = refusal;
    return sweep_change::not_stored;
}

bool sweep_under_kit(const sweep_def& wanted, sweep_def* coming, double* reach_start, double* reach_stop)
{
    *coming = wanted;
    return narrowed_to_kit_reach(wanted.start, wanted.stop, &coming->start, &coming->stop, reach_start, reach_stop);
}

QStringList kit_narrowed_lines(const sweep_def& wanted, const sweep_def& coming, double reach_start,
                               double reach_stop)
{
    return {QObject::tr("The RaroDur kit reaches %1 ... %2 MHz").arg(mhz(reach_start), mhz(reach_stop)),
            QObject::tr("The sweep %1 ... %2 MHz is narrowed to %3 ... %4 MHz")
                .arg(mhz(wanted.start), mhz(wanted.stop), mhz(coming.start), mhz(coming.stop))};
}

QStringList kit_reach_refused_lines(double reach_start, double reach_stop)
{
    return {QObject::tr("The RaroDur kit reaches %1 ... %2 MHz only").arg(mhz(reach_start), mhz(reach_stop)),
            QObject::tr("The sweep in force is kept. Choose a sweep within that range, or another kit in "
                        "Calibration Parameter")};
}

QString sweep_text(const sweep_def& sweep)
{
    return QObject::tr("%1 - %2 MHz, %3 points")
        .arg(mhz(sweep.start), mhz(sweep.stop))
        .arg(points_for_index(sweep.points_index));
}

QString kit_name(const calibration_kit& kit)
{
    if (kit.type == k_cal_kit_electronic)
        return QObject::tr("RaroDur", "calibration kit");
    // As the settings keep the phases: the kits compare so (same_calibration_kit).
    if (same_as_written(kit.open_phase, k_default_kit_phase) && same_as_written(kit.short_phase, k_default_kit_phase))
        return QObject::tr("Default", "calibration kit");
    return QObject::tr("User Define (%1 / %2)", "calibration kit, open and short phase").arg(mhz(kit.open_phase), mhz(kit.short_phase));
}

bool kit_holds_sweep(const sweep_def& sweep, double* reach_start, double* reach_stop)
{
    if (g_devtest_setting.cal_kit_type != 2)
        return true;
    sweep_def coming{0.0, 0.0, 0};
    if (!sweep_under_kit(sweep, &coming, reach_start, reach_stop))
        return true;
    return sweep_equal(coming, sweep);
}

namespace {
QStringList g_start_sweep_lines;
} // namespace

QStringList kit_files_of_two_writes_lines(const QString& kept)
{
    return {QObject::tr("The RaroDur kit files were not written together"),
            QObject::tr("Its calibration cannot be had from them. %1; run the Ecal again").arg(kept)};
}

void hold_stored_sweep_to_kit()
{
    g_start_sweep_lines.clear();
    const sweep_def wanted = stored_sweep();
    // A pair of two writes under the electronic kit: no sweep change can re-derive its
    // calibration, and the user is told what to do at once.
    if (g_devtest_setting.cal_kit_type == k_cal_kit_electronic && stored_kit_files_of_two_writes()) {
        g_start_sweep_lines = kit_files_of_two_writes_lines(
            g_cal_on ? QObject::tr("The calibration in force is kept for its sweep alone")
                     : QObject::tr("Cal.Off"));
        return;
    }
    double lo = 0.0, hi = 0.0;
    if (kit_holds_sweep(wanted, &lo, &hi)) {
        // A stop between the two writes of a sweep change leaves the kit's calibration of
        // the sweep before: the kit's files give the one of the sweep stored, as the
        // change would have; files that cannot are said.
        if (g_devtest_setting.cal_kit_type == k_cal_kit_electronic && !g_cal_on
            && kit_calibration_of_another_sweep(g_stored_cal_kit, calibration_kit_in_force(), wanted.start,
                                                wanted.stop, wanted.points_index)) {
            stored_sweep_change change;
            if (change_refused(change.apply(wanted, traces_on_rederive::zero)))
                g_start_sweep_lines = kit_refused_lines();
        }
        return;
    }
    sweep_def coming{0.0, 0.0, 0};
    sweep_under_kit(wanted, &coming, &lo, &hi);
    if (!stored_sweep_ok(coming.start, coming.stop, coming.points_index)) {
        g_start_sweep_lines = kit_reach_refused_lines(lo, hi);
        return;
    }
    stored_sweep_change change;
    if (change_refused(change.apply(coming, traces_on_rederive::zero))) {
        g_start_sweep_lines = kit_refused_lines();
        return;
    }
    g_start_sweep_lines = kit_narrowed_lines(wanted, stored_sweep(), lo, hi);
}

QStringList take_start_sweep_lines()
{
    return std::exchange(g_start_sweep_lines, {});
}

namespace {
// What a refused sweep change keeps in force.
QString sweep_kept_text(bool calibration_in_force)
{
    return calibration_in_force ? QObject::tr("The sweep, the kit and the calibration in force are kept")
                                : QObject::tr("The sweep and the kit in force are kept");
}
} // namespace

QStringList kit_refused_lines()
{
    if (g_settings_refusal.refused) {
        const settings_refusal& r = g_settings_refusal;
        // In force until the program ends only, where what the change stored stays: the
        // files left and what the next start comes up with.
        const QString kept = !r.left.put_back
            ? QObject::tr("%1. %2", "what is kept, then what the next start finds")
                  .arg(r.calibration_in_force
                           ? QObject::tr("The sweep, the kit and the calibration in force are kept until the program ends")
                           : QObject::tr("The sweep and the kit in force are kept until the program ends"),
                       put_back_failed_text(r.left.not_put_back, r.left.next_start))
            : sweep_kept_text(r.calibration_in_force);
        return {settings_not_saved_line(r.files), cause_then(r.cause, kept)};
    }
    if (g_rederived_not_stored != write_failure::none) {
        // No calibration was asked for, a sweep was: it is the change that is refused.
        const calibration_left& left = g_rederived_left;
        return {QObject::tr("The RaroDur calibration of the new sweep could not be saved"),
                left.put_back ? cause_then(g_rederived_not_stored, sweep_kept_text(left.in_force))
                              : calibration_kept_line(g_rederived_not_stored, left)};
    }
    // Files that reach the frequencies but leave no sweep of the one asked for: their reach
    // and the way out; files that give no reach, or none that solves, are damaged.
    sweep_def coming{0.0, 0.0, 0};
    double lo = 0.0, hi = 0.0;
    if (sweep_under_kit(g_refused_sweep, &coming, &lo, &hi)
        && !stored_sweep_ok(coming.start, coming.stop, coming.points_index))
        return kit_reach_refused_lines(lo, hi);
    if (stored_kit_files_of_two_writes())
        return kit_files_of_two_writes_lines(QObject::tr("The sweep in force is kept"));
    return {QObject::tr("RaroDur calibration failed"),
            QObject::tr("%1. The sweep in force is kept; choose another kit in Calibration Parameter")
                .arg(kit_files_refusal_text())};
}

box_kind kit_refused_kind()
{
    if (g_settings_refusal.refused)
        return calibration_left_kind(g_settings_refusal.left);
    if (g_rederived_not_stored != write_failure::none)
        return calibration_left_kind(g_rederived_left);
    return box_kind::not_done;
}

} // namespace measure_setup
