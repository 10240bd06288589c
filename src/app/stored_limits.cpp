#include "app/stored_limits.h"

#include "app/state/state_tables.h"
#include "engine/engine_processing.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

bool value_range::holds_all(const double* v, int n) const
{
    return std::all_of(v, v + std::max(n, 0), [this](double x) { return holds(x); });
}

namespace {
// What a single-precision number carries: the reflectometer's samples arrive as such,
// and a reflection is corrected in it.
constexpr double k_single_max = std::numeric_limits<float>::max();
} // namespace

value_range stored_trace_range(int mode)
{
    if (mode < 0 || mode > 4)
        return {1.0, 0.0};
    // The clamp's ends have six significant digits: a clamped value written with six
    // digits never rounds past them.
    return {g_mode_clamp_limits[mode][0], g_mode_clamp_limits[mode][1]};
}

value_range stored_distance_axis_range()
{
    return {0.0, k_max_distance_cap * 1.005};
}

value_range stored_phase_range()
{
    return {-360.0, 360.0};
}

value_range stored_sweep_freq_range()
{
    // The column is written with four decimals.
    return {k_min_sweep_freq - 0.001, k_max_sweep_freq + 0.001};
}

value_range stored_spectrum_level_range()
{
    return {-200.0, 60.0};
}

value_range stored_cal_raw_range(int column)
{
    if (column < 0 || column > 2)
        return {1.0, 0.0};
    return {-k_single_max, k_single_max};
}

value_range stored_cal_term_range()
{
    return {-k_single_max, k_single_max};
}

value_range stored_pm_reading_range(int dev_type, int series)
{
    constexpr double power = 100.0; // dBm either way
    const value_range dbm{-power, power};
    const value_range percent{0.0, 100.0};
    const value_range difference{-2.0 * power, 2.0 * power};
    const bool dpm = dev_type == 1;
    switch (series) {
    case 0: // average or forward power
    case 1: // reflected power
    case 2: // peak power
    case 6: // burst power
        return dbm;
    case 3: // crest factor: peak minus average
        return difference;
    case 4: // CCDF, or a DPM's return loss: forward minus reflected
        return dpm ? difference : percent;
    case 5: // a DPM's VSWR; a TPM's fifth field is decoded but never shown
        return dpm ? value_range{1.0, std::numeric_limits<double>::max()} : value_range{-3276.8, 3276.7};
    case 7: // a TPM's burst peak power, a DPM's duty cycle
        return dpm ? percent : dbm;
    case 8: // a TPM's duty cycle
        return percent;
    case 9: // a DPM's CCDF
        return percent;
    default:
        return {1.0, 0.0};
    }
}

value_range stored_pm_ccdf_threshold_range()
{
    return {-40.0, 57.0};
}

// ---------------------------------------------------------------------------------------
// Sweeps the imports take

double dtf_min_span(int points_index)
{
    if (points_index >= 0 && points_index < 4)
        return g_min_delta_f[points_index];
    return (points_for_index(points_index) - 1) * 0.1;
}

bool dtf_span_ok(double span_mhz, int points_index)
{
    return span_mhz >= dtf_min_span(points_index);
}
