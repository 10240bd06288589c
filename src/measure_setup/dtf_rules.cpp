#include "measure_setup/dtf_rules.h"

#include "measure_setup/cable_cal_rules.h"
#include "measure_setup/core/sweep_range.h"

#include "measure/core/measure_core.h"
#include "widgets/range_entry.h"

#include "app/base/cable_loss.h"
#include "app/base/csv_number_text.h"
#include "app/calfiles/cal_change_record.h"
#include "app/calfiles/distance_unit.h"
#include "app/settings_snapshot.h"
#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "engine/engine_processing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace measure_setup {

double dtf_resolution(double start_freq, double stop_freq, double vf, int unit_index)
{
    if (dtf_gives_no_distance(start_freq, stop_freq, vf))
        return 0.0;
    double d = resolution_cell_m(vf, start_freq, stop_freq);
    if (unit_index == 1)
        d *= g_feet_per_metre;
    // A cell finer than 0.01 (a slow cable found by a cable calibration) keeps the
    // digits that make it one: 0.008 never reads 0.
    double scale = 100.0;
    if (d > 0.0 && d < 0.01)
        scale = std::pow(10.0, 1.0 - std::floor(std::log10(d)));
    return std::trunc(d * scale) / scale;
}

void start_distance_bounds(double dmax, double* lowest, double* highest)
{
    *lowest = 0.0;
    *highest = std::max(dmax - 1.0, 0.0);
}

void stop_distance_bounds(double dmax, double* lowest, double* highest)
{
    *lowest = 1.0;
    *highest = std::max(dmax, 1.0);
}

namespace {
// A typed distance as the field shows it (one decimal), inside its entry's bounds.
double typed_distance(double value, double lowest, double highest)
{
    const double kept = distance_as_kept(value);
    if (kept > highest)
        return value_as_kept_at_most(highest, kept_digits::tenths);
    if (kept < lowest)
        return value_as_kept_at_least(lowest, kept_digits::tenths);
    return kept;
}

// Rounding noise of a difference of kept distances is no lack of gap.
constexpr double k_gap_slack = 1e-9;
} // namespace

// The distance typed is taken at the one decimal its field shows; the other end stays as
// it is held (a range converted from the other unit keeps its digits) unless it must
// move to keep the two 1 apart.
bool apply_start_distance(double value, double dmax, double* start, double* stop)
{
    double lo, hi;
    start_distance_bounds(dmax, &lo, &hi);
    const bool outside = clamp_entry(value, lo, hi, start);
    *start = typed_distance(*start, lo, hi);
    if (*stop - *start < k_min_distance_gap - k_gap_slack)
        *stop = value_as_kept_at_least(*start + k_min_distance_gap, kept_digits::tenths);
    return outside;
}

bool apply_stop_distance(double value, double dmax, double* start, double* stop)
{
    double lo, hi;
    stop_distance_bounds(dmax, &lo, &hi);
    const bool outside = clamp_entry(value, lo, hi, stop);
    *stop = typed_distance(*stop, lo, hi);
    if (*stop - *start < k_min_distance_gap - k_gap_slack)
        *start = std::max(value_as_kept_at_most(*stop - k_min_distance_gap, kept_digits::tenths), 0.0);
    return outside;
}

void fit_distances(double dmax, double wanted_start, double wanted_end, double* start, double* stop)
{
    fit_distances_in_reach(dmax, dmax, wanted_start, wanted_end, start, stop);
}

void fit_distances_in_reach(double dmax, double reach, double wanted_start, double wanted_end, double* start,
                            double* stop)
{
    *start = wanted_start;
    *stop = wanted_end;
    if (!(dmax >= 1.0)) {
        measure_core::clamp_distances(dmax, start, stop);
        return;
    }
    // The stop as it is held where the sweep reaches it, else the nearest its entry takes.
    double end = as_written(wanted_end);
    if (!(std::isfinite(end) && end >= 1.0 - k_gap_slack && measure_core::within_reach(end, reach))) {
        double lo, hi;
        stop_distance_bounds(dmax, &lo, &hi);
        clamp_entry(std::isfinite(wanted_end) ? wanted_end : hi, lo, hi, &end);
        end = typed_distance(end, lo, hi);
    }
    // The start as held, giving way to the stop.
    double begin = std::isfinite(wanted_start) ? std::max(as_written(wanted_start), 0.0) : 0.0;
    if (end - begin < k_min_distance_gap - k_gap_slack)
        begin = std::max(as_written_at_most(end - k_min_distance_gap), 0.0);
    *start = begin;
    *stop = end;
}

