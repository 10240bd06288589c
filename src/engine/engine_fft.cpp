#include "engine/engine_fft.h"

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

// The butterflies are written over small fixed-width vectors so that the compiler
// emits SIMD code; on x86-64 ELF targets an AVX2 clone is chosen at load time (not
// under a sanitizer: the resolver runs before the sanitizer's run-time is ready).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__) \
    && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define RVX_FFT_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RVX_FFT_CLONES
#endif

namespace {

constexpr double k_pi = 3.14159265358979323846;
constexpr int k_max_log2 = 24;

bool is_pow2(int n) { return n >= 1 && (n & (n - 1)) == 0; }

int log2_of(int n)
{
    int b = 0;
    while ((1 << b) < n)
        ++b;
    return b;
}

// Twiddles of every stage of one FFT length, stage of half-width h at offset h:
// tw[h + j] = e^(-i*pi*j/h), j = 0..h-1. Computed directly (no recurrence drift).
struct fft_plan
{
    std::vector<double> wr, wi;
    std::vector<double> w3r, w3i;  // radix-4: w3[q + j] = e^(-i*3*pi*j/(2q))
    std::vector<unsigned> rev;     // bit-reversed index of each position
};

const fft_plan& plan_for(int log2n)
{
    static std::array<fft_plan, k_max_log2 + 1> plans;
    static std::array<std::once_flag, k_max_log2 + 1> once;
    std::call_once(once[log2n], [log2n] {
        const int n = 1 << log2n;
        fft_plan& p = plans[log2n];
        p.wr.assign(std::max(n, 2), 0.0);
        p.wi.assign(std::max(n, 2), 0.0);
        for (int h = 1; h < n; h <<= 1)
            for (int j = 0; j < h; ++j) {
                const double a = -k_pi * j / h;
                p.wr[h + j] = std::cos(a);
                p.wi[h + j] = std::sin(a);
            }
        p.w3r.assign(std::max(n, 2), 0.0);
        p.w3i.assign(std::max(n, 2), 0.0);
        for (int q = 1; q < n; q <<= 1)
            for (int j = 0; j < q; ++j) {
                const double a = -3.0 * k_pi * j / (2.0 * q);
                p.w3r[q + j] = std::cos(a);
                p.w3i[q + j] = std::sin(a);
            }
        p.rev.assign(n, 0u);
        for (int j = 1; j < n; ++j)
            p.rev[j] = (p.rev[j >> 1] >> 1) | ((j & 1u) ? (1u << (log2n - 1)) : 0u);
    });
    return plans[log2n];
}

#if defined(__GNUC__)
typedef double v4 __attribute__((vector_size(32)));
// Unaligned loads and stores of four doubles (macros: no vector crosses a call).
#define RVX_LD(v, p) std::memcpy(&(v), (p), sizeof(v4))
#define RVX_ST(p, v)                 \
    do {                             \
        const v4 rvx_tmp_ = (v);     \
        std::memcpy((p), &rvx_tmp_, sizeof(v4)); \
    } while (0)
#endif

// One decimation-in-frequency stage of half-width h >= 4 over all blocks:
// a' = a + b, b' = (a - b) * w.
RVX_FFT_CLONES
void dif_stage(double* re, double* im, int n, int h, const double* wr, const double* wi)
{
    for (int b = 0; b < n; b += 2 * h) {
        double* ar = re + b;
        double* ai = im + b;
        double* br = ar + h;
        double* bi = ai + h;
#if defined(__GNUC__)
        for (int j = 0; j < h; j += 4) {
            v4 xr, xi, yr, yi, cr, ci;
            RVX_LD(xr, ar + j);
            RVX_LD(xi, ai + j);
            RVX_LD(yr, br + j);
            RVX_LD(yi, bi + j);
            RVX_LD(cr, wr + j);
            RVX_LD(ci, wi + j);
            RVX_ST(ar + j, xr + yr);
            RVX_ST(ai + j, xi + yi);
            const v4 dr = xr - yr, di = xi - yi;
            RVX_ST(br + j, dr * cr - di * ci);
            RVX_ST(bi + j, dr * ci + di * cr);
        }
#else
        for (int j = 0; j < h; ++j) {
            const double xr = ar[j], xi = ai[j], yr = br[j], yi = bi[j];
            ar[j] = xr + yr;
            ai[j] = xi + yi;
            const double dr = xr - yr, di = xi - yi;
            br[j] = dr * wr[j] - di * wi[j];
            bi[j] = dr * wi[j] + di * wr[j];
        }
#endif
    }
}

// One decimation-in-time stage of half-width h >= 4: t = b * w (w conjugated when
// sign < 0), a' = a + t, b' = a - t.
RVX_FFT_CLONES
void dit_stage(double* re, double* im, int n, int h, const double* wr, const double* wi, double sign)
{
    for (int b = 0; b < n; b += 2 * h) {
        double* ar = re + b;
        double* ai = im + b;
        double* br = ar + h;
        double* bi = ai + h;
#if defined(__GNUC__)
        const v4 s = {sign, sign, sign, sign};
        for (int j = 0; j < h; j += 4) {
            v4 xr, xi, yr, yi, cr, ci;
            RVX_LD(xr, ar + j);
            RVX_LD(xi, ai + j);
            RVX_LD(yr, br + j);
            RVX_LD(yi, bi + j);
            RVX_LD(cr, wr + j);
            RVX_LD(ci, wi + j);
            ci *= s;
            const v4 tr = yr * cr - yi * ci, ti = yr * ci + yi * cr;
            RVX_ST(ar + j, xr + tr);
            RVX_ST(ai + j, xi + ti);
            RVX_ST(br + j, xr - tr);
            RVX_ST(bi + j, xi - ti);
        }
#else
        for (int j = 0; j < h; ++j) {
            const double cr = wr[j], ci = wi[j] * sign;
            const double tr = br[j] * cr - bi[j] * ci, ti = br[j] * ci + bi[j] * cr;
            const double xr = ar[j], xi = ai[j];
            ar[j] = xr + tr;
            ai[j] = xi + ti;
            br[j] = xr - tr;
            bi[j] = xi - ti;
        }
#endif
    }
}

// Two decimation-in-frequency stages at once (half-widths 2q and q, q >= 4), the
// same in-place layout as two radix-2 stages with three twiddle products per four
// points: W = e^(-i*pi/(2q)).
RVX_FFT_CLONES
void dif_radix4(double* re, double* im, int n, int q, const double* w1r, const double* w1i,
                const double* w2r, const double* w2i, const double* w3r, const double* w3i)
{
    for (int b = 0; b < n; b += 4 * q) {
        double* r0 = re + b;
        double* i0 = im + b;
        double* r1 = r0 + q;
        double* i1 = i0 + q;
        double* r2 = r1 + q;
        double* i2 = i1 + q;
        double* r3 = r2 + q;
        double* i3 = i2 + q;
#if defined(__GNUC__)
        for (int j = 0; j < q; j += 4) {
            v4 ar, ai, br, bi, cr, ci, dr, di;
            RVX_LD(ar, r0 + j);
            RVX_LD(ai, i0 + j);
            RVX_LD(br, r1 + j);
            RVX_LD(bi, i1 + j);
            RVX_LD(cr, r2 + j);
            RVX_LD(ci, i2 + j);
            RVX_LD(dr, r3 + j);
            RVX_LD(di, i3 + j);
            const v4 s0r = ar + cr, s0i = ai + ci, d0r = ar - cr, d0i = ai - ci;
            const v4 s1r = br + dr, s1i = bi + di, d1r = br - dr, d1i = bi - di;
            RVX_ST(r0 + j, s0r + s1r);
            RVX_ST(i0 + j, s0i + s1i);
            v4 wr, wi;
            const v4 er = s0r - s1r, ei = s0i - s1i;
            RVX_LD(wr, w2r + j);
            RVX_LD(wi, w2i + j);
            RVX_ST(r1 + j, er * wr - ei * wi);
            RVX_ST(i1 + j, er * wi + ei * wr);
            // (d0 - i*d1) and (d0 + i*d1)
            const v4 fr = d0r + d1i, fi = d0i - d1r, gr = d0r - d1i, gi = d0i + d1r;
            RVX_LD(wr, w1r + j);
            RVX_LD(wi, w1i + j);
            RVX_ST(r2 + j, fr * wr - fi * wi);
            RVX_ST(i2 + j, fr * wi + fi * wr);
            RVX_LD(wr, w3r + j);
            RVX_LD(wi, w3i + j);
            RVX_ST(r3 + j, gr * wr - gi * wi);
            RVX_ST(i3 + j, gr * wi + gi * wr);
        }
#else
        for (int j = 0; j < q; ++j) {
            const double s0r = r0[j] + r2[j], s0i = i0[j] + i2[j], d0r = r0[j] - r2[j], d0i = i0[j] - i2[j];
            const double s1r = r1[j] + r3[j], s1i = i1[j] + i3[j], d1r = r1[j] - r3[j], d1i = i1[j] - i3[j];
            r0[j] = s0r + s1r;
            i0[j] = s0i + s1i;
            const double er = s0r - s1r, ei = s0i - s1i;
            r1[j] = er * w2r[j] - ei * w2i[j];
            i1[j] = er * w2i[j] + ei * w2r[j];
            const double fr = d0r + d1i, fi = d0i - d1r, gr = d0r - d1i, gi = d0i + d1r;
            r2[j] = fr * w1r[j] - fi * w1i[j];
            i2[j] = fr * w1i[j] + fi * w1r[j];
            r3[j] = gr * w3r[j] - gi * w3i[j];
            i3[j] = gr * w3i[j] + gi * w3r[j];
        }
#endif
    }
}

// Two decimation-in-time stages at once (half-widths q then 2q, q >= 4); sign < 0
// conjugates the twiddles (inverse transform).
RVX_FFT_CLONES
void dit_radix4(double* re, double* im, int n, int q, const double* w1r, const double* w1i,
                const double* w2r, const double* w2i, const double* w3r, const double* w3i, double sign)
{
    for (int b = 0; b < n; b += 4 * q) {
        double* r0 = re + b;
        double* i0 = im + b;
        double* r1 = r0 + q;
        double* i1 = i0 + q;
        double* r2 = r1 + q;
        double* i2 = i1 + q;
        double* r3 = r2 + q;
        double* i3 = i2 + q;
#if defined(__GNUC__)
        const v4 s = {sign, sign, sign, sign};
        for (int j = 0; j < q; j += 4) {
            v4 ar, ai, xr, xi, wr, wi;
            RVX_LD(ar, r0 + j);
            RVX_LD(ai, i0 + j);
            RVX_LD(xr, r1 + j);
            RVX_LD(xi, i1 + j);
            RVX_LD(wr, w2r + j);
            RVX_LD(wi, w2i + j);
            wi *= s;
            const v4 br = xr * wr - xi * wi, bi = xr * wi + xi * wr;
            RVX_LD(xr, r2 + j);
            RVX_LD(xi, i2 + j);
            RVX_LD(wr, w1r + j);
            RVX_LD(wi, w1i + j);
            wi *= s;
            const v4 cr = xr * wr - xi * wi, ci = xr * wi + xi * wr;
            RVX_LD(xr, r3 + j);
            RVX_LD(xi, i3 + j);
            RVX_LD(wr, w3r + j);
            RVX_LD(wi, w3i + j);
            wi *= s;
            const v4 dr = xr * wr - xi * wi, di = xr * wi + xi * wr;
            const v4 s0r = ar + br, s0i = ai + bi, d0r = ar - br, d0i = ai - bi;
            const v4 s1r = cr + dr, s1i = ci + di, d1r = cr - dr, d1i = ci - di;
            // (c - d) * W^q with W^q = -i*sign
            const v4 er = s * d1i, ei = -(s * d1r);
            RVX_ST(r0 + j, s0r + s1r);
            RVX_ST(i0 + j, s0i + s1i);
            RVX_ST(r2 + j, s0r - s1r);
            RVX_ST(i2 + j, s0i - s1i);
            RVX_ST(r1 + j, d0r + er);
            RVX_ST(i1 + j, d0i + ei);
            RVX_ST(r3 + j, d0r - er);
            RVX_ST(i3 + j, d0i - ei);
        }
#else
        for (int j = 0; j < q; ++j) {
            const double w2s = w2i[j] * sign, w1s = w1i[j] * sign, w3s = w3i[j] * sign;
            const double br = r1[j] * w2r[j] - i1[j] * w2s, bi = r1[j] * w2s + i1[j] * w2r[j];
            const double cr = r2[j] * w1r[j] - i2[j] * w1s, ci = r2[j] * w1s + i2[j] * w1r[j];
            const double dr = r3[j] * w3r[j] - i3[j] * w3s, di = r3[j] * w3s + i3[j] * w3r[j];
            const double s0r = r0[j] + br, s0i = i0[j] + bi, d0r = r0[j] - br, d0i = i0[j] - bi;
            const double s1r = cr + dr, s1i = ci + di, d1r = cr - dr, d1i = ci - di;
            const double er = sign * d1i, ei = -sign * d1r;
            r0[j] = s0r + s1r;
            i0[j] = s0i + s1i;
            r2[j] = s0r - s1r;
            i2[j] = s0i - s1i;
            r1[j] = d0r + er;
            i1[j] = d0i + ei;
            r3[j] = d0r - er;
            i3[j] = d0i - ei;
        }
#endif
    }
}

// The two smallest stages fused: radix-4 butterflies on consecutive quadruples.
// Forward DIF order: h = 2 then h = 1.
void dif_last_two(double* re, double* im, int n)
{
    for (int b = 0; b < n; b += 4) {
        double* r = re + b;
        double* i = im + b;
        // h = 2: w0 = 1, w1 = -i
        const double a0r = r[0] + r[2], a0i = i[0] + i[2];
        const double a1r = r[1] + r[3], a1i = i[1] + i[3];
        const double d0r = r[0] - r[2], d0i = i[0] - i[2];
        const double d1r = r[1] - r[3], d1i = i[1] - i[3];
        const double b1r = d1i, b1i = -d1r;  // (d1) * (-i)
        // h = 1
        r[0] = a0r + a1r;
        i[0] = a0i + a1i;
        r[1] = a0r - a1r;
        i[1] = a0i - a1i;
        r[2] = d0r + b1r;
        i[2] = d0i + b1i;
        r[3] = d0r - b1r;
        i[3] = d0i - b1i;
    }
}

// Inverse-order counterpart: DIT h = 1 then h = 2; sign < 0 conjugates the twiddle.
void dit_first_two(double* re, double* im, int n, double sign)
{
    for (int b = 0; b < n; b += 4) {
        double* r = re + b;
        double* i = im + b;
        const double s0r = r[0] + r[1], s0i = i[0] + i[1];
        const double t0r = r[0] - r[1], t0i = i[0] - i[1];
        const double s1r = r[2] + r[3], s1i = i[2] + i[3];
        const double t1r = r[2] - r[3], t1i = i[2] - i[3];
        // h = 2: w1 = -i (forward) or +i (inverse) applied to t1
        const double ur = -sign * -t1i, ui = -sign * t1r;  // t1 * (-i*sign)
        r[0] = s0r + s1r;
        i[0] = s0i + s1i;
        r[2] = s0r - s1r;
        i[2] = s0i - s1i;
        r[1] = t0r + ur;
        i[1] = t0i + ui;
        r[3] = t0r - ur;
        i[3] = t0i - ui;
    }
}

// Forward DIF, natural order in, bit-reversed order out. Only the first `support`
// entries of the input may be non-zero (the rest must be zero): stages wider than
// the support only spread it, which halves their work.
void fft_dif_bitrev(double* re, double* im, int n, int support)
{
    const fft_plan& p = plan_for(log2_of(n));
    int h = n / 2;
    for (; h >= 4 && support <= h; h >>= 1) {
        const double* wr = p.wr.data() + h;
        const double* wi = p.wi.data() + h;
        for (int b = 0; b < n; b += 2 * h)
            for (int j = 0; j < support; ++j) {
                const double xr = re[b + j], xi = im[b + j];
                re[b + h + j] = xr * wr[j] - xi * wi[j];
                im[b + h + j] = xr * wi[j] + xi * wr[j];
            }
    }
    for (; h >= 8; h >>= 2) {
        const int q = h / 2;
        dif_radix4(re, im, n, q, p.wr.data() + h, p.wi.data() + h, p.wr.data() + q, p.wi.data() + q,
                   p.w3r.data() + q, p.w3i.data() + q);
    }
    for (; h >= 4; h >>= 1)
        dif_stage(re, im, n, h, p.wr.data() + h, p.wi.data() + h);
    if (n >= 4)
        dif_last_two(re, im, n);
    else if (n == 2) {
        const double xr = re[0], xi = im[0];
        re[0] = xr + re[1];
        im[0] = xi + im[1];
        re[1] = xr - re[1];
        im[1] = xi - im[1];
    }
}

// DIT, bit-reversed order in, natural order out; sign +1 forward, -1 inverse
// (unscaled). The last stage is left out when skip_last is set.
void fft_dit_from_bitrev(double* re, double* im, int n, double sign, bool skip_last)
{
    const fft_plan& p = plan_for(log2_of(n));
    const int last = skip_last ? n / 2 : n;
    int h = 1;
    if (n >= 4 && last >= 4) {
        dit_first_two(re, im, n, sign);
        h = 4;
    } else if (n >= 2 && last >= 2) {
        const double xr = re[0], xi = im[0];
        re[0] = xr + re[1];
        im[0] = xi + im[1];
        re[1] = xr - re[1];
        im[1] = xi - im[1];
        h = 2;
    }
    for (; 4 * h <= last; h <<= 2)
        dit_radix4(re, im, n, h, p.wr.data() + 2 * h, p.wi.data() + 2 * h, p.wr.data() + h, p.wi.data() + h,
                   p.w3r.data() + h, p.w3i.data() + h, sign);
    for (; h < last; h <<= 1)
        dit_stage(re, im, n, h, p.wr.data() + h, p.wi.data() + h, sign);
}

struct chirp_data
{
    std::vector<double> pre, filter, post;  // interleaved, natural order
    // Working forms: split pre-chirp, filter spectrum in bit-reversed order scaled by
    // 1/M (folds the inverse FFT's scale), split post-chirp from n = 0.
    std::vector<double> pre_re, pre_im, hb_re, hb_im, post_re, post_im;
};

// e^(i*pi*k^2/nd * sign) with the exponent reduced exactly: k^2 mod 2*nd is an
// integer, so the angle stays accurate for large k.
void chirp_value(long long k, int nd, double sign, double& c, double& s)
{
    const long long r = (k * k) % (2LL * nd);
    const double a = sign * k_pi * static_cast<double>(r) / nd;
    c = std::cos(a);
    s = std::sin(a);
}

const chirp_data& chirp_data_of(int s)
{
    static std::array<chirp_data, k_chirp_size_count> data;
    static std::array<std::once_flag, k_chirp_size_count> once;
    std::call_once(once[s], [s] {
        const chirp_size z = k_chirp_sizes[s];
        chirp_data& d = data[s];
        d.pre.resize(2 * z.n);
        d.pre_re.resize(z.n);
        d.pre_im.resize(z.n);
        for (int k = 0; k < z.n; ++k) {
            chirp_value(k, z.nd, -1.0, d.pre_re[k], d.pre_im[k]);
            d.pre[2 * k] = d.pre_re[k];
            d.pre[2 * k + 1] = d.pre_im[k];
        }
        const int post_count = z.n + z.nd - 1;
        d.post.resize(2 * post_count);
        for (int q = 0; q < post_count; ++q) {
            const long long nn = q - (z.n - 1);
            chirp_value(nn < 0 ? -nn : nn, z.nd, -1.0, d.post[2 * q], d.post[2 * q + 1]);
        }
        d.post_re.resize(z.nd);
        d.post_im.resize(z.nd);
        for (int m = 0; m < z.nd; ++m) {
            d.post_re[m] = d.post[2 * (m + z.n - 1)];
            d.post_im[m] = d.post[2 * (m + z.n - 1) + 1];
        }
        // h[n] = e^(+i*pi*(n-(N-1))^2/Nd), n = 0..N+Nd-2, zero beyond; H = DFT_M(h).
        std::vector<double> hr(z.m, 0.0), hi(z.m, 0.0);
        for (int q = 0; q < post_count; ++q) {
            const long long nn = q - (z.n - 1);
            chirp_value(nn < 0 ? -nn : nn, z.nd, 1.0, hr[q], hi[q]);
        }
        fft_dif_bitrev(hr.data(), hi.data(), z.m, post_count);
        d.hb_re.resize(z.m);
        d.hb_im.resize(z.m);
        d.filter.resize(2 * z.m);
        const int bits = log2_of(z.m);
        for (int k = 0; k < z.m; ++k) {
            d.hb_re[k] = hr[k] / z.m;
            d.hb_im[k] = hi[k] / z.m;
            unsigned r = 0;
            for (int b = 0; b < bits; ++b)
                r |= ((static_cast<unsigned>(k) >> b) & 1u) << (bits - 1 - b);
            d.filter[2 * r] = hr[k];
            d.filter[2 * r + 1] = hi[k];
        }
    });
    return data[s];
}

// Per-thread work buffers: allocated once per thread and size, never per call.
struct work_buffer
{
    std::vector<double> re, im;
    void ensure(int m)
    {
        if (static_cast<int>(re.size()) < m) {
            re.resize(m);
            im.resize(m);
        }
    }
};

work_buffer& thread_work()
{
    thread_local work_buffer w;
    return w;
}

} // namespace

