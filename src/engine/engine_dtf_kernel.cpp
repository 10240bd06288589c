/*
 * Evaluates the direct distance transform in a factored form: Gamma is first folded into 32-point
 * sums per residue, then each bin combines those sums with one quantised phase per residue.
 * build() must succeed first; it stores the packed phases and lists the entries whose factored
 * phase differs from the plain one. transform() then runs the folding, the bin sums (an AVX2 or a
 * portable path) and the corrections, in that order. The folded sums live in buffers of the kernel
 * object, so two transforms on one object must not overlap. The cosine and sine values come from
 * one quarter-cycle table shared by all kernels.
 */
#include "engine/engine_dtf_kernel.h"

#include "engine/engine_dtf.h"

#include <algorithm>
#include <cmath>

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__) \
    && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define RVX_KERNEL_CLONES __attribute__((target_clones("avx2", "default")))
#define RVX_KERNEL_AVX2 1
#include <immintrin.h>
#else
#define RVX_KERNEL_CLONES
#define RVX_KERNEL_AVX2 0
#endif

namespace {
constexpr int k_steps = 36000;       // 0.01-degree steps per cycle
constexpr int k_roots = 32;          // p points turn the phase by a 32nd of a cycle per bin
// The division is exact, so a turn by a 32nd of a cycle takes one table step onto another with no
// rounding. The factored form rests on this.
constexpr int k_turn_per_period = 1125;  // = k_steps / k_roots

constexpr int k_quarter = k_steps / 4;

// Cosine and sine of the steps of the first quarter cycle side by side: 144 kB stays
// in the core's cache where the whole circle (576 kB) would not. A step k is
// j^(k / 9000) times the entry k % 9000; the table holds that as quadrant << 14 | rest.
struct step_pair
{
    double c, s;
};

const step_pair* quarter_table()
{
    // A function-local static is filled once, on first use, and C++ makes that initialisation
    // thread-safe.
    static const std::vector<step_pair> t = [] {
        std::vector<step_pair> v(k_quarter);
        const double* c = dtf_cos_table();
        const double* s = dtf_sin_table();
        for (int k = 0; k < k_quarter; ++k)
            v[k] = {c[k], s[k]};
        return v;
    }();
    return t.data();
}

uint16_t packed_step(int k)
{
    // The rest is below 9000 and fits in 14 bits, which leaves two bits for the quadrant. Step
    // 20000 is quadrant 2, rest 2000, and packs to 32768 + 2000 = 34768.
    return static_cast<uint16_t>(((k / k_quarter) << 14) | (k % k_quarter));
}

// Expects k in 0..35999. Each quadrant multiplies the entry by j once more, which swaps the halves
// and flips signs, so no rounding is added to the table values.
step_pair step_value(const step_pair* quarter, int k)
{
    const step_pair e = quarter[k % k_quarter];
    switch (k / k_quarter) {
    case 1:
        return {-e.s, e.c};
    case 2:
        return {-e.c, -e.s};
    case 3:
        return {e.s, -e.c};
    default:
        return e;
    }
}

// Distance of a phase in 0.01-degree steps to the nearest step.
double distance_to_step(double bin_time_us, double freq_mhz)
{
    const double w = bin_time_us * freq_mhz;
    // Multiplies in the same order as dtf_kernel_phase_index, so both see the same rounding of the
    // phase.
    const double v = (w - std::floor(w)) * 360.0 * 100.0;
    const double f = v - std::floor(v);
    // Closeness counts from both sides: a fraction of 0.9995 is 0.0005 below the next step, and
    // rounding could carry it over.
    return std::min(f, 1.0 - f);
}

// Residue sums Z[b][r] = sum_t Gamma_(r + p*t) * e^(j*2*pi*b*t/32), b = 0..31.
RVX_KERNEL_CLONES
void residue_dft(const double* gr, const double* gi, int n, int p, const step_pair* quarter,
                 double* zr, double* zi)
{
    for (int b = 0; b < k_roots; ++b) {
        double* rr = zr + b * p;
        double* ri = zi + b * p;
        std::fill(rr, rr + p, 0.0);
        std::fill(ri, ri + p, 0.0);
        for (int t = 0; t * p < n; ++t) {
            // Reducing b*t modulo 32 keeps the step below 36000. For b = 5 and t = 7, 35 becomes 3
            // and the step is 3375, or 33.75 degrees.
            const step_pair w = step_value(quarter, ((b * t) % k_roots) * k_turn_per_period);
            const int q0 = t * p;
            // The last block may be short. With n = 1103 and p = 128, block 8 starts at 1024 and
            // holds 79 points, so residues 79 to 127 sum one term fewer.
            const int len = std::min(p, n - q0);
            for (int r = 0; r < len; ++r) {
                const double xr = gr[q0 + r], xi = gi[q0 + r];
                rr[r] += xr * w.c - xi * w.s;
                ri[r] += xr * w.s + xi * w.c;
            }
        }
    }
}

// Z[b] turned by each power of j: [b][quadrant][r], real and imaginary parts apart.
void turn_by_quadrants(const double* zr, const double* zi, int p, double* tr, double* ti)
{
    // Preparing all four products with j lets residue_bins pick a quadrant by offset instead of
    // branching for each residue.
    for (int b = 0; b < k_roots; ++b) {
        const double* ar = zr + b * p;
        const double* ai = zi + b * p;
        double* o_r = tr + b * 4 * p;
        double* o_i = ti + b * 4 * p;
        for (int r = 0; r < p; ++r) {
            o_r[r] = ar[r];
            o_i[r] = ai[r];
            o_r[p + r] = -ai[r];
            o_i[p + r] = ar[r];
            o_r[2 * p + r] = -ar[r];
            o_i[2 * p + r] = -ai[r];
            o_r[3 * p + r] = ai[r];
            o_i[3 * p + r] = -ar[r];
        }
    }
}

// Portable bin sums. Moving on by p points turns bin j by j/32 of a cycle, which repeats every 32
// bins, so bin 35 reads the sums of b = 3.
RVX_KERNEL_CLONES
void residue_bins(const uint16_t* index, const double* tr, const double* ti, int p, int first,
                  int last, const step_pair* quarter, double* out_re, double* out_im)
{
    for (int j = first; j <= last; ++j) {
        const uint16_t* row = index + static_cast<size_t>(j) * p;
        const double* a = tr + (j % k_roots) * 4 * p;
        const double* b = ti + (j % k_roots) * 4 * p;
        // Two independent accumulators let the additions of neighbouring residues overlap instead
        // of waiting for each other.
        double re0 = 0.0, im0 = 0.0, re1 = 0.0, im1 = 0.0;
        int r = 0;
        for (; r + 2 <= p; r += 2) {
            const unsigned x0 = row[r], x1 = row[r + 1];
            const step_pair k0 = quarter[x0 & 0x3fff], k1 = quarter[x1 & 0x3fff];
            // The top two bits select the turned copy: quadrant 2, residue 5 with p = 128 reads
            // offset 261.
            const size_t z0 = (x0 >> 14) * p + r, z1 = (x1 >> 14) * p + r + 1;
            re0 += a[z0] * k0.c - b[z0] * k0.s;
            im0 += a[z0] * k0.s + b[z0] * k0.c;
            re1 += a[z1] * k1.c - b[z1] * k1.s;
            im1 += a[z1] * k1.s + b[z1] * k1.c;
        }
        // p is a power of two, so this remainder runs just for p = 1, that is nd = 32.
        for (; r < p; ++r) {
            const unsigned x0 = row[r];
            const step_pair k0 = quarter[x0 & 0x3fff];
            const size_t z0 = (x0 >> 14) * p + r;
            re0 += a[z0] * k0.c - b[z0] * k0.s;
            im0 += a[z0] * k0.s + b[z0] * k0.c;
        }
        out_re[j - first] = re0 + re1;
        out_im[j - first] = im0 + im1;
    }
}
#if RVX_KERNEL_AVX2
// Four residues of one bin into the accumulators.
__attribute__((target("avx2,fma"), always_inline)) inline void
residue_step_avx2(const uint16_t* row, const double* a, const double* b, int at, const step_pair* quarter,
                  __m256d& acc_re, __m256d& acc_im)
{
    const __m256i one = _mm256_set1_epi64x(1), two = _mm256_set1_epi64x(2);
    // Loads exactly eight bytes, the four indices in use, so the last group of the table does not
    // read past its end.
    const __m128i x = _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + at)));
    const __m256i quad = _mm256_cvtepu32_epi64(_mm_srli_epi32(x, 14));
    // Four (cos, sin) pairs loaded whole and regrouped: faster than two gathers.
    const double* e0 = &quarter[row[at] & 0x3fff].c;
    const double* e1 = &quarter[row[at + 1] & 0x3fff].c;
    const double* e2 = &quarter[row[at + 2] & 0x3fff].c;
    const double* e3 = &quarter[row[at + 3] & 0x3fff].c;
    // Entries are paired 0 with 2 and 1 with 3 because the unpack instructions work within 128-bit
    // halves; the results then come out in the order 0, 1, 2, 3.
    const __m256d v02 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(e0)), _mm_loadu_pd(e2), 1);
    const __m256d v13 = _mm256_insertf128_pd(_mm256_castpd128_pd256(_mm_loadu_pd(e1)), _mm_loadu_pd(e3), 1);
    const __m256d c = _mm256_unpacklo_pd(v02, v13);
    const __m256d s = _mm256_unpackhi_pd(v02, v13);
    const __m256d odd = _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(quad, one), one));
    // j^q (c + js): quadrants 1 and 3 swap the halves; 1 and 2 negate the real
    // part, 2 and 3 the imaginary part.
    __m256d kc = _mm256_blendv_pd(c, s, odd);
    __m256d ks = _mm256_blendv_pd(s, c, odd);
    // (quad + 1) & 2 is set for quadrants 1 and 2 alone, and the shift by 62 moves that bit onto
    // the sign bit of the double.
    kc = _mm256_xor_pd(kc, _mm256_castsi256_pd(
                               _mm256_slli_epi64(_mm256_and_si256(_mm256_add_epi64(quad, one), two), 62)));
    ks = _mm256_xor_pd(ks, _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_and_si256(quad, two), 62)));
    const __m256d za = _mm256_loadu_pd(a + at), zb = _mm256_loadu_pd(b + at);
    // Accumulates the complex product (za + j*zb) * (kc + j*ks), real part first.
    acc_re = _mm256_fmadd_pd(za, kc, acc_re);
    acc_re = _mm256_fnmadd_pd(zb, ks, acc_re);
    acc_im = _mm256_fmadd_pd(za, ks, acc_im);
    acc_im = _mm256_fmadd_pd(zb, kc, acc_im);
}

