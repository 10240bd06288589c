/*
 * Converts the corrected reflection of a sweep into return loss and VSWR over distance.
 * process_dtf gathers the settings, windows the shared gamma and hands a dtf_setup to dtf_process,
 * which transforms to distance bins, scales them to dB and resamples them to the sweep's point
 * count. Window and trigonometric tables are built once on first use, while the 1103-point kernel
 * is first recorded by build_dtf_kernel and only built when dtf_kernel asks for it.
 * g_dtf_time_step ties bins to metres, so compute_freq_step has to run after a sweep change and
 * before a trace is processed.
 */
#include "engine/engine_dtf.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_fft.h"
#include "engine/engine_processing.h"
#include "engine/engine_spline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

// Decibels that make up for the level a window takes away, by kind and by index into
// k_window_counts. The Hamming window of 137 points averages 0.54 - 0.46/137 = 0.5366, and
// -20*log10 of that is 5.4063. Row 0 is no window.
const double g_dtf_window_gain[4][4] = {
    {0.0, 0.0, 0.0, 0.0},
    {5.4063, 5.3791, 5.3656, 5.3588},
    {4.9421, 4.9131, 4.8987, 4.8916},
    {7.5986, 7.5667, 7.5508, 7.5429},
};

// Zero points match no real sweep, so the first build_dtf_kernel call does not return early.
dtf_kernel_key_t g_dtf_kernel_key = {0.0, 0.0, 0.0};

namespace {
constexpr double k_pi = 3.14159265358979323846;
constexpr int k_window_counts[4] = {137, 275, 551, 1103};
constexpr double k_kaiser_beta = 4.55126;
constexpr double k_half_light_speed = 150.0;  // metres per microsecond, one way
// Limits the logarithm: 20*log10(1e-5) = -100 dB, before window gain and cable loss are added.
constexpr double k_magnitude_floor = 1e-5;

// The index is shared by the window tables, the gain columns and the chirp transform, so the order
// of k_window_counts must match them. Other counts give -1.
int size_index_of(int n)
{
    for (int i = 0; i < 4; ++i)
        if (k_window_counts[i] == n)
            return i;
    return -1;
}

// Power series of the modified Bessel function I0: term k is the previous one times (x*x/4)/(k*k),
// ending once a term no longer changes the sum. For x = 2 the terms 1, 1, 0.25, 0.0278 already
// reach 2.278 of 2.2796.
double bessel_i0(double x)
{
    double sum = 1.0, term = 1.0;
    const double q = x * x / 4.0;
    for (int k = 1; k < 200; ++k) {
        term *= q / (static_cast<double>(k) * k);
        sum += term;
        if (term < sum * 1e-17)
            break;
    }
    return sum;
}

struct window_set
{
    // Kind 0 stays empty; dtf_window_table refuses it before looking here.
    std::array<std::array<std::vector<double>, 4>, 4> w;  // [kind][size index]
};

const window_set& windows()
{
    static const window_set set = [] {
        window_set s;
        const double i0b = bessel_i0(k_kaiser_beta);
        for (int si = 0; si < 4; ++si) {
            const int n = k_window_counts[si];
            for (int kind = 1; kind <= 3; ++kind) {
                std::vector<double>& w = s.w[kind][si];
                w.resize(n);
                // Computed on the first half and mirrored: exactly symmetric.
                for (int i = 0; i <= (n - 1) / 2; ++i) {
                    const double a = 2.0 * k_pi * i / (n - 1);
                    double v = 0.0;
                    if (kind == 1)
                        v = 0.54 - 0.46 * std::cos(a);
                    else if (kind == 2) {
                        const double r = 2.0 * i / (n - 1) - 1.0;
                        // r runs from -1 at the edge to 0 in the middle. The max keeps rounding
                        // from pushing the root's argument below zero, which would give NaN.
                        v = bessel_i0(k_kaiser_beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / i0b;
                    } else {
                        v = 0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2.0 * a);
                        // At the ends 0.42 - 0.5 + 0.08 leaves a rounding residue, which is made
                        // an exact zero.
                        if (std::fabs(v) < 1e-15)
                            v = 0.0;
                    }
                    w[i] = v;
                    w[n - 1 - i] = v;
                }
            }
        }
        return s;
    }();
    return set;
}

// Sine and cosine in steps of 0.01 degree: index 9000 is 90 degrees, and 36000 entries make one
// turn.
struct trig_tables
{
    std::vector<double> s, c;
};

const trig_tables& trig()
{
    static const trig_tables t = [] {
        trig_tables r;
        r.s.resize(36000);
        r.c.resize(36000);
        for (int k = 0; k < 36000; ++k) {
            // Exact quadrant values; the rest from the nearest reduced angle.
            const double a = k * (k_pi / 18000.0);
            r.s[k] = std::sin(a);
            r.c[k] = std::cos(a);
        }
        // Computed values miss the quadrants slightly, sin(pi) being about 1.2e-16, so these four
        // entries are overwritten.
        for (int k = 0; k < 36000; k += 9000) {
            const int q = k / 9000;
            r.s[k] = (q == 1) ? 1.0 : (q == 3) ? -1.0 : 0.0;
            r.c[k] = (q == 0) ? 1.0 : (q == 2) ? -1.0 : 0.0;
        }
        return r;
    }();
    return t;
}

// The shared kernel and the settings it is due for; built on first use.
struct kernel_store
{
    dtf_quantised_kernel kernel;
    bool due = false;  // settings recorded, table not built yet
    double start = 0.0, df = 0.0, dt = 0.0;
    int n = 0, nd = 0;
};
// Carries no lock: build_dtf_kernel and dtf_kernel change it and must not run at the same time.
kernel_store g_kernel;

// Per-thread transform buffers, allocated once per thread.
struct dtf_work
{
    std::vector<double> xr, xi, gr, gi;
};
dtf_work& work()
{
    thread_local dtf_work w;
    // The full transforms are read at indices up to nd - 1 and dtf_process keeps count peaks in
    // gr, so neither number may exceed 4096.
    if (w.xr.empty()) {
        w.xr.resize(4096);
        w.xi.resize(4096);
        w.gr.resize(4096);
        w.gi.resize(4096);
    }
    return w;
}

// Nearest bin to a distance, clamped to 0..nd-1. With velocity 1 and dt 0.01 a bin spans 1.5 m, so
// 10 m gives 6.67 + 0.5 = 7.17 and bin 7.
int bin_of(double metres, double velocity, double dt, int nd)
{
    const double v = metres / (k_half_light_speed * velocity) / dt + 0.5;
    if (!(v >= 1.0))  // negative, NaN or below one bin: bin 0 (truncation toward zero)
        return 0;
    if (v >= nd)
        return nd - 1;
    return static_cast<int>(v);
}

void linear_resample(int n, double* x, double* y, int count)
{
    if (n <= 0 || count <= 0)
        return;
    // The end values are read first because the loop overwrites the same arrays. The result is a
    // straight line between the first and last bin, the fallback when the spline declines.
    const double x0 = x[0], y0 = y[0];
    const double x1 = x[n - 1], y1 = y[n - 1];
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        x[i] = x0 + (x1 - x0) * t;
        y[i] = y0 + (y1 - y0) * t;
    }
}
} // namespace

