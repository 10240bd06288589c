#include "engine/engine_processing.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_dtf.h"
#include "engine/return_loss.h"

#include <algorithm>
#include <cmath>

const double g_mode_scale_stretch[5][2] = {
    {0.0, -40.0}, {0.0, -40.0}, {0.5, -40.0}, {0.5, -40.0}, {0.5, -20.0}};
const double g_mode_clamp_limits[5][2] = {
    {-70.0, -0.25}, {1.0, 70.0}, {-70.0, -0.25}, {1.0, 70.0}, {-40.0, 0.0}};

namespace {
constexpr double k_magnitude_floor = 1e-5;
constexpr double k_deg_per_rad = 57.29578049;  // the instrument's constant, kept for its values
constexpr double k_average_max_diff = 5.0;

// What a sweep's result depends on besides Gamma: a kept row serves the mean only
// for a sweep with the same key.
struct average_key
{
    int mode = -1, points = 0, window = 0, unit = 0;
    double start_freq = 0.0, stop_freq = 0.0, start_distance = 0.0, end_distance = 0.0;
    double velocity = 0.0, loss = 0.0;
    int no_loss_comp = 0, cal_on = 0;

    bool operator==(const average_key& o) const
    {
        return mode == o.mode && points == o.points && window == o.window && unit == o.unit
               && start_freq == o.start_freq && stop_freq == o.stop_freq
               && start_distance == o.start_distance && end_distance == o.end_distance
               && velocity == o.velocity && loss == o.loss && no_loss_comp == o.no_loss_comp
               && cal_on == o.cal_on;
    }
};

average_key current_average_key(int mode, int n)
{
    average_key k;
    k.mode = mode;
    k.points = n;
    k.start_freq = g_signal_setting.start_freq;
    k.stop_freq = g_signal_setting.stop_freq;
    k.cal_on = g_cal_on;
    if (mode <= 1) {  // only the distance modes read these
        k.window = g_devtest_setting.window_index;
        k.unit = g_system_setting.unit_index;
        k.start_distance = g_devtest_setting.start_distance;
        k.end_distance = g_devtest_setting.end_distance;
        k.velocity = g_work_velocity;
        k.loss = g_cable_setting.cable_rl;
        k.no_loss_comp = g_no_loss_comp;
    }
    return k;
}

// The result of the last new sweep and what it was measured with (the worker's
// thread or the GUI thread, never both at once, as for every sweep buffer).
average_key g_kept_key;
double g_kept_row[k_trace_points];

double magnitude(double re, double im)
{
    const double r = std::sqrt(re * re + im * im);
    return (r == 0.0 || std::isnan(r)) ? k_magnitude_floor : r;
}

// A distance row depends on the window, the velocity and the loss besides the
// reflection; a recompute for new ones cannot follow a row imported from a file, which
// holds no reflection, and must not put a transform of an older sweep under its flag.
// Such rows of both distance modes (one transform writes both) are dropped, as a sweep
// change drops the rows.
void drop_imported_distance_rows()
{
    for (int k = 0; k <= 1; ++k)
        drop_imported_row(k);
}
} // namespace

void frequency_rl_vswr(const double* gamma_re, const double* gamma_im, int n, double* rl, double* vswr)
{
    for (int i = 0; i < n; ++i)
        rl[i] = 20.0 * std::log10(magnitude(gamma_re[i], gamma_im[i]));
    hold_return_loss_vswr(rl, n, vswr);
}

void hold_return_loss_vswr(double* rl, int n, double* vswr)
{
    const double highest = g_mode_clamp_limits[0][1];
    for (int i = 0; i < n; ++i) {
        if (rl[i] >= highest)
            rl[i] = highest;
        vswr[i] = vswr_of_return_loss(-rl[i]);
    }
}

void cable_loss(const double* gamma_re, const double* gamma_im, int n, double* cl)
{
    for (int i = 0; i < n; ++i)
        cl[i] = 10.0 * std::log10(magnitude(gamma_re[i], gamma_im[i]));
}

