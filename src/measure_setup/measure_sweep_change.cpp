/*
 * Holds an edited start or stop frequency to its range and takes over a sweep only when it differs
 * from the stored one. The entry functions work on the caller's pair alone; apply_sweep_change is
 * the step that touches the shared state.
 */
#include "measure_setup/measure_sweep_change.h"

#include "app/state_globals.h"
#include "app/state_settings.h"

#include <algorithm>
#include <cstring>

namespace measure_setup {

bool apply_start_entry(double value, double* start, double* stop)
{
    const bool out = value < 1.0 || value > 5999.0;
    *start = std::min(std::max(value, 1.0), 5999.0);
    // The edited end wins: start 7000 with stop 3000 gives start 5999 and pushes stop to 6000,
    // still a valid stop.
    if (*stop - *start < 1.0)
        *stop = *start + 1.0;
    return out;
}

bool apply_stop_entry(double value, double* start, double* stop)
{
    const bool out = value < 2.0 || value > 6000.0;
    *stop = std::min(std::max(value, 2.0), 6000.0);
    if (*stop - *start < 1.0)
        *start = *stop - 1.0;
    return out;
}

bool apply_sweep_change(double start, double stop, int points_index)
{
    // Compared exactly, so even the smallest difference costs the calibration and traces.
    if (start == g_signal_setting.start_freq && stop == g_signal_setting.stop_freq
        && points_index == g_signal_setting.points_index)
        return false;
    g_signal_setting.start_freq = start;
    g_signal_setting.stop_freq = stop;
    g_signal_setting.points_index = points_index;
    g_cal_on = 0;
    std::fill(std::begin(g_cal_std_done), std::end(g_cal_std_done), uint8_t(0));
    std::memset(g_cal_raw, 0, sizeof(g_cal_raw));
    std::memset(g_trace_pages, 0, sizeof(g_trace_pages));
    return true;
}

} // namespace measure_setup