void distances_for_sweep(dtf_params* p, double wanted_start, double wanted_end)
{
    const double dmax = dtf_max_distance(p->points_index, p->start_freq, p->stop_freq, p->cable_vf, p->unit_index);
    const double reach = dtf_reach(p->points_index, p->start_freq, p->stop_freq, p->cable_vf, p->unit_index);
    fit_distances_in_reach(dmax, reach, wanted_start, wanted_end, &p->start_distance, &p->end_distance);
}

QString distance_field_text(double distance, double dmax, bool stop_field)
{
    // A distance held past Dmax (within the reach Dmax is cut from) is shown at Dmax, never
    // above what the dialog says the sweep reaches.
    const double shown_limit = stop_field ? dmax : dmax - 1.0;
    const double shown = dmax >= 1.0 ? std::min(distance, shown_limit) : distance;
    return QString::number(shown, 'f', 1);
}

QStringList distances_cut_lines(const dtf_params& taken, double wanted_start, double wanted_end,
                                const QString& unit_word)
{
    // Compared as the dialog shows and the settings keep them: one decimal.
    const auto shown = [](double d) { return QString::number(d, 'f', 1); };
    if (shown(taken.start_distance) == shown(wanted_start) && shown(taken.end_distance) == shown(wanted_end))
        return {};
    const double dmax =
        dtf_max_distance(taken.points_index, taken.start_freq, taken.stop_freq, taken.cable_vf, taken.unit_index);
    const QString unit = QLatin1Char(' ') + unit_word;
    return {QObject::tr("The distances are %1 ... %2, in place of the %3 ... %4 set")
                .arg(shown(taken.start_distance), shown(taken.end_distance) + unit, shown(wanted_start),
                     shown(wanted_end) + unit),
            QObject::tr("The sweep %1 ... %2 MHz reaches %3 at velocity %4")
                .arg(QString::number(taken.start_freq, 'g', 6), QString::number(taken.stop_freq, 'g', 6),
                     QString::number(dmax, 'g', 6) + unit, QString::number(taken.cable_vf, 'g', 6))};
}

bool distances_ok(double limit, double start, double stop)
{
    // Tenths typed or converted do not subtract exactly: allow rounding noise.
    return limit >= 1.0 && start >= 0.0 && measure_core::within_reach(start + k_min_distance_gap, limit)
           && stop >= k_min_distance_gap - k_gap_slack && measure_core::within_reach(stop, limit)
           && stop - start >= k_min_distance_gap - k_gap_slack;
}

double velocity_entry(double value, bool* clamped)
{
    double v;
    const bool outside = clamp_entry(value, k_velocity_min, k_velocity_max, &v);
    if (clamped)
        *clamped = outside;
    // Dmax is judged on the velocity the settings will keep.
    return as_written(v);
}

double loss_in_unit(double db_per_metre, int unit_index)
{
    return unit_index == 1 ? db_per_metre * g_metre_per_foot : db_per_metre;
}

double loss_entry(double value, int unit_index, bool* clamped)
{
    // Clamped after the conversion, in the unit it is held in: the limit per foot is
    // then the limit per metre by the same factor that shows the loss.
    double v;
    clamp_entry(unit_index == 1 ? value * g_feet_per_metre : value, 0.0, k_loss_max_per_metre, &v);
    // The limit typed as the field shows it (1.527 dB/ft) is the limit, not beyond it.
    if (clamped)
        *clamped = !within_shown_range(value, 0.0, loss_in_unit(k_loss_max_per_metre, unit_index), 3);
    return loss_as_kept(v);
}

double loss_as_kept(double db_per_metre)
{
    return as_written_within(db_per_metre, 0.0, k_loss_max_per_metre);
}

cable_loss_points loss_points_as_kept(const cable_loss_points& points)
{
    return {as_written(points.frq1), loss_as_kept(points.rl1), as_written(points.frq2), loss_as_kept(points.rl2)};
}

dtf_params stored_dtf_params()
{
    dtf_params p;
    const int points = g_signal_setting.points_index;
    p.points_index = points >= 0 && points < 4 ? points : 2;
    p.unit_index = g_system_setting.unit_index == 1 ? 1 : 0;
    p.window_index = std::min(std::max(g_devtest_setting.window_index, 0), 3);
    p.cable_name = g_cable_setting.cable_name;
    p.start_freq = g_signal_setting.start_freq;
    p.stop_freq = g_signal_setting.stop_freq;
    p.start_distance = g_devtest_setting.start_distance;
    p.end_distance = g_devtest_setting.end_distance;
    p.cable_vf = g_cable_setting.cable_vf;
    p.cable_rl = g_cable_setting.cable_rl;
    p.loss_points = stored_loss_points(g_cable_setting);
    return p;
}

