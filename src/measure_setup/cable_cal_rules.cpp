#include "measure_setup/cable_cal_rules.h"

#include "measure_setup/core/sweep_range.h"

#include "app/base/stored_limits.h"

#include <QString>
#include <algorithm>
#include <cmath>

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

bool peak_at_range_edge(double peak_m, double first_m, double last_m, double cell_m)
{
    return peak_m - first_m <= cell_m || last_m - peak_m <= cell_m;
}

bool length_in_range(double length, double start, double stop)
{
    return length >= start && length <= stop;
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
