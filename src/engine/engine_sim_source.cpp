#include "engine/engine_sim_tables.h"

#include "app/state_tables.h"

#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

const double g_sim_noise_steps[4] = {0.02, 0.04, 0.002, 0.004};

namespace {

// Resampled tables, built once per (table, count) and kept for the program's life.
const double (*cached_rows(int key, int n, const double (*rows)[3], int row_count))[3]
{
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::unique_ptr<double[][3]>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[{key, n}];
    if (!slot) {
        slot.reset(new double[n][3]);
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
