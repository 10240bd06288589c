#include "app/stored_limits.h"

#include "app/state/state_tables.h"

#include <cmath>

namespace {
constexpr double k_min_sweep_span = 1.0;

// Written so that NaN fails.
bool within(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

// The step of a value written with six significant digits.
double six_digit_step(double v)
{
    return std::pow(10.0, std::floor(std::log10(v)) - 5.0);
}

bool has_six_digits(double v, double step)
{
    const double steps = v / step;
    return std::fabs(steps - std::round(steps)) < 1e-6;
}
} // namespace

bool stored_sweep_ok(double start_mhz, double stop_mhz, int points_index)
{
    return start_mhz >= k_min_sweep_freq && stop_mhz <= k_max_sweep_freq
           && stop_mhz - start_mhz >= k_min_sweep_span && stored_points_ok(points_index);
}

bool stored_points_ok(int points_index)
{
    return points_index >= 0 && points_index <= 3;
}

const double g_spectrum_rbw_table[k_spectrum_rbw_count] = {300, 100, 30, 10, 3, 1};
const double g_spectrum_vbw_table[k_spectrum_vbw_count] = {300, 100, 30, 10, 3, 1, 0.3};

int spectrum_bw_index(const double* table, int count, double kHz)
{
    if (!(kHz > 0.0) || std::isinf(kHz))
        return -1;
    int best = -1;
    double best_distance = 0.0;
    for (int i = 0; i < count; ++i) {
        const double distance = std::fabs(std::log(kHz / table[i]));
        if (best < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

namespace {
double nearest_entry(const double* table, int count, double kHz)
{
    const int i = spectrum_bw_index(table, count, kHz);
    return i >= 0 ? table[i] : kHz;
}
} // namespace

double spectrum_rbw_entry(double kHz)
{
    return nearest_entry(g_spectrum_rbw_table, k_spectrum_rbw_count, kHz);
}

double spectrum_vbw_entry(double kHz)
{
    return nearest_entry(g_spectrum_vbw_table, k_spectrum_vbw_count, kHz);
}

bool stored_spectrum_sweep_ok(double start_mhz, double stop_mhz, double center_mhz, double span_mhz,
                              double rbw_khz, double vbw_khz)
{
    return within(start_mhz, k_min_spectrum_freq, k_max_spectrum_freq)
           && within(stop_mhz, k_min_spectrum_freq, k_max_spectrum_freq)
           && stop_mhz - start_mhz >= k_min_sweep_span
           && within(center_mhz, k_min_spectrum_freq + 0.5 * k_min_sweep_span,
                     k_max_spectrum_freq - 0.5 * k_min_sweep_span)
           && within(span_mhz, k_min_sweep_span, k_max_spectrum_span)
           // The lists run from their widest entry down to their narrowest.
           && within(rbw_khz, g_spectrum_rbw_table[k_spectrum_rbw_count - 1], g_spectrum_rbw_table[0])
           && within(vbw_khz, g_spectrum_vbw_table[k_spectrum_vbw_count - 1], g_spectrum_vbw_table[0]);
}

bool spectrum_axis_ok(const double* mhz, int count)
{
    if (!mhz || count != g_spectrum_points)
        return false;
    for (int i = 0; i < count; ++i)
        if (!within(mhz[i], k_min_spectrum_freq, k_max_spectrum_freq))
            return false;
    const double spacing = (mhz[count - 1] - mhz[0]) / (count - 1);
    if (!(spacing > 0.0))
        return false;
    int run = 1;
    for (int i = 1; i < count; ++i) {
        if (mhz[i] > mhz[i - 1]) {
            run = 1;
            continue;
        }
        if (mhz[i] < mhz[i - 1])
            return false;
        const double step = six_digit_step(mhz[i]);
        if (!has_six_digits(mhz[i], step) || !(spacing < step) || ++run > step / spacing + 2.0)
            return false;
    }
    return true;
}

bool stored_distances_ok(double start, double end)
{
    return start >= 0.0 && end <= k_max_distance_cap && start < end;
}

bool stored_scale_range_ok(double bottom, double top)
{
    // Written so that NaN fails.
    return std::isfinite(bottom) && std::isfinite(top) && bottom < top;
}

bool stored_pm_timing_ok(long interval_s, long total_s)
{
    return interval_s >= k_pm_interval_min_s && interval_s <= k_pm_interval_max_s && total_s >= 1
           && total_s <= k_pm_total_max_s;
}
