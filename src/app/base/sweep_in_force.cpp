/*
 * Rounds a sweep's edges to the digits files keep, stores them with the point index in
 * g_signal_setting, then refreshes what depends on them. A file's sweep is compared with those
 * stored values.
 */
#include "app/base/sweep_in_force.h"

#include "app/base/cable_loss.h"
#include "app/base/csv_number_text.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_dtf.h"

#include <cmath>

double sweep_edge(double mhz)
{
    return as_written(mhz);
}

void set_sweep_in_force(double start_mhz, double stop_mhz, int points_index)
{
    g_signal_setting.start_freq = sweep_edge(start_mhz);
    g_signal_setting.stop_freq = sweep_edge(stop_mhz);
    g_signal_setting.points_index = points_index;
    derive_freq_axis();
    // The time step rides along with the step (compute_freq_step sets it).
    double step = 0.0;
    int points = 0;
    // step and points are discarded here. The call takes the stored, rounded edges, so the
    // assignments above must come first.
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, current_points(), &step, &points);
    follow_band_loss();
    drop_imported_rows_off_sweep();
}

bool file_sweep_in_force(double start_mhz, double stop_mhz, int points_index)
{
    // A file's 1182.479 matches 1182.48 in force, but the index must be equal.
    return same_as_written(start_mhz, g_signal_setting.start_freq)
           && same_as_written(stop_mhz, g_signal_setting.stop_freq)
           && points_index == g_signal_setting.points_index;
}
