#include "measure_setup/cable_cal_rules.h"

#include "measure_setup/core/sweep_range.h"

#include "app/base/stored_limits.h"
#include "app/state/state_tables.h"
#include "engine/engine_dtf.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace measure_setup {

void find_peaks_valleys(double threshold, int n, const double* trace, QVector<peak_valley>* peaks,
                        QVector<peak_valley>* valleys)
{
    peaks->clear();
    valleys->clear();
    if (n < 2)
        return;
    double mn = trace[1];
    double mx = trace[1];
    int mn_pos = 0;
    int mx_pos = 0;
    bool look_for_peak = true;
    for (int i = 1; i < n; ++i) {
        const double t = trace[i];
        bool peak_test;
        if (t >= mx) {
            mx = t;
            mx_pos = i;
            peak_test = !(t <= mn);
            if (!peak_test) {
                mn = t;
                mn_pos = i;
            }
        } else if (t <= mn) {
            mn = t;
            mn_pos = i;
            peak_test = false;
        } else {
            peak_test = look_for_peak;
        }
        if (peak_test) {
            if (std::fabs(mx - t) > threshold && peaks->size() < k_pv_capacity) {
                peaks->append({uint16_t(mx_pos), trace[mx_pos]});
                mn = mx = t;
                look_for_peak = false;
            } else {
                look_for_peak = true;
            }
        } else if (std::fabs(t - mn) > threshold && valleys->size() < k_pv_capacity) {
            valleys->append({uint16_t(mn_pos), trace[mn_pos]});
            mn = mx = t;
            look_for_peak = true;
        } else {
            look_for_peak = false;
        }
    }
}

QVector<peak_valley> best_hits(QVector<peak_valley> hits)
{
    std::stable_sort(hits.begin(), hits.end(),
                     [](const peak_valley& a, const peak_valley& b) { return a.value > b.value; });
    if (hits.size() > k_pv_best)
        hits.resize(k_pv_best);
    return hits;
}

double cable_velocity(double length_m, double apparent_distance_m)
{
    return length_m / apparent_distance_m;
}

bool velocity_accepted(double v)
{
    if (!std::isfinite(v))
        return false;
    const double stored = two_decimals(v);
    return stored >= k_coax_velocity_min && stored <= k_coax_velocity_max;
}

double resolution_cell_m(double velocity, double start_freq, double stop_freq)
{
    const double span = stop_freq - start_freq;
    return span > 0.0 ? velocity * 150.0 / span : 0.0;
}

namespace {
// The velocities velocity_accepted takes, unrounded: the open end lies between the
// length over the highest and the length over the lowest.
constexpr double k_velocity_kept_lowest = k_coax_velocity_min - 0.005;
constexpr double k_velocity_kept_highest = k_coax_velocity_max + 0.005;
constexpr double k_metres_per_us = 150.0; // one way, velocity 1
// The relative rounding noise of a cell or span computed from the other.
constexpr double k_span_noise = 1e-9;

double cell_m(const sweep_def& sweep)
{
    return resolution_cell_m(1.0, sweep.start, sweep.stop);
}

int points_of(const sweep_def& sweep)
{
    return points_for_index(sweep.points_index);
}
} // namespace

open_end_span open_end_search_span(double length_m)
{
    return {length_m / k_velocity_kept_highest, length_m / k_velocity_kept_lowest};
}

double open_end_reach_needed_m(double length_m, const sweep_def& sweep)
{
    return open_end_search_span(length_m).to_m + k_open_end_margin_cells * cell_m(sweep);
}

double sweep_reach_m(const sweep_def& sweep)
{
    // The last bin of the transform, as the engine places it.
    const int n = points_of(sweep);
    return k_metres_per_us * dtf_time_step_for(sweep.start, sweep.stop, n) * (dist_points_for(n) - 1);
}

cable_cal_cause open_end_in_sight(double length_m, const sweep_def& sweep)
{
    const double cell = cell_m(sweep);
    // Rounding noise is no lack of span: 2.4 m over 375 MHz spans the six cells exactly.
    if (!(cell > 0.0) || length_m < k_open_end_length_cells * cell * (1.0 - k_span_noise))
        return cable_cal_cause::narrow_span;
    if (open_end_reach_needed_m(length_m, sweep) > sweep_reach_m(sweep))
        return cable_cal_cause::short_reach;
    return cable_cal_cause::none;
}