// residue_bins on 4-wide vectors: the steps are read from the quarter table and
// turned by their quadrant with a swap and sign flips, so the residue sums are read
// in place rather than from their turned copies.
__attribute__((target("avx2,fma")))
void residue_bins_avx2(const uint16_t* index, const double* zr, const double* zi, int p, int first,
                       int last, const step_pair* quarter, double* out_re, double* out_im)
{
    for (int j = first; j <= last; ++j) {
        const uint16_t* row = index + static_cast<size_t>(j) * p;
        const double* a = zr + (j % k_roots) * p;
        const double* b = zi + (j % k_roots) * p;
        __m256d re = _mm256_setzero_pd(), im = _mm256_setzero_pd();
        __m256d re2 = _mm256_setzero_pd(), im2 = _mm256_setzero_pd();
        int r = 0;
        for (; r + 8 <= p; r += 8) {
            residue_step_avx2(row, a, b, r, quarter, re, im);
            residue_step_avx2(row, a, b, r + 4, quarter, re2, im2);
        }
        // Since p is a power of two, this loop runs just for p = 4 and the scalar one below for p
        // = 1 or 2.
        for (; r + 4 <= p; r += 4)
            residue_step_avx2(row, a, b, r, quarter, re, im);
        alignas(32) double vr[4], vi[4];
        _mm256_store_pd(vr, _mm256_add_pd(re, re2));
        _mm256_store_pd(vi, _mm256_add_pd(im, im2));
        double sr = (vr[0] + vr[1]) + (vr[2] + vr[3]);
        double si = (vi[0] + vi[1]) + (vi[2] + vi[3]);
        for (; r < p; ++r) {
            const unsigned x0 = row[r];
            // Undoes packed_step: 34768 gives 2 * 9000 + 2000 = 20000.
            const step_pair k = step_value(quarter, (x0 >> 14) * k_quarter + (x0 & 0x3fff));
            sr += a[r] * k.c - b[r] * k.s;
            si += a[r] * k.s + b[r] * k.c;
        }
        out_re[j - first] = sr;
        out_im[j - first] = si;
    }
}

