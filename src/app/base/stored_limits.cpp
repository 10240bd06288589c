#include "app/base/stored_limits.h"

#include "app/state/state_tables.h"
#include "engine/engine_processing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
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
    return k_sweep_start_range.holds(start_mhz) && k_sweep_stop_range.holds(stop_mhz)
           && span_reaches(start_mhz, stop_mhz, k_min_sweep_span) && stored_points_ok(points_index);
}

bool stored_points_ok(int points_index)
{
    return k_points_index_range.holds(points_index);
}

double written_span_slack(double start, double stop)
{
    const auto half_digit = [](double v) {
        return std::isfinite(v) && v != 0.0 ? six_digit_step(std::fabs(v)) / 2.0 : 0.0;
    };
    return half_digit(start) + half_digit(stop);
}

bool span_reaches(double start, double stop, double minimum)
{
    // Far below any written digit (5e-6 at 1 MHz), far above the noise of a subtraction
    // of two edges up to 6000 (1e-12).
    constexpr double subtraction_noise = 1e-9;
    return stop - start + written_span_slack(start, stop) >= minimum - subtraction_noise;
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
    return k_spectrum_start_range.holds(start_mhz) && k_spectrum_stop_range.holds(stop_mhz)
           && stop_mhz - start_mhz >= k_min_sweep_span && k_spectrum_center_range.holds(center_mhz)
           && k_spectrum_span_range.holds(span_mhz) && stored_spectrum_rbw_range().holds(rbw_khz)
           && stored_spectrum_vbw_range().holds(vbw_khz);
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
    // A file keeps six significant digits: at the cap that rounds each end by up to
    // 0.005, so two ends 1 apart may read back a hundredth closer.
    constexpr double rounding = 0.01;
    return stored_start_distance_range().holds(start) && stored_end_distance_range().holds(end)
           && end - start >= k_min_distance_gap - rounding;
}

bool stored_scale_range_ok(int mode, double bottom, double top)
{
    return stored_scale_bottom_range(mode).holds(bottom) && stored_scale_top_range(mode).holds(top)
           && top - bottom >= k_scale_line_step * (1.0 - 1e-9);
}

bool stored_pm_timing_ok(long interval_s, long total_s)
{
    return k_pm_interval_range.holds(double(interval_s)) && k_pm_total_range.holds(double(total_s))
           && interval_s <= total_s;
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
    return {stored_pm_ccdf_threshold_range(0).lowest, stored_pm_ccdf_threshold_range(1).highest};
}

// ---------------------------------------------------------------------------------------
// The range of each stored setting

value_range stored_start_distance_range()
{
    return {0.0, k_max_distance_cap - k_min_distance_gap};
}

value_range stored_end_distance_range()
{
    return {k_min_distance_gap, k_max_distance_cap};
}

value_range stored_scale_bottom_range(int mode)
{
    if (mode < 0 || mode > 4)
        return {1.0, 0.0};
    return {g_plot_scale_table[mode][0], g_plot_scale_table[mode][1] - k_scale_line_step};
}

value_range stored_scale_top_range(int mode)
{
    if (mode < 0 || mode > 4)
        return {1.0, 0.0};
    return {g_plot_scale_table[mode][0] + k_scale_line_step, g_plot_scale_table[mode][1]};
}

value_range stored_gain_range(int stage)
{
    if (stage < 0 || stage > 5)
        return {1.0, 0.0};
    // Row 0 of the stage table is all stages off.
    const double nominal = g_gain_stage_table[stage + 1][3];
    // The attenuators' factors run the other way; the -32 dB one has the wider window.
    const double low_factor = nominal == -32.0 ? 1.2 : nominal < 0.0 ? 1.1 : 0.9;
    const double high_factor = nominal == -32.0 ? 0.8 : nominal < 0.0 ? 0.9 : 1.1;
    return {nominal * low_factor, nominal * high_factor};
}

value_range stored_spectrum_rbw_range()
{
    // The lists run from their widest entry down to their narrowest.
    return {g_spectrum_rbw_table[k_spectrum_rbw_count - 1], g_spectrum_rbw_table[0]};
}

value_range stored_spectrum_vbw_range()
{
    return {g_spectrum_vbw_table[k_spectrum_vbw_count - 1], g_spectrum_vbw_table[0]};
}

value_range stored_pm_frequency_range(int dev_type)
{
    return dev_type == 1 ? value_range{300.0, 4200.0} : value_range{50.0, 4000.0};
}

value_range stored_pm_frequency_range()
{
    return {stored_pm_frequency_range(0).lowest, stored_pm_frequency_range(1).highest};
}

value_range stored_pm_ccdf_threshold_range(int dev_type)
{
    return dev_type == 1 ? value_range{17.0, 57.0} : value_range{-40.0, 20.0};
}

const double g_pm_limit_range_forward[2][2][2] = {{{-40, 25}, {-40, 25}}, {{0, 53}, {0, 53}}};
const double g_pm_limit_range_peak[2][2][2] = {{{-40, 25}, {-40, 25}}, {{0, 57}, {0, 57}}};
const double g_pm_limit_range_reflected[2][2][2] = {{{-40, 25}, {-40, 25}}, {{-30, 53}, {-30, 53}}};

namespace {
// The widest range of a limit table over both meter types and modes.
value_range union_of(const double (&table)[2][2][2])
{
    value_range r{table[0][0][0], table[0][0][1]};
    for (int t = 0; t < 2; ++t)
        for (int m = 0; m < 2; ++m) {
            r.lowest = std::min(r.lowest, table[t][m][0]);
            r.highest = std::max(r.highest, table[t][m][1]);
        }
    return r;
}
} // namespace

value_range stored_pm_limit_range(int reading)
{
    switch (reading) {
    case 0:
    case 6:
        return union_of(g_pm_limit_range_forward);
    case 2:
    case 7:
        return union_of(g_pm_limit_range_peak);
    case 1:
        return union_of(g_pm_limit_range_reflected);
    default:
        return stored_pm_plot_range(reading);
    }
}

value_range stored_pm_plot_range(int reading)
{
    // A settings file serves whichever meter is attached: the readings of both types.
    const value_range tpm = stored_pm_reading_range(0, reading);
    const value_range dpm = stored_pm_reading_range(1, reading);
    return {std::min(tpm.lowest, dpm.lowest), std::max(tpm.highest, dpm.highest)};
}

// ---------------------------------------------------------------------------------------
// Sweeps the imports take

double dtf_min_span(int points_index)
{
    if (points_index >= 0 && points_index < 4)
        return g_min_delta_f[points_index];
    return (points_for_index(points_index) - 1) * 0.1;
}

bool dtf_span_ok(double start_mhz, double stop_mhz, int points_index)
{
    return span_reaches(start_mhz, stop_mhz, dtf_min_span(points_index));
}