double widest_span_reaching(double length_m, const sweep_def& sweep)
{
    // The reach, 150 (N - 1) (nd - 1) / (nd span), covers L / lowest + margin cells of
    // 150 / span each; in whole MHz, down.
    const int n = points_of(sweep);
    const double nd = dist_points_for(n);
    const double cells = (n - 1) * (nd - 1) / nd - k_open_end_margin_cells;
    return std::floor(k_metres_per_us * cells * k_velocity_kept_lowest / length_m);
}

int fewest_points_reaching(double length_m, const sweep_def& sweep)
{
    for (int index = 0; index < 4; ++index) {
        sweep_def more = sweep;
        more.points_index = index;
        if (points_of(more) > points_of(sweep) && open_end_in_sight(length_m, more) == cable_cal_cause::none)
            return index;
    }
    return -1;
}

double narrowest_span_telling(double length_m)
{
    // 900 / 0.6 is 1500.0000000000002, whose next whole MHz would not be the narrowest.
    return std::ceil(k_open_end_length_cells * k_metres_per_us / length_m * (1.0 - k_span_noise));
}

cable_cal_result find_open_end(const double* gamma_re, const double* gamma_im, const sweep_def& sweep,
                               int window_kind, double length_m)
{
    cable_cal_result r;
    r.cause = open_end_in_sight(length_m, sweep);
    if (r.cause != cable_cal_cause::none)
        return r;
    const int n = points_of(sweep);
    const int nd = dist_points_for(n);
    std::vector<double> re(gamma_re, gamma_re + n), im(gamma_im, gamma_im + n);
    apply_window(re.data(), im.data(), n, window_kind);
    // The whole reach beyond the near end's lobe: the open end is the strongest reflection
    // there. What lies before it (a connector) reflects less, and what shows beyond it
    // (its echoes at twice and three times its distance) less again, so that a bump
    // between L and 2L that is weaker than one outside is an echo or a connector, never
    // the open end.
    dtf_setup s;
    s.count = n;
    s.window_kind = window_kind;
    s.start_m = k_open_end_margin_cells * cell_m(sweep);
    s.stop_m = sweep_reach_m(sweep);
    s.velocity = 1.0;
    s.time_step = dtf_time_step_for(sweep.start, sweep.stop, n);
    s.loss_db_per_m = 0.0;
    std::vector<double> x(nd), rl(nd);
    const int bins = dtf_transform_bins(re.data(), im.data(), s, x.data(), rl.data());
    QVector<peak_valley> peaks, valleys;
    find_peaks_valleys(k_pv_threshold, bins, rl.data(), &peaks, &valleys);
    r.cause = cable_cal_cause::no_open_end;
    if (peaks.isEmpty())
        return r;
    const int k = best_hits(peaks).first().position;
    r.open_end_m = x[k];
    r.open_end_db = rl[k];
    // A bump is a peak with lower bins either side: its top between them (a parabola
    // through the three) places it to a fraction of a bin.
    if (k > 0 && k < bins - 1) {
        const double a = rl[k - 1], b = rl[k], c = rl[k + 1];
        const double curve = a - 2.0 * b + c;
        if (curve < 0.0) {
            const double shift = std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
            r.open_end_m += shift * (x[k + 1] - x[k]);
            r.open_end_db = b - 0.25 * (a - c) * shift;
        }
    }
    const double v = cable_velocity(length_m, r.open_end_m);
    if (!velocity_accepted(v))
        return r;
    r.velocity = v;
    r.loss = two_decimals(cable_loss_per_metre(r.open_end_db, length_m));
    r.cause = loss_accepted(r.loss, sweep.stop) ? cable_cal_cause::none : cable_cal_cause::loss;
    return r;
}

double coax_loss_max_per_metre(double stop_freq_mhz)
{
    const double at_stop = k_coax_loss_at_1ghz * std::sqrt(std::max(stop_freq_mhz, 0.0) / 1000.0);
    return std::min(two_decimals(at_stop), k_cable_loss_range.highest);
}

bool loss_accepted(double db_per_metre, double stop_freq_mhz)
{
    return std::isfinite(db_per_metre) && db_per_metre >= 0.0
        && db_per_metre <= coax_loss_max_per_metre(stop_freq_mhz);
}

double cable_loss_per_metre(double peak_db, double length_m)
{
    return std::fabs(peak_db / length_m * 0.5);
}

double two_decimals(double v)
{
    return QString::asprintf("%10.2f", v).trimmed().toDouble();
}

bool apply_cable_length(double value, double* length)
{
    return clamp_entry(value, k_cable_length_min, k_cable_length_max, length);
}

} // namespace measure_setup
