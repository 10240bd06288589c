#include "app/stored_limits.h"

#include "app/state/state_tables.h"

namespace {
constexpr double k_min_sweep_span = 1.0;

// Written so that NaN fails.
bool within(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}
} // namespace

bool stored_sweep_ok(double start_mhz, double stop_mhz, int points_index)
{
    return start_mhz >= k_min_sweep_freq && stop_mhz <= k_max_sweep_freq
           && stop_mhz - start_mhz >= k_min_sweep_span && points_index >= 0 && points_index <= 3;
}

bool stored_spectrum_sweep_ok(double start_mhz, double stop_mhz, double center_mhz, double span_mhz,
                              double rbw_khz, double vbw_khz)
{
    return within(start_mhz, k_min_spectrum_freq, k_max_spectrum_freq)
           && within(stop_mhz, k_min_spectrum_freq, k_max_spectrum_freq)
           && stop_mhz - start_mhz >= k_min_sweep_span
           && within(center_mhz, k_min_spectrum_freq + 0.5 * k_min_sweep_span,
                     k_max_spectrum_freq - 0.5 * k_min_sweep_span)
           && within(span_mhz, k_min_sweep_span, k_max_spectrum_span) && within(rbw_khz, 1.0, 300.0)
           && within(vbw_khz, 0.3, 300.0);
}

bool stored_distances_ok(double start, double end)
{
    return start >= 0.0 && end <= k_max_distance_cap && start < end;
}

bool stored_pm_timing_ok(long interval_s, long total_s)
{
    return interval_s >= 1 && interval_s <= 60 && total_s >= 1 && total_s <= 24L * 3600L;
}