dtf_refusal check_dtf_params(const dtf_params& p)
{
    if (!measure_core::span_ok(p.start_freq, p.stop_freq, p.points_index))
        return dtf_refusal::span;
    const double dmax = dtf_max_distance(p.points_index, p.start_freq, p.stop_freq, p.cable_vf, p.unit_index);
    if (dmax < 1.0)
        return dtf_refusal::max_distance;
    // Judged against the reach itself: a range held in the other unit may lie past the
    // Dmax this unit's truncation shows, but never past what the sweep reaches.
    const double reach = dtf_reach(p.points_index, p.start_freq, p.stop_freq, p.cable_vf, p.unit_index);
    if (!distances_ok(reach, p.start_distance, p.end_distance))
        return dtf_refusal::distances;
    return dtf_refusal::none;
}

bool dtf_under_kit(const dtf_params& p, dtf_params* coming, double* reach_start, double* reach_stop)
{
    *coming = p;
    const sweep_def wanted{p.start_freq, p.stop_freq, p.points_index};
    sweep_def under{0.0, 0.0, 0};
    if (g_devtest_setting.cal_kit_type != 2 || sweep_equal(wanted, stored_sweep())
        || !sweep_under_kit(wanted, &under, reach_start, reach_stop))
        return false;
    coming->start_freq = under.start;
    coming->stop_freq = under.stop;
    return under.start != p.start_freq || under.stop != p.stop_freq;
}

namespace {
// Whether a distance of the dialog, in `unit`, is the stored one in that unit: a unit
// switch alone (there and back too) keeps the range. The dialog keeps a converted
// distance at the one decimal it shows, so that is as near as it comes.
bool same_distance_in_unit(double distance, int unit, double stored)
{
    const int stored_unit = g_system_setting.unit_index == 1 ? 1 : 0;
    return same_distance_as_kept(distance, unit, stored, stored_unit);
}
} // namespace

dtf_applied apply_dtf_params(const dtf_params& p)
{
    // The sweep, the calibration it keeps and the window, unit, distances and cable are
    // one change: a stop between their stores brings back all of them as before, never a
    // new sweep under the old window and unit.
    const calibration_change_scope change_stored;
    const settings_snapshot settings_before;
    bool changed = false;
    // A sweep change takes the stored line's loss for the new sweep; what the dialog
    // found is compared with the loss in force before.
    const double loss_before = g_cable_setting.cable_rl;
    const sweep_def sweep{p.start_freq, p.stop_freq, p.points_index};
    if (!sweep_equal(sweep, stored_sweep())) {
        // Stored before anything else of the dialog is taken: a sweep that cannot be
        // stored leaves everything as it was.
        stored_sweep_change change;
        if (change_refused(change.apply(sweep, traces_on_rederive::zero)))
            return dtf_applied::kit_refused;
        changed = true;
    }
    // The window shapes the distance transform of the same sweep: the calibration, made
    // on the sweep, holds; only the trace is computed again.
    if (p.window_index != g_devtest_setting.window_index)
        changed = true;
    const int unit_before = g_system_setting.unit_index == 1 ? 1 : 0;
    if (!same_distance_in_unit(p.start_distance, p.unit_index, g_devtest_setting.start_distance)
        || !same_distance_in_unit(p.end_distance, p.unit_index, g_devtest_setting.end_distance)) {
        const int n = points_for_index(p.points_index);
        zero_raw_sweep(slot_measure, n);
        clear_trace_pages();
        changed = true;
    } else if (p.unit_index != unit_before) {
        // The same range in the other unit: the trace is the same sweep over the same
        // cable, only its distance axis is now written in the new unit.
        for (double& x : g_x_axis)
            x = measure_core::convert_distance(x, unit_before, p.unit_index);
        for (int m = 0; m <= 1; ++m)
            for (double& x : g_imported_x_axis[m])
                x = measure_core::convert_distance(x, unit_before, p.unit_index);
    }
    g_devtest_setting.start_distance = p.start_distance;
    g_devtest_setting.end_distance = p.end_distance;
    g_system_setting.unit_index = p.unit_index;
    g_devtest_setting.window_index = p.window_index;
    g_cable_setting.cable_name = p.cable_name;
    keep_loss_points(&g_cable_setting, p.loss_points);
    if (p.cable_vf != g_cable_setting.cable_vf || p.cable_rl != loss_before)
        changed = true;
    g_cable_setting.cable_vf = p.cable_vf;
    g_cable_setting.cable_rl = p.cable_rl;
    // The full-band kit narrows a sweep to its files' range: the loss is the line's there.
    if (!sweep_equal(sweep, stored_sweep()))
        follow_band_loss();
    g_work_velocity = g_cable_setting.cable_vf;
    if (changed)
        process_measurement(0);
    // The records OK changed, and no other.
    save_changed_settings(settings_before);
    return changed ? dtf_applied::changed : dtf_applied::unchanged;
}

} // namespace measure_setup