chirp_tables chirp_tables_of(int s)
{
    if (s < 0 || s >= k_chirp_size_count)
        return {nullptr, nullptr, nullptr};
    const chirp_data& d = chirp_data_of(s);
    return {d.pre.data(), d.filter.data(), d.post.data()};
}

void bit_reverse_permute(double* re, double* im, int count)
{
    if (count <= 0)
        return;
    if (is_pow2(count) && log2_of(count) <= k_max_log2) {
        const unsigned* rev = plan_for(log2_of(count)).rev.data();
        for (int j = 0; j < count; ++j) {
            const int r = static_cast<int>(rev[j]);
            if (r > j) {
                std::swap(re[j], re[r]);
                std::swap(im[j], im[r]);
            }
        }
        return;
    }
    const int bits = log2_of(count);
    for (int j = 0; j < count; ++j) {
        unsigned r = 0;
        for (int b = 0; b < bits; ++b)
            r |= ((static_cast<unsigned>(j) >> b) & 1u) << (bits - 1 - b);
        if (static_cast<int>(r) > j && static_cast<int>(r) < count) {
            std::swap(re[j], re[r]);
            std::swap(im[j], im[r]);
        }
    }
}

void fft_radix2(double* re, double* im, int count)
{
    if (count < 2 || !is_pow2(count) || log2_of(count) > k_max_log2)
        return;
    fft_dif_bitrev(re, im, count, count);
    bit_reverse_permute(re, im, count);
}

