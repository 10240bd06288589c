#include "engine/engine_sim_tables.h"

#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

const double g_sim_noise_steps[4] = {0.02, 0.04, 0.002, 0.004};

namespace {
constexpr double k_pi = 3.14159265358979323846;

// The measurement tables hold what the reflectometer reports for a device seen through
// the built-in reference sweeps (ideal kit lagging 12 degrees per GHz, 1..6000 MHz),
// laid out for these factors: magnitude and gain at the middle of the draws' range,
// phase at scale 1 and the middle offset. tools/gen_sim_measure_tables.py uses
// the same values.
struct sim_layout
{
    double scale;
    double offset;
};
constexpr sim_layout k_sim_layout[5] = {{0.91, 0.82}, {0.996, 0.992}, {0.96, 0.92}, {0.96, 0.92}, {0.96, 0.92}};
constexpr double k_sim_kit_phase = 12.0;
constexpr double k_sim_start_mhz = 1.0;
constexpr double k_sim_stop_mhz = 6000.0;

// Error terms of the first n rows of the built-in reference sweeps.
bool reference_terms(int n, std::vector<cplx>& a, std::vector<cplx>& b, std::vector<cplx>& c)
{
    if (n < 2 || n > k_sim_cal_rows)
        return false;
    std::vector<double> f(n);
    for (int i = 0; i < n; ++i)
        f[i] = k_sim_start_mhz + i * (k_sim_stop_mhz - k_sim_start_mhz) / (n - 1);
    std::vector<cplx> x[3], t[3];
    for (int k = 0; k < 3; ++k) {
        x[k].resize(n);
        t[k].resize(n);
        for (int i = 0; i < n; ++i)
            x[k][i] = raw_to_reflection(g_sim_cal_tables[k][i][0], g_sim_cal_tables[k][i][1],
                                        g_sim_cal_tables[k][i][2]);
    }
    kit_model(f.data(), n, k_sim_kit_phase, k_sim_kit_phase, t[0].data(), t[1].data(), t[2].data());
    a.resize(n);
    b.resize(n);
    c.resize(n);
    return solve_error_terms(x[0].data(), x[1].data(), x[2].data(), t[0].data(), t[1].data(),
                             t[2].data(), n, a.data(), b.data(), c.data());
}

// The measurement table of a mode resampled onto n > 551 points as the device it
// shows: each row is corrected with the reference terms of 551 points, the device's
// magnitude and unwrapped phase are interpolated onto n points, and each point is
// measured again through the reference terms of n points, with the receiver's gain
// stage held while the magnitude stays inside the table's window. So the longer sweep
// still reads as the same device after the start-up calibration.
bool resample_as_device(int mode, int n, double (*out)[3])
{
    const double(*rows)[3] = g_sim_measure_tables[mode];
    const int m = k_sim_measure_rows;
    const sim_layout l = k_sim_layout[mode];
    std::vector<cplx> a, b, c, an, bn, cn;
    if (!reference_terms(m, a, b, c) || !reference_terms(n, an, bn, cn))
        return false;

    std::vector<double> mag(m), phase(m), gains;
    double mlo = rows[0][1], mhi = rows[0][1];
    for (int i = 0; i < m; ++i) {
        const cplx x = raw_to_reflection(rows[i][0] + l.offset, rows[i][1] * l.scale + l.offset,
                                         rows[i][2] * l.scale + l.offset);
        const cplx g = (x - b[i]) / (a[i] - c[i] * x);
        mag[i] = std::abs(g);
        double p = std::arg(g);
        if (i > 0) {
            while (p - phase[i - 1] > k_pi)
                p -= 2.0 * k_pi;
            while (p - phase[i - 1] < -k_pi)
                p += 2.0 * k_pi;
        }
        phase[i] = p;
        mlo = std::min(mlo, rows[i][1]);
        mhi = std::max(mhi, rows[i][1]);
        if (std::find(gains.begin(), gains.end(), rows[i][2]) == gains.end())
            gains.push_back(rows[i][2]);
    }
    const double centre = std::sqrt(mlo * mhi);
    double stage = rows[0][2];
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * (m - 1) / (n - 1);
        const int i0 = std::min(static_cast<int>(t), m - 2);
        const double f = t - i0;
        const cplx g = std::polar(mag[i0] + f * (mag[i0 + 1] - mag[i0]),
                                  phase[i0] + f * (phase[i0 + 1] - phase[i0]));
        const cplx x = (an[i] * g + bn[i]) / (cn[i] * g + 1.0);
        const double level = std::abs(x);
        auto table_mag = [&](double gain) {
            return (level * std::pow(10.0, (gain * l.scale + l.offset) / 20.0) - l.offset) / l.scale;
        };
        if (!(table_mag(stage) >= mlo && table_mag(stage) <= mhi)) {
            double best = 1e300;
            for (double gain : gains) {
                const double miss = std::fabs(std::log(std::max(table_mag(gain), 1e-9) / centre));
                if (miss < best) {
                    best = miss;
                    stage = gain;
                }
            }
        }
        double p = std::fmod(-std::arg(x) * 180.0 / k_pi - l.offset, 360.0);
        if (p < 0.0)
            p += 360.0;
        out[i][0] = p;
        // Where no stage brings the level into the window the magnitude leaves it
        // rather than misstate the device.
        out[i][1] = std::max(table_mag(stage), 0.0);
        out[i][2] = stage;
    }
    return true;
}

// Resampled tables, built once per (table, count) and kept for the program's life.
const double (*cached_rows(int key, int n, const double (*rows)[3], int row_count))[3]
{
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::unique_ptr<double[][3]>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[{key, n}];
    if (!slot) {
        slot.reset(new double[n][3]);
        if (key >= 10 || !resample_as_device(key, n, slot.get()))
            sim_resample_rows(rows, row_count, n, slot.get());
    }
    return slot.get();
}
} // namespace

void sim_resample_rows(const double (*rows)[3], int row_count, int n, double (*out)[3])
{
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) * (row_count - 1) / (n - 1) : 0.0;
        int i0 = static_cast<int>(t);
        if (i0 >= row_count - 1)
            i0 = row_count - 2;
        const double f = t - i0;
        double d = rows[i0 + 1][0] - rows[i0][0];
        if (d > 180.0)
            d -= 360.0;
        else if (d < -180.0)
            d += 360.0;
        double p = rows[i0][0] + f * d;
        if (p < 0.0)
            p += 360.0;
        else if (p >= 360.0)
            p -= 360.0;
        out[i][0] = p;
        out[i][1] = rows[i0][1] + f * (rows[i0 + 1][1] - rows[i0][1]);
        out[i][2] = rows[f < 0.5 ? i0 : i0 + 1][2];
    }
}

const double (*sim_measure_rows(int mode, int n))[3]
{
    if (mode < 0 || mode > 4 || n <= 0)
        return nullptr;
    if (n <= k_sim_measure_rows)
        return g_sim_measure_tables[mode];
    return cached_rows(mode, n, g_sim_measure_tables[mode], k_sim_measure_rows);
}

const double (*sim_cal_rows(int standard, int n))[3]
{
    if (standard < 0 || standard > 2 || n <= 0)
        return nullptr;
    if (n <= k_sim_cal_rows)
        return g_sim_cal_tables[standard];
    return cached_rows(10 + standard, n, g_sim_cal_tables[standard], k_sim_cal_rows);
}
