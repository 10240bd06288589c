/*
 * Drives the switchable front end through DSP registers and turns ADC blocks into levels and stage
 * gains. A measurement sets frequency, path and switches, calls arm_capture, reads a block with
 * capture_adc_block and reduces it with capture_window_sums or compute_vpp. The levels of the
 * seven switch states then go through solve_stage_gains and stage_gain_passes. The only state kept
 * here is the source of the simulated draws.
 */
#include "gain_cal/gain_frontend.h"

#include "app/state/state_globals.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "engine/dsp_board.h"
#include "shell/services/shell_services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {
// Relative tolerance for values that floating-point stepping leaves just below a
// whole tenth or count.
constexpr double k_step_tolerance = 1e-9;

int truncate_with_tolerance(double x)
{
    // The allowance grows with the value: near 34055 it is about 0.000034, so 34054.999999999996
    // becomes 34055 while 34054.9 still becomes 34054.
    return static_cast<int>(std::trunc(x + k_step_tolerance * std::max(1.0, std::fabs(x))));
}

std::function<int()>& random_source()
{
    static std::function<int()> source = [] { return std::rand(); };
    return source;
}
} // namespace

const double k_sim_gain_factors[10] = {1.01, 0.99, 0.96, 1.05, 0.98, 1.03, 1.2, 1.02, 1.08, 0.95};

int frequency_register_value(double freq_mhz)
{
    if (!std::isfinite(freq_mhz))
        return 0;
    const double tenths = freq_mhz * 10.0;
    // The tolerance is added upward, so it suits only values from zero up. Negative tenths are
    // simply cut: -3.7 gives -3.
    return tenths >= 0 ? truncate_with_tolerance(tenths) : static_cast<int>(std::trunc(tenths));
}

int sweep_point_count(double start, double stop, double step)
{
    if (!std::isfinite(start) || !std::isfinite(stop) || !std::isfinite(step) || step == 0.0)
        return 0;
    // The 1 counts the start itself: 3400 to 4000 by 20 is 600 / 20 + 1 = 31 points.
    const double n = (stop - start) / step + 1.0;
    // The upper bound keeps the conversion to int within range.
    if (n <= 0.0 || n > 1e9)
        return 0;
    return truncate_with_tolerance(n);
}

double sweep_frequency(double start, double step, int k)
{
    return start + k * step;
}

void set_test_frequency(double freq_mhz)
{
    dsp_write_reg(g_dsp_handle, k_reg_test_freq, frequency_register_value(freq_mhz));
}

void set_rx_path(int path)
{
    dsp_write_reg(g_dsp_handle, k_reg_rx_path, path * 10);
    dsp_write_reg(g_dsp_handle, k_reg_path_latch, 0);
}

void set_switch_state(bool att32_on, bool att10_on, int gain_mask)
{
    dsp_write_reg(g_dsp_handle, k_reg_att32, att32_on ? 10 : 0);
    dsp_write_reg(g_dsp_handle, k_reg_att10, att10_on ? 10 : 0);
    dsp_write_reg(g_dsp_handle, k_reg_gain_mask, gain_mask * 10);
}

void arm_capture()
{
    dsp_write_reg(g_dsp_handle, k_reg_arm, 3);
    delay_ms(1);
}

bool capture_adc_block(double* chan_a, double* chan_b)
{
    unsigned char buffer[k_capture_buffer_bytes];
    std::memset(buffer, 0, sizeof buffer);
    if (!dsp_read_block(g_dsp_handle, 30, reinterpret_cast<char*>(buffer)))
        return false;
    // The channels are interleaved, one byte per sample, so values run from 0 to 255. Sample 0
    // comes from bytes 2 and 4, sample 499 from bytes 1998 and 2000.
    for (int i = 0; i < k_capture_samples; ++i) {
        chan_a[i] = buffer[2 + 4 * i];
        if (chan_b)
            chan_b[i] = buffer[4 + 4 * i];
    }
    return true;
}

window_sums capture_window_sums(const double* samples)
{
    window_sums sums;
    for (int w = 0; w < 4; ++w) {
        // The windows start at 50, 150, 250 and 350; the first and last 50 samples are left out.
        const double* first = samples + 50 + 100 * w;
        const auto [lo, hi] = std::minmax_element(first, first + 100);
        sums.min_sum += *lo;
        sums.max_sum += *hi;
    }
    return sums;
}

double compute_vpp(const double* samples)
{
    const window_sums s = capture_window_sums(samples);
    return 0.25 * s.max_sum - 0.25 * s.min_sum;
}

void solve_stage_gains(const double levels[k_switch_states], double gains[k_stage_count])
{
    double d[k_switch_states] = {0.0};
    // Levels become decibels against state 0, so twice the reference level gives about 6.02.
    for (int k = 1; k < k_switch_states; ++k)
        d[k] = 20.0 * std::log10(levels[k] / levels[0]);
    const double g3 = d[1];
    const double g6 = d[2];
    // The later states combine stages, so gains already solved are taken off in this order. With
    // d[1] to d[4] of 3, 6, -1 and 2, g10 is -1 - 3 - 6 = -10 and g12 is 2 + 10 = 12.
    const double g10 = d[3] - g3 - g6;
    const double g12 = d[4] - g10;
    const double g32 = d[5] - g3 - g6 - g12;
    const double g24 = d[6] - g32;
    const double solved[k_stage_count] = {g3, g6, g10, g12, g32, g24};
    std::copy(solved, solved + k_stage_count, gains);
}

double stage_nominal(int stage)
{
    // Row 0 is the reference state, so stage 0 is found in row 1.
    return g_gain_stage_table[stage + 1][3];
}

bool stage_gain_passes(int stage, double gain)
{
    // The window the gain file is held to when it is read back.
    return stored_gain_range(stage).holds(gain);
}

void set_sim_gain_random(std::function<int()> source)
{
    random_source() = source ? std::move(source) : [] { return std::rand(); };
}

int draw_sim_gain_index()
{
    // A replaced source may return a negative number, whose remainder is negative too: -3 becomes
    // index 7.
    const int r = random_source()() % 10;
    return r < 0 ? r + 10 : r;
}
