// One sweep's processing (correction, per-mode processing, distance transform over
// the whole distance range) for each point count; the chirp transform against the
// same chirp-z built on FFTW; the 1103-point direct kernel sum against a plain loop
// over the kernel laid out as two [4096][1536] arrays; and the kernel build.
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_calibration.h"
#include "engine/engine_dtf.h"
#include "engine/engine_fft.h"
#include "engine/engine_processing.h"
#include "engine/engine_sim_tables.h"
#include "bench_sweep.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {
constexpr double k_pi = 3.14159265358979323846;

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

// The same chirp-z transform on FFTW: interleaved complex buffers and the convolution
// length FFTW runs fastest among the 2-3-5-7-smooth lengths from N + Nd - 1 (the least
// that does not wrap) up to the engine's 2 Nd, each planned with FFTW_MEASURE and timed.
struct fftw_chirp
{
    int n = 0, nd = 0, len = 0;
    std::vector<std::complex<double>> pre, post, filter;  // filter with 1/len folded in
    fftw_complex* buf = nullptr;
    fftw_plan fwd = nullptr, inv = nullptr;

    explicit fftw_chirp(int s)
    {
        const chirp_size z = k_chirp_sizes[s];
        const chirp_tables t = chirp_tables_of(s);
        n = z.n;
        nd = z.nd;
        len = fastest_length(n + nd - 1, z.m);
        pre.resize(n);
        for (int k = 0; k < n; ++k)
            pre[k] = {t.pre[2 * k], t.pre[2 * k + 1]};
        post.resize(nd);
        for (int m = 0; m < nd; ++m)
            post[m] = {t.post[2 * (m + n - 1)], t.post[2 * (m + n - 1) + 1]};
        buf = fftw_alloc_complex(len);
        fwd = fftw_plan_dft_1d(len, buf, buf, FFTW_FORWARD, FFTW_MEASURE);
        inv = fftw_plan_dft_1d(len, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
        // Conjugate chirp for lags -(N-1)..Nd-1, shifted by N-1, and its spectrum.
        for (int k = 0; k < len; ++k) {
            const double lag = k - (n - 1);
            const double a = k < n + nd - 1 ? k_pi * lag * lag / nd : 0.0;
            buf[k][0] = k < n + nd - 1 ? std::cos(a) : 0.0;
            buf[k][1] = k < n + nd - 1 ? std::sin(a) : 0.0;
        }
        fftw_execute(fwd);
        filter.resize(len);
        for (int k = 0; k < len; ++k)
            filter[k] = std::complex<double>(buf[k][0], buf[k][1]) / double(len);
    }
    ~fftw_chirp()
    {
        fftw_destroy_plan(fwd);
        fftw_destroy_plan(inv);
        fftw_free(buf);
    }
    void run(const double* re, const double* im, double* xr, double* xi)
    {
        auto* b = reinterpret_cast<std::complex<double>*>(buf);
        for (int k = 0; k < n; ++k)
            b[k] = std::complex<double>(re[k], im[k]) * pre[k];
        std::fill(b + n, b + len, std::complex<double>());
        fftw_execute(fwd);
        for (int k = 0; k < len; ++k)
            b[k] *= filter[k];
        fftw_execute(inv);
        for (int m = 0; m < nd; ++m) {
            const std::complex<double> v = b[m + n - 1] * post[m];
            xr[m] = v.real();
            xi[m] = v.imag();
        }
    }

    static bool smooth(int v)
    {
        for (int p : {2, 3, 5, 7})
            while (v % p == 0)
                v /= p;
        return v == 1;
    }
    static int fastest_length(int least, int most)
    {
        int best = most;
        double best_time = 1e300;
        for (int len = least; len <= most; ++len) {
            if (!smooth(len))
                continue;
            fftw_complex* b = fftw_alloc_complex(len);
            fftw_plan p = fftw_plan_dft_1d(len, b, b, FFTW_FORWARD, FFTW_MEASURE);
            for (int k = 0; k < len; ++k)
                b[k][0] = b[k][1] = 0.0;
            const auto t0 = std::chrono::steady_clock::now();
            for (int r = 0; r < 200; ++r)
                fftw_execute(p);
            const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (t < best_time) {
                best_time = t;
                best = len;
            }
            fftw_destroy_plan(p);
            fftw_free(b);
        }
        return best;
    }
};

void BM_chirp_transform_fftw_reference(benchmark::State& state)
{
    const int s = static_cast<int>(state.range(0));
    fftw_chirp c(s);
    std::vector<double> re, im, xr(c.nd), xi(c.nd), er(c.nd), ei(c.nd);
    test_input(c.n, re, im);
    // Same values as the engine's transform.
    c.run(re.data(), im.data(), xr.data(), xi.data());
    dtf_chirp_transform(re.data(), im.data(), s, er.data(), ei.data());
    double diff = 0.0;
    for (int m = 0; m < c.nd; ++m)
        diff = std::max(diff, std::hypot(xr[m] - er[m], xi[m] - ei[m]));
    for (auto _ : state) {
        c.run(re.data(), im.data(), xr.data(), xi.data());
        benchmark::DoNotOptimize(xr.data());
    }
    state.counters["length"] = c.len;
    state.counters["max_diff"] = diff;
    state.SetLabel(std::to_string(c.n) + " -> " + std::to_string(c.nd));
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

// An exact transform of the quantised kernel on FFTW, written from the kernel's
// algebra rather than the engine's tables: with dt*df*4096 = 1 the quantised phase of
// bin i is the exact phase i*q/4096 plus the row offset a_i = dt*i*start, less a
// correction that depends on q only through r = i*q mod 128:
//   K(i, q) = e^(j2pi a_i) e^(j2pi iq/4096) e^(-j eps (t + d)), t = (p + 101 r) mod 128,
// with 128 frac(36000 a_i) = p + d and eps = 2pi / (128 * 36000). Expanding the
// correction over r in 128 Fourier terms gives each bin from the zero-padded 4096-point
// FFT G of Gamma: h_i = e^(...) sum_m T[p][m] G[i (1 + 32 m) mod 4096]. Exact in exact
// arithmetic; where a phase lies on a 0.01-degree step the double evaluation may round
// the other way (the engine keeps those as corrections, this reference does not).
struct fftw_exact_1103
{
    static constexpr int nd = 4096, period = 128;
    double start = 0.0, dt = 0.0;
    std::vector<std::complex<double>> table;  // [p][m]
    fftw_complex* buf = nullptr;
    fftw_plan plan = nullptr;

    fftw_exact_1103(double start_mhz, double dt_us) : start(start_mhz), dt(dt_us)
    {
        buf = fftw_alloc_complex(nd);
        plan = fftw_plan_dft_1d(nd, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
        const double eps = 2.0 * k_pi / (period * 36000.0);
        int inv = 1;
        while ((101 * inv) % period != 1)
            ++inv;
        std::vector<std::complex<double>> e(period);  // DFT of e^(-j eps u), u = 0..127
        for (int k = 0; k < period; ++k)
            for (int u = 0; u < period; ++u)
                e[k] += std::polar(1.0, -eps * u - 2.0 * k_pi * k * u / period);
        table.resize(period * period);
        for (int p = 0; p < period; ++p)
            for (int m = 0; m < period; ++m) {
                const int k = (m * inv) % period;
                table[p * period + m] = e[k] * std::polar(1.0, 2.0 * k_pi * ((k * p) % period) / period) / double(period);
            }
    }
    ~fftw_exact_1103()
    {
        fftw_destroy_plan(plan);
        fftw_free(buf);
    }
    // Return loss of all 4096 bins, as the engine computes it (no window gain).
    void run(const double* re, const double* im, double* rl)
    {
        auto* g = reinterpret_cast<std::complex<double>*>(buf);
        for (int q = 0; q < 1103; ++q)
            g[q] = {re[q], im[q]};
        std::fill(g + 1103, g + nd, std::complex<double>());
        fftw_execute(plan);
        for (int i = 0; i < nd; ++i) {
            const double a = 36000.0 * (dt * i * start);
            const int p = static_cast<int>((a - std::floor(a)) * period);
            const std::complex<double>* t = &table[std::min(p, period - 1) * period];
            std::complex<double> h;
            for (int m = 0; m < period; ++m)
                h += t[m] * g[(i + 32 * m * i) & (nd - 1)];
            const double mag = std::abs(h) / 1103.0;
            rl[i] = 20.0 * std::log10(mag >= 1e-5 ? mag : 1e-5);
        }
    }
};

void BM_direct_sum_1103_fftw_exact_reference(benchmark::State& state)
{
    direct_fixture f;
    fftw_exact_1103 x(g_signal_setting.start_freq, f.dt);
    std::vector<double> rl(4096), ax(4096), eng(4096);
    // Agreement with the engine, bins above the -70 dB floor.
    dtf_setup s;
    s.count = 1103;
    s.stop_m = 1e6;
    s.time_step = f.dt;
    s.kernel = dtf_kernel();
    dtf_transform_bins(f.re.data(), f.im.data(), s, ax.data(), eng.data());
    x.run(f.re.data(), f.im.data(), rl.data());
    double diff = 0.0;
    for (int j = 0; j < 4096; ++j)
        if (eng[j] > -70.0)
            diff = std::max(diff, std::fabs(eng[j] - rl[j]));
    for (auto _ : state) {
        x.run(f.re.data(), f.im.data(), rl.data());
        benchmark::DoNotOptimize(rl.data());
    }
    state.counters["max_db_diff"] = diff;
}
BENCHMARK(BM_direct_sum_1103_fftw_exact_reference)->Unit(benchmark::kMicrosecond);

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