namespace {
// The step of compute_freq_step; false when it had to be raised to 0.1 MHz.
bool freq_step(double start_mhz, double stop_mhz, int points, double* step)
{
    // Works in tenths of a MHz; the added 0.01 keeps a value stored as 99.99999 from being cut to
    // 99.9. For 100 to 1202 MHz in 1103 points, (12020 - 1000) / 11020 gives a step of 1 MHz.
    const double s = std::trunc((start_mhz + 0.01) * 10.0);
    const double e = std::trunc((stop_mhz + 0.01) * 10.0);
    double df = points > 1 ? (e - s) / ((points - 1) * 10.0) : 0.0;
    // Fails for steps under 0.1 MHz, which includes a single point and a stop below the start. The
    // raised step keeps the divisions by df away from zero.
    const bool ok = 10.0 * df >= 1.0;
    *step = ok ? df : 0.1;
    return ok;
}
} // namespace

// Besides its results this stores the shared g_dtf_time_step, which dtf_time_step_for computes
// without storing. Either output pointer may be null.
bool compute_freq_step(double start_mhz, double stop_mhz, int points, double* step, int* points_out)
{
    double df = 0.0;
    const bool ok = freq_step(start_mhz, stop_mhz, points, &df);
    if (step)
        *step = df;
    if (points_out)
        *points_out = points;
    g_dtf_time_step = 1.0 / (df * dist_points_for(points));
    return ok;
}

double dtf_time_step_for(double start_mhz, double stop_mhz, int points)
{
    double df = 0.0;
    freq_step(start_mhz, stop_mhz, points, &df);
    return 1.0 / (df * dist_points_for(points));
}