void ifft_radix2(double* re, double* im, int count)
{
    if (count < 2 || !is_pow2(count) || log2_of(count) > k_max_log2)
        return;
    bit_reverse_permute(re, im, count);
    fft_dit_from_bitrev(re, im, count, -1.0, false);
    const double scale = 1.0 / count;
    for (int k = 0; k < count; ++k) {
        re[k] *= scale;
        im[k] *= scale;
    }
}

bool dtf_chirp_transform(const double* re_in, const double* im_in, int s, double* re_out,
                         double* im_out)
{
    if (s < 0 || s >= k_chirp_size_count)
        return false;
    const chirp_size z = k_chirp_sizes[s];
    const chirp_data& d = chirp_data_of(s);
    work_buffer& w = thread_work();
    w.ensure(z.m);
    double* ar = w.re.data();
    double* ai = w.im.data();

    // Pre-chirp into a zeroed buffer.
    for (int k = 0; k < z.n; ++k) {
        ar[k] = re_in[k] * d.pre_re[k] - im_in[k] * d.pre_im[k];
        ai[k] = re_in[k] * d.pre_im[k] + im_in[k] * d.pre_re[k];
    }
    std::fill(ar + z.n, ar + z.m, 0.0);
    std::fill(ai + z.n, ai + z.m, 0.0);

    // Convolution: forward DIF leaves the spectrum bit-reversed, the filter table is
    // stored in the same order, and the inverse DIT takes it back to natural order.
    fft_dif_bitrev(ar, ai, z.m, z.n);
    for (int k = 0; k < z.m; ++k) {
        const double xr = ar[k], xi = ai[k];
        ar[k] = xr * d.hb_re[k] - xi * d.hb_im[k];
        ai[k] = xr * d.hb_im[k] + xi * d.hb_re[k];
    }
    fft_dit_from_bitrev(ar, ai, z.m, -1.0, true);

    // Last inverse stage, only for the outputs c[N-1 .. N+Nd-2], fused with the
    // post-chirp: butterfly j gives c[j] (top) and c[j + M/2] (bottom).
    const fft_plan& p = plan_for(log2_of(z.m));
    const int h = z.m / 2;
    const double* wr = p.wr.data() + h;
    const double* wi = p.wi.data() + h;
    for (int j = 0; j < h; ++j) {
        const double cr = wr[j], ci = -wi[j];
        const double yr = ar[h + j], yi = ai[h + j];
        const double tr = yr * cr - yi * ci, ti = yr * ci + yi * cr;
        double vr, vi;
        int idx;
        if (j >= z.n - 1) {
            vr = ar[j] + tr;
            vi = ai[j] + ti;
            idx = j;
        } else {
            vr = ar[j] - tr;
            vi = ai[j] - ti;
            idx = j + h;
        }
        const int m = idx - (z.n - 1);
        re_out[m] = vr * d.post_re[m] - vi * d.post_im[m];
        im_out[m] = vr * d.post_im[m] + vi * d.post_re[m];
    }
    return true;
}

bool dft_zero_padded(const double* re_in, const double* im_in, int n, int nd, double* re_out,
                     double* im_out)
{
    if (n < 0 || nd < 2 || !is_pow2(nd) || n > nd || log2_of(nd) > k_max_log2)
        return false;
    std::memcpy(re_out, re_in, sizeof(double) * n);
    std::memcpy(im_out, im_in, sizeof(double) * n);
    std::fill(re_out + n, re_out + nd, 0.0);
    std::fill(im_out + n, im_out + nd, 0.0);
    fft_dif_bitrev(re_out, im_out, nd, n);
    bit_reverse_permute(re_out, im_out, nd);
    return true;
}
