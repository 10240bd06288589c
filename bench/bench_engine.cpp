// One sweep's processing (correction, per-mode processing, distance transform over
// the whole distance range) for each point count; the chirp transform against the
// same chirp-z built on FFTW; the 1103-point direct kernel sum against a plain loop
// over the kernel laid out as two [4096][1536] arrays; and the kernel build.
#include "app/state_globals.h"
#include "app/state_settings.h"
#include "app/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dtf.h"
#include "engine/engine_fft.h"
#include "engine/engine_processing.h"
#include "engine/engine_sim_tables.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {
constexpr double k_pi = 3.14159265358979323846;

int index_of(int n)
{
    for (int i = 0; i < 4; ++i)
        if (g_points_table[i] == n)
            return i;
    return 2;
}

// A calibrated sweep of n points over 100 MHz .. 100 + (n - 1) MHz, a stop distance
// beyond the last bin (the whole range), Hamming window.
void prepare_sweep(int n)
{
    load_default_system_para();
    g_signal_setting.points_index = index_of(n);
    g_signal_setting.start_freq = 100.0;
    g_signal_setting.stop_freq = 100.0 + (n - 1);
    g_devtest_setting.start_distance = 0.0;
    g_devtest_setting.end_distance = 1500.0;
    g_devtest_setting.window_index = 1;
    g_measure_mode = 0;
    g_work_velocity = 1.0;
    for (int s = 0; s < 3; ++s) {
        const double(*rows)[3] = sim_cal_rows(s, n);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < n; ++i)
                g_cal_raw[s][c][i] = rows[i][c];
    }
    const double(*rows)[3] = sim_measure_rows(0, n);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < n; ++i)
            g_cal_raw[3][c][i] = rows[i][c];
    calculate_abc(1);
    build_dtf_kernel(true);
    double step;
    int out;
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, n, &step, &out);
}

void BM_sweep_processing(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    prepare_sweep(n);
    for (auto _ : state) {
        apply_calibration();
        process_measurement(1);
        benchmark::DoNotOptimize(g_trace_pages[2][0][n - 1]);
    }
    state.counters["bins"] = dist_points_for(n);
}
BENCHMARK(BM_sweep_processing)->Arg(137)->Arg(275)->Arg(551)->Arg(1103)->Unit(benchmark::kMicrosecond);

void test_input(int n, std::vector<double>& re, std::vector<double>& im)
{
    re.resize(n);
    im.resize(n);
    for (int k = 0; k < n; ++k) {
        re[k] = std::sin(0.37 * k) * 0.3;
        im[k] = std::cos(0.11 * k) * 0.2;
    }
}