const double* dtf_window_table(int kind, int n)
{
    const int si = size_index_of(n);
    if (kind < 1 || kind > 3 || si < 0)
        return nullptr;
    return windows().w[kind][si].data();
}

double dtf_window_gain(int kind, int n)
{
    const int si = size_index_of(n);
    if (kind < 0 || kind > 3 || si < 0)
        return 0.0;
    return g_dtf_window_gain[kind][si];
}

void apply_window(double* re, double* im, int n, int kind)
{
    const double* w = dtf_window_table(kind, n);
    // Kind 0 or a count without a table leaves the data as it is; dtf_window_gain answers 0 dB in
    // the same cases, so level and window stay consistent.
    if (!w)
        return;
    for (int i = 0; i < n; ++i) {
        re[i] *= w[i];
        im[i] *= w[i];
    }
}

const double* dtf_sin_table()
{
    return trig().s.data();
}

const double* dtf_cos_table()
{
    return trig().c.data();
}

void build_dtf_kernel(bool force)
{
    const int n = current_points();
    const double start = g_signal_setting.start_freq;
    const double stop = g_signal_setting.stop_freq;
    if (!force && g_dtf_kernel_key.start == start && g_dtf_kernel_key.stop == stop
        && g_dtf_kernel_key.points == n)
        return;
    double df = 0.1;
    int out = n;
    // Has to come before g_dtf_time_step is read into g_kernel.dt below.
    compute_freq_step(start, stop, n, &df, &out);
    g_kernel.kernel.release();
    // Other counts never use the kernel, so for them the old one is only released.
    g_kernel.due = n == 1103;
    g_kernel.start = start;
    g_kernel.df = df;
    g_kernel.dt = g_dtf_time_step;
    g_kernel.n = n;
    g_kernel.nd = dist_points_for(n);
    g_dtf_kernel_key = {start, stop, static_cast<double>(n)};
}

// The view borrows the shared kernel and holds until build_dtf_kernel next releases it. Null data
// sends dtf_transform_bins to its other transforms.
dtf_kernel_view dtf_kernel()
{
    if (g_kernel.due) {
        g_kernel.due = false;
        g_kernel.kernel.build(g_kernel.start, g_kernel.df, g_kernel.dt, g_kernel.n, g_kernel.nd);
    }
    if (g_kernel.kernel.empty())
        return {nullptr, 0, 0};
    return {&g_kernel.kernel, g_kernel.kernel.points(), g_kernel.kernel.bins()};
}

size_t dtf_kernel_bytes()
{
    return g_kernel.kernel.bytes();
}

void apply_dtf_window(int kind)
{
    const int n = current_points();
    // Starting from the unwindowed copy lets the same sweep be processed repeatedly without the
    // window piling up.
    std::copy(g_gamma_copy[0], g_gamma_copy[0] + n, g_gamma_re);
    std::copy(g_gamma_copy[1], g_gamma_copy[1] + n, g_gamma_im);
    apply_window(g_gamma_re, g_gamma_im, n, kind);
}

void dtf_bin_range(const dtf_setup& s, int nd, int* first, int* last)
{
    int l = bin_of(s.start_m, s.velocity, s.time_step, nd);
    int e = bin_of(s.stop_m, s.velocity, s.time_step, nd);
    // Distances entered in reverse order select the same range.
    if (l > e)
        std::swap(l, e);
    *first = l;
    *last = e;
}