double phase_deg(double re, double im)
{
    double phi = std::atan2(im, re) * k_deg_per_rad;
    if (phi > -360.0 && phi < 0.0)
        phi += 360.0;
    return phi;
}

void stretch_row(double* row, int n, double factor, double threshold)
{
    for (int i = 0; i < n; ++i)
        if (row[i] < threshold)
            row[i] += (row[i] - threshold) * factor;
}

void clamp_row(double* row, int n, double lower, double upper)
{
    for (int i = 0; i < n; ++i) {
        if (row[i] > upper)
            row[i] = upper;
        else if (row[i] < lower)
            row[i] = lower;
    }
}

bool average_rows(double* row, const double* previous, int n, double max_diff)
{
    for (int i = 0; i < n; ++i)
        if (!(std::fabs(row[i] - previous[i]) <= max_diff))
            return false;
    for (int i = 0; i < n; ++i)
        row[i] = (row[i] + previous[i]) / 2.0;
    return true;
}

void compute_phase_deg(unsigned short index)
{
    if (index >= k_raw_points)
        return;
    g_phase_deg[index] = phase_deg(g_gamma_re[index], g_gamma_im[index]);
}

void clamp_measure_result(int count)
{
    clamp_measure_result(count, g_measure_mode);
}

void clamp_measure_result(int count, int m)
{
    if (m >= 0 && m <= 4)
        clamp_mode_row(g_trace_pages[0][m], std::min(count, k_trace_points), m);
}

void clamp_mode_row(double* row, int n, int mode)
{
    if (!row || n <= 0 || mode < 0 || mode > 4)
        return;
    clamp_row(row, n, g_mode_clamp_limits[mode][0], g_mode_clamp_limits[mode][1]);
}

void process_measurement(int flag)
{
    process_measurement(flag, g_measure_mode);
}

void process_measurement(int flag, int m)
{
    const int n = current_points();
    if (m < 0 || m > 4 || n <= 0 || n > k_trace_points)
        return;
    if (flag != 1 && m <= 1)
        drop_imported_distance_rows();

    if (m <= 1) {
        if (n == 1103)
            build_dtf_kernel(false);
        process_dtf(n);
    } else if (m <= 3) {
        frequency_rl_vswr(g_gamma_re, g_gamma_im, n, g_trace_pages[0][2], g_trace_pages[8][2]);
        for (int i = 0; i < n; ++i)
            compute_phase_deg(static_cast<unsigned short>(i));
        std::copy(g_trace_pages[0][2], g_trace_pages[0][2] + n, g_trace_pages[8][3]);
        std::copy(g_trace_pages[8][2], g_trace_pages[8][2] + n, g_trace_pages[0][3]);
    } else {
        cable_loss(g_gamma_re, g_gamma_im, n, g_trace_pages[0][4]);
        for (int i = 0; i < n; ++i)
            compute_phase_deg(static_cast<unsigned short>(i));
    }

    clamp_measure_result(n, m);
    if (flag == 1) {
        stretch_row(g_trace_pages[0][m], n, g_mode_scale_stretch[m][0], g_mode_scale_stretch[m][1]);
        clamp_measure_result(n, m);
        // Averaging compares finished results, and only with the kept result of a sweep
        // of the same mode and settings: a first sweep, or one after a change, shows
        // as measured rather than halved against an empty or stale row. Page 4 holds
        // a copy of the kept row, which is held here so that clearing the pages (a new
        // calibration) cannot leave an empty row to average with.
        const average_key key = current_average_key(m, n);
        if (g_devtest_setting.measure_average_enable && key == g_kept_key) {
            average_rows(g_trace_pages[0][m], g_kept_row, n, k_average_max_diff);
            clamp_measure_result(n, m);
        }
        std::copy(g_trace_pages[0][m], g_trace_pages[0][m] + n, g_kept_row);
        std::copy(g_kept_row, g_kept_row + n, g_trace_pages[4][m]);
        g_kept_key = key;
        g_trace_measured[m] = 1;
        g_trace_imported[m] = 0;
    }
    std::copy(g_trace_pages[0][m], g_trace_pages[0][m] + n, g_trace_pages[2][m]);
}