// Both features are tested because the vector path also uses fused multiply-add; running it on a
// processor without either would raise an illegal instruction.
bool have_avx2()
{
    static const bool yes = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return yes;
}
#endif
} // namespace

int dtf_kernel_phase_index(double bin_time_us, double freq_mhz)
{
    const double w = bin_time_us * freq_mhz;  // phase in cycles
    const double frac = w - std::floor(w);
    const int k = static_cast<int>(frac * 360.0 * 100.0);
    // A tiny negative phase such as -1e-20 leaves frac rounded to 1.0 and k at 36000, one past the
    // tables; the clamp holds it at 35999. An ordinary phase of 2.25 cycles gives 9000.
    return k < 0 ? 0 : (k > k_steps - 1 ? k_steps - 1 : k);
}

// Relies on dt_us * df_mhz * nd being 1, which the caller must supply. Old tables are released
// first, so a refused size leaves the kernel empty rather than stale.
bool dtf_quantised_kernel::build(double start_mhz, double df_mhz, double dt_us, int n, int nd)
{
    release();
    // Points are limited to 65535 because a correction stores q in 16 bits, and nd must divide
    // into 32 equal parts.
    if (n <= 0 || nd < k_roots || nd > 65536 || (nd & (nd - 1)) != 0 || n > 65535
        || !std::isfinite(start_mhz) || !std::isfinite(df_mhz) || !std::isfinite(dt_us))
        return false;
    const int p = nd / k_roots;
    std::vector<double> freq(n);
    for (int q = 0; q < n; ++q)
        freq[q] = start_mhz + df_mhz * q;
    // A residue whose phase lies this close to a step may round differently at its
    // other points; far above the rounding of w (a few 1e-16 relative).
    const double w_max = std::fabs(dt_us * (nd - 1)) * std::max(std::fabs(freq.front()), std::fabs(freq.back()));
    // The second term grows with the phase, as its rounding error does: at 1000 cycles it adds
    // 3.6e-6 of a step to the fixed 1e-3.
    const double near = 1e-3 + k_steps * w_max * 1e-13;

    index_.resize(static_cast<size_t>(nd) * p);
    fix_first_.assign(nd + 1, 0);
    for (int i = 0; i < nd; ++i) {
        const double ti = dt_us * i;
        uint16_t* row = index_.data() + static_cast<size_t>(i) * p;
        // Records where this bin's corrections begin; a bin without corrections has the same
        // offset as the next one.
        fix_first_[i] = static_cast<uint32_t>(fixes_.size());
        for (int r = 0; r < p && r < n; ++r) {
            const int k0 = dtf_kernel_phase_index(ti, freq[r]);
            row[r] = packed_step(k0);
            // Away from a step, rounding cannot change the index, so the residue's other points
            // need no check.
            if (distance_to_step(ti, freq[r]) > near)
                continue;
            // 64 bits are needed because turn * t can pass the 32-bit range at the largest sizes.
            const long long turn = static_cast<long long>(k_turn_per_period) * i;
            for (int t = 1, q = r + p; q < n; ++t, q += p) {
                const int plain = dtf_kernel_phase_index(ti, freq[q]);
                // The index the factored form uses at point q. For bin 3, k0 = 35000 and t = 1 it
                // is 38375 modulo 36000, or 2375.
                const int implied = static_cast<int>((k0 + turn * t) % k_steps);
                if (plain != implied)
                    fixes_.push_back({static_cast<uint16_t>(q), static_cast<uint16_t>(plain),
                                      static_cast<uint16_t>(implied)});
            }
        }
        for (int r = n; r < p; ++r)
            row[r] = 0;  // multiplies an all-zero residue
    }
    fix_first_[nd] = static_cast<uint32_t>(fixes_.size());
    fixes_.shrink_to_fit();
    // One fifth holds the residue sums and four fifths their copies turned by each quadrant.
    sums_re_.assign(static_cast<size_t>(5) * k_roots * p, 0.0);
    sums_im_.assign(static_cast<size_t>(5) * k_roots * p, 0.0);
    n_ = n;
    nd_ = nd;
    period_ = p;
    return true;
}