int dtf_transform_bins(const double* gamma_re, const double* gamma_im, const dtf_setup& s,
                       double* x_axis, double* rl)
{
    const int n = s.count;
    const int nd = dist_points_for(n);
    int l = 0, e = 0;
    dtf_bin_range(s, nd, &l, &e);
    const int bins = e - l + 1;
    const double gain = dtf_window_gain(s.window_kind, n);
    const double metres_per_bin = k_half_light_speed * s.velocity * s.time_step;
    const double inv_n = 1.0 / n;

    // A kernel made for another size is ignored rather than read out of step.
    const bool direct = n == 1103 && s.kernel.data && s.kernel.n == n && s.kernel.nd == nd;
    dtf_work& w = work();
    if (direct) {
        // Writes just bins l..e, starting at index 0, whereas the transforms below deliver the
        // full length nd.
        s.kernel.data->transform(gamma_re, gamma_im, l, e, w.xr.data(), w.xi.data());
    } else {
        const int si = size_index_of(n);
        if (si >= 0)
            dtf_chirp_transform(gamma_re, gamma_im, si, w.xr.data(), w.xi.data());
        else
            dft_zero_padded(gamma_re, gamma_im, std::min(n, nd), nd, w.xr.data(), w.xi.data());
    }
    for (int k = 0; k < bins; ++k) {
        const int j = l + k;
        double hr, hi;
        if (direct) {
            hr = w.xr[k];
            hi = w.xi[k];
        } else {
            // In the full transforms distance bin j lies at nd - j; the modulo keeps bin 0 at
            // index 0.
            const int idx = (nd - j) % nd;
            hr = w.xr[idx];
            hi = w.xi[idx];
        }
        hr *= inv_n;
        hi *= inv_n;
        const double m = std::sqrt(hr * hr + hi * hi);
        const double a = m >= k_magnitude_floor ? m : k_magnitude_floor;  // NaN too
        const double x = metres_per_bin * j;
        x_axis[k] = x;
        // Loss counts twice, out and back: 0.1 dB/m at 20 m adds 4 dB. x must still be in metres
        // here, so feet are applied after the loop.
        rl[k] = 20.0 * std::log10(a) + gain + 2.0 * s.loss_db_per_m * x;
    }
    if (s.feet)
        for (int k = 0; k < bins; ++k)
            x_axis[k] *= g_feet_per_metre;
    return bins;
}

void dtf_process(const double* gamma_re, const double* gamma_im, const dtf_setup& s, double* x_axis,
                 double* rl, double* vswr)
{
    const int count = s.count;
    if (count <= 0 || count > k_raw_points)
        return;
    // The bins are written to x_axis and rl before resampling, so both must hold the larger of
    // bins and count.
    const int bins = dtf_transform_bins(gamma_re, gamma_im, s, x_axis, rl);
    if (bins > count) {
        // More bins than points: the spline between points can miss a fault's peak, so
        // each point shows at least the highest bin it stands for (the nearest).
        std::vector<double>& peak = work().gr;
        std::fill(peak.begin(), peak.begin() + count, -std::numeric_limits<double>::infinity());
        for (int k = 0; k < bins; ++k) {
            // k*(count - 1)/(bins - 1) rounded to nearest in integers. With 5 bins on 3 points,
            // bins 0 to 4 go to points 0, 1, 1, 2, 2. bins exceeds count here, so the divisor is
            // at least 2.
            const long long i = (2LL * k * (count - 1) + (bins - 1)) / (2LL * (bins - 1));
            peak[i] = std::max(peak[i], rl[k]);
        }
        if (!spline_resample_to(bins, x_axis, rl, count))
            linear_resample(bins, x_axis, rl, count);
        for (int i = 0; i < count; ++i)
            rl[i] = std::max(rl[i], peak[i]);
    } else if (!spline_resample_to(bins, x_axis, rl, count)) {
        linear_resample(bins, x_axis, rl, count);
    }
    hold_return_loss_vswr(rl, count, vswr);
}

void process_dtf(int count)
{
    if (count <= 0 || count > k_raw_points)
        return;
    // Windows current_points() samples while the transform takes count, so the two must agree.
    apply_dtf_window(g_devtest_setting.window_index);
    dtf_setup s;
    s.count = count;
    s.window_kind = g_devtest_setting.window_index;
    s.feet = g_system_setting.unit_index == 1;
    // Distances are converted to metres for the computation; the axis goes back to feet at the end
    // of dtf_transform_bins.
    const double to_m = s.feet ? g_metre_per_foot : 1.0;
    s.start_m = g_devtest_setting.start_distance * to_m;
    s.stop_m = g_devtest_setting.end_distance * to_m;
    s.velocity = g_work_velocity;
    s.loss_db_per_m = g_no_loss_comp ? 0.0 : g_cable_setting.cable_rl;
    if (count == 1103) {
        // A rebuild also renews the time step, which must be read after it.
        build_dtf_kernel(false);
        s.kernel = dtf_kernel();
    }
    s.time_step = g_dtf_time_step;
    dtf_process(g_gamma_re, g_gamma_im, s, g_x_axis, g_trace_pages[0][0], g_trace_pages[8][0]);
    // Each page gets the other's curve as its second trace: page 0 holds return loss then VSWR,
    // page 8 the reverse.
    std::copy(g_trace_pages[0][0], g_trace_pages[0][0] + count, g_trace_pages[8][1]);
    std::copy(g_trace_pages[8][0], g_trace_pages[8][0] + count, g_trace_pages[0][1]);
}