void BM_chirp_transform(benchmark::State& state)
{
    const int s = static_cast<int>(state.range(0));
    const chirp_size z = k_chirp_sizes[s];
    std::vector<double> re, im, xr(z.nd), xi(z.nd);
    test_input(z.n, re, im);
    for (auto _ : state) {
        dtf_chirp_transform(re.data(), im.data(), s, xr.data(), xi.data());
        benchmark::DoNotOptimize(xr.data());
    }
    state.SetLabel(std::to_string(z.n) + " -> " + std::to_string(z.nd));
}
BENCHMARK(BM_chirp_transform)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same chirp-z transform with FFTW's planned FFTs for the convolution.
void BM_chirp_transform_fftw_reference(benchmark::State& state)
{
    const int s = static_cast<int>(state.range(0));
    const chirp_size z = k_chirp_sizes[s];
    const chirp_tables t = chirp_tables_of(s);
    std::vector<double> re, im, xr(z.nd), xi(z.nd);
    test_input(z.n, re, im);
    fftw_complex* buf = fftw_alloc_complex(z.m);
    fftw_plan fwd = fftw_plan_dft_1d(z.m, buf, buf, FFTW_FORWARD, FFTW_MEASURE);
    fftw_plan inv = fftw_plan_dft_1d(z.m, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
    // Filter spectrum with the inverse transform's 1/M folded in, as the engine does.
    std::vector<double> h(2 * z.m);
    for (int k = 0; k < 2 * z.m; ++k)
        h[k] = t.filter[k] / z.m;
    const double* q = t.post + 2 * (z.n - 1);
    for (auto _ : state) {
        for (int k = 0; k < z.n; ++k) {
            buf[k][0] = re[k] * t.pre[2 * k] - im[k] * t.pre[2 * k + 1];
            buf[k][1] = re[k] * t.pre[2 * k + 1] + im[k] * t.pre[2 * k];
        }
        for (int k = z.n; k < z.m; ++k)
            buf[k][0] = buf[k][1] = 0.0;
        fftw_execute(fwd);
        for (int k = 0; k < z.m; ++k) {
            const double a = buf[k][0], b = buf[k][1];
            buf[k][0] = a * h[2 * k] - b * h[2 * k + 1];
            buf[k][1] = a * h[2 * k + 1] + b * h[2 * k];
        }
        fftw_execute(inv);
        for (int m = 0; m < z.nd; ++m) {
            const double a = buf[m + z.n - 1][0], b = buf[m + z.n - 1][1];
            xr[m] = a * q[2 * m] - b * q[2 * m + 1];
            xi[m] = a * q[2 * m + 1] + b * q[2 * m];
        }
        benchmark::DoNotOptimize(xr.data());
    }
    fftw_destroy_plan(fwd);
    fftw_destroy_plan(inv);
    fftw_free(buf);
    state.SetLabel(std::to_string(z.n) + " -> " + std::to_string(z.nd));
}
BENCHMARK(BM_chirp_transform_fftw_reference)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same values as one zero-padded FFT of length Nd (for comparison).
void BM_zero_padded_fft(benchmark::State& state)
{
    const int s = static_cast<int>(state.range(0));
    const chirp_size z = k_chirp_sizes[s];
    std::vector<double> re, im, xr(z.nd), xi(z.nd);
    test_input(z.n, re, im);
    for (auto _ : state) {
        dft_zero_padded(re.data(), im.data(), z.n, z.nd, xr.data(), xi.data());
        benchmark::DoNotOptimize(xr.data());
    }
}
BENCHMARK(BM_zero_padded_fft)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// All 4096 bins of the 1103-point direct path: sums, magnitude and return loss.
struct direct_fixture
{
    std::vector<double> re, im;
    double dt = 0.0;
    direct_fixture()
    {
        prepare_sweep(1103);
        dt = g_dtf_time_step;
        test_input(1103, re, im);
    }
};

void BM_direct_sum_1103(benchmark::State& state)
{
    direct_fixture f;
    dtf_setup s;
    s.count = 1103;
    s.window_kind = 0;
    s.start_m = 0.0;
    s.stop_m = 1e6;
    s.time_step = f.dt;
    s.kernel = dtf_kernel();
    std::vector<double> x(4096), rl(4096);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dtf_transform_bins(f.re.data(), f.im.data(), s, x.data(), rl.data()));
        benchmark::DoNotOptimize(rl.data());
    }
}
BENCHMARK(BM_direct_sum_1103)->Unit(benchmark::kMicrosecond);

// The plain loop: the kernel as two double arrays [4096][1536], one bin after the other.
void BM_direct_sum_1103_plain_reference(benchmark::State& state)
{
    direct_fixture f;
    double df;
    int out;
    compute_freq_step(g_signal_setting.start_freq, g_signal_setting.stop_freq, 1103, &df, &out);
    std::unique_ptr<double[]> kc(new double[4096 * 1536]), ks(new double[4096 * 1536]);
    for (int j = 0; j < 4096; ++j)
        for (int q = 0; q < 1103; ++q) {
            const int k = dtf_kernel_phase_index(f.dt * j, g_signal_setting.start_freq + df * q);
            kc[j * 1536 + q] = dtf_cos_table()[k];
            ks[j * 1536 + q] = dtf_sin_table()[k];
        }
    std::vector<double> x(4096), rl(4096);
    for (auto _ : state) {
        for (int j = 0; j < 4096; ++j) {
            double hr = 0.0, hi = 0.0;
            for (int q = 0; q < 1103; ++q) {
                hr += f.re[q] * kc[j * 1536 + q] - f.im[q] * ks[j * 1536 + q];
                hi += f.re[q] * ks[j * 1536 + q] + f.im[q] * kc[j * 1536 + q];
            }
            hr /= 1103;
            hi /= 1103;
            const double a = std::max(std::sqrt(hr * hr + hi * hi), 1e-5);
            x[j] = 150.0 * f.dt * j;
            rl[j] = 20.0 * std::log10(a);
        }
        benchmark::DoNotOptimize(rl.data());
    }
}
BENCHMARK(BM_direct_sum_1103_plain_reference)->Unit(benchmark::kMicrosecond);

// The first 1103-point sweep after a change of frequencies builds the residue table.
void BM_kernel_build_1103(benchmark::State& state)
{
    prepare_sweep(1103);
    for (auto _ : state) {
        build_dtf_kernel(true);
        benchmark::DoNotOptimize(dtf_kernel().data);
    }
    state.counters["bytes"] = static_cast<double>(dtf_kernel_bytes());
}
BENCHMARK(BM_kernel_build_1103)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
