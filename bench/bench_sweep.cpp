/*
 * Builds the state a benchmarked sweep needs: settings first, then four raw sweeps of three
 * columns each, then the calibration and the kernel computed from them. The order matters, since
 * the last two steps work on what the earlier ones left in the global state.
 */
#include "bench_sweep.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dtf.h"
#include "engine/engine_sim_tables.h"

#include <cmath>
#include <vector>

namespace {
int index_of(int n)
{
    for (int i = 0; i < 4; ++i)
        if (g_points_table[i] == n)
            return i;
    // A count missing from the table gets index 2.
    return 2;
}
} // namespace

void prepare_sweep(int n, double end_m)
{
    load_default_system_para();
    g_signal_setting.points_index = index_of(n);
    g_signal_setting.start_freq = 100.0;
    // n points span n - 1 steps, so the grid is 1 MHz: 137 points end at 236 MHz.
    g_signal_setting.stop_freq = 100.0 + (n - 1);
    g_devtest_setting.start_distance = 0.0;
    g_devtest_setting.end_distance = end_m;
    g_devtest_setting.window_index = 1;
    g_measure_mode = 0;
    g_work_velocity = 1.0;
    std::vector<double> column(static_cast<size_t>(n));
    for (int s = 0; s < 4; ++s) {
        // Slots 0 to 2 take the calibration rows, slot 3 the measurement.
        const double(*rows)[3] = s < 3 ? sim_cal_rows(s, n) : sim_measure_rows(0, n);
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < n; ++i)
                column[static_cast<size_t>(i)] = rows[i][c];
            store_raw_sweep(s, c, column.data(), n);
        }
    }
    calculate_abc(1);
    build_dtf_kernel(true);
    double step;
    int out;
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, n, &step, &out);
}

void test_input(int n, std::vector<double>& re, std::vector<double>& im)
{
    re.resize(n);
    im.resize(n);
    for (int k = 0; k < n; ++k) {
        re[k] = std::sin(0.37 * k) * 0.3;
        im[k] = std::cos(0.11 * k) * 0.2;
    }
}