void dtf_quantised_kernel::release()
{
    // swap rather than clear: leaving the count must give the memory back
    std::vector<uint16_t>().swap(index_);
    std::vector<uint32_t>().swap(fix_first_);
    std::vector<fix>().swap(fixes_);
    std::vector<double>().swap(sums_re_);
    std::vector<double>().swap(sums_im_);
    n_ = nd_ = period_ = 0;
}

size_t dtf_quantised_kernel::bytes() const
{
    return index_.capacity() * sizeof(uint16_t) + fix_first_.capacity() * sizeof(uint32_t)
           + fixes_.capacity() * sizeof(fix) + (sums_re_.capacity() + sums_im_.capacity()) * sizeof(double);
}

void dtf_quantised_kernel::transform(const double* gamma_re, const double* gamma_im, int first,
                                     int last, double* out_re, double* out_im)
{
    // A bad range or an empty kernel returns with the outputs untouched, so the caller cannot tell
    // from them that nothing ran.
    if (empty() || first < 0 || last >= nd_ || first > last)
        return;
    const step_pair* quarter = quarter_table();
    const int size = k_roots * period_;
    double* zr = sums_re_.data();
    double* zi = sums_im_.data();
    double* tr = zr + size;
    double* ti = zi + size;
    // Costs the same for any bin range, since all 32 rows are computed even for a single bin.
    residue_dft(gamma_re, gamma_im, n_, period_, quarter, zr, zi);
#if RVX_KERNEL_AVX2
    if (have_avx2()) {
        residue_bins_avx2(index_.data(), zr, zi, period_, first, last, quarter, out_re, out_im);
    } else
#endif
    {
        // The turned copies are needed on this path alone; the vector path turns the table values
        // instead.
        turn_by_quadrants(zr, zi, period_, tr, ti);
        residue_bins(index_.data(), tr, ti, period_, first, last, quarter, out_re, out_im);
    }
    for (int j = first; j <= last; ++j) {
        double re = 0.0, im = 0.0;
        for (uint32_t f = fix_first_[j]; f < fix_first_[j + 1]; ++f) {
            const fix& x = fixes_[f];
            const step_pair kp = step_value(quarter, x.k_plain);
            const step_pair kr = step_value(quarter, x.k_residue);
            // The bin sum already contains Gamma times the implied kernel value, so adding Gamma
            // times the difference replaces it with the plain one. This must follow the bin sums,
            // which overwrite the outputs.
            const double dc = kp.c - kr.c;
            const double ds = kp.s - kr.s;
            re += gamma_re[x.q] * dc - gamma_im[x.q] * ds;
            im += gamma_re[x.q] * ds + gamma_im[x.q] * dc;
        }
        out_re[j - first] += re;
        out_im[j - first] += im;
    }
}
