/*
 * Turns the raw phase, magnitude and gain columns of three measured standards into complex
 * reflections, pairs them with the reflections of a kit model, solves three error terms per
 * frequency point and corrects a measured sweep with them. The vectors travel in a
 * calibration_terms set: calculate_abc rebuilds its X and T or takes them as they stand, then
 * replaces its A, B and C. The forms without a set work on a copy of the terms in force and commit
 * it. apply_calibration needs terms solved for the current point count; without them the sweep
 * counts as uncalibrated.
 */
#include "engine/engine_calibration.h"

#include "app/state/calibration_in_force.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "engine/engine_dump.h"
#include "engine/engine_spline.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>
#include <vector>

#include <gsl/gsl_errno.h>

namespace {
constexpr double k_pi = 3.14159265358979323846;

// Rounds to single precision as the reflectometer does. The store is volatile: the
// compiler otherwise folds a double -> float -> double round trip away.
double to_single(double v)
{
    volatile float f = static_cast<float>(v);
    return f;
}

// The values of a term vector where they lie: a GSL complex matrix of N rows and one
// column stores N {re, im} pairs side by side, the layout of std::complex<double>[N],
// so a sweep reads its terms without copying them. Any other layout is copied into
// spare.
const cplx* term_values(const gsl_matrix_complex* m, std::vector<cplx>& spare)
{
    // tda is the distance between rows counted in elements, so only at 1 do the rows touch. The
    // pointer returned borrows from m or from spare, and both must outlive its use.
    if (m->size2 == 1 && m->tda == 1)
        return reinterpret_cast<const cplx*>(m->data);
    spare.resize(m->size1);
    for (size_t i = 0; i < m->size1; ++i) {
        const gsl_complex z = gsl_matrix_complex_get(m, i, 0);
        spare[i] = cplx(GSL_REAL(z), GSL_IMAG(z));
    }
    return spare.data();
}

// Value of a term vector at row i, 0 when the vector is shorter (dumps only).
cplx term_at(const gsl_matrix_complex* m, int i)
{
    // term_length gives 0 for null, so a missing vector also reads as zeros and is never
    // dereferenced.
    if (i >= term_length(m))
        return cplx(0.0, 0.0);
    const gsl_complex z = gsl_matrix_complex_get(m, i, 0);
    return cplx(GSL_REAL(z), GSL_IMAG(z));
}

// Replaces the three vectors, freeing the old ones. With n <= 0 or a failed allocation the entries
// become null, which term_length reports as 0 rows.
void fill_terms(term_vector (&terms)[3], cplx value, int n)
{
    for (auto& t : terms)
        t.reset(make_filled_term_vector(value, n));
}

void dump_coe(const calibration_terms& terms, int n)
{
    QByteArray out;
    for (const char* name : {"X1", "T1", "X2", "T2", "X3", "T3", "A", "B", "C"}) {
        out += name;
        out += ":real,";
        out += name;
        out += ":image,";
    }
    out += '\n';
    for (int i = 0; i < n; ++i) {
        // The order must follow the names in the header row above: X and T alternate per standard,
        // then A, B, C.
        const gsl_matrix_complex* cols[9] = {terms.x[0].get(),   terms.t[0].get(),   terms.x[1].get(),
                                             terms.t[1].get(),   terms.x[2].get(),   terms.t[2].get(),
                                             terms.abc[0].get(), terms.abc[1].get(), terms.abc[2].get()};
        for (const gsl_matrix_complex* m : cols) {
            const cplx z = term_at(m, i);
            dump_append(out, z.real());
            dump_append(out, z.imag());
        }
        out += '\n';
    }
    dump_write(QStringLiteral("RawData/RawData_coe.csv"), out);
}

// x4 may be shorter than n, even empty, when apply_calibration ran out of memory; its missing rows
// are written as 0. The T4 columns come from the shared gamma buffers, so the correction or its
// fallback has to be written first.
void dump_x4t4(const std::vector<cplx>& x4, int n)
{
    QByteArray out("X4:real,X4:image,T4:real,T4:image,\n");
    for (int i = 0; i < n; ++i) {
        const cplx x = i < static_cast<int>(x4.size()) ? x4[i] : cplx(0.0, 0.0);
        dump_append(out, x.real());
        dump_append(out, x.imag());
        dump_append(out, g_gamma_re[i]);
        dump_append(out, g_gamma_im[i]);
        out += '\n';
    }
    dump_write(QStringLiteral("RawData/RawData_x4t4.csv"), out);
}

void raw_slot_to_reflection(int slot, int n, cplx* out)
{
    raw_to_reflection(g_cal_raw[slot][col_phase], g_cal_raw[slot][col_magnitude],
                      g_cal_raw[slot][col_gain], n, out);
}
} // namespace

// The angle is negated, so a positive raw phase turns clockwise: phase 90, magnitude 1 and gain 20
// dB give a factor of 0.1 and an angle of -pi/2, hence about 0 - 0.1j. The products are taken in
// double between the roundings, and moving a rounding changes the last bits of the result.
cplx raw_to_reflection(double phase_deg, double magnitude, double gain_db)
{
    const float p = static_cast<float>(phase_deg);
    const float m = static_cast<float>(magnitude);
    const float g = static_cast<float>(gain_db);
    const float factor = static_cast<float>(std::pow(10.0, -static_cast<double>(g) / 20.0));
    const double lin = static_cast<double>(m) * static_cast<double>(factor);
    const float theta = static_cast<float>(-static_cast<double>(p) * k_pi / 180.0);
    return cplx(to_single(lin * std::cos(static_cast<double>(theta))),
                to_single(lin * std::sin(static_cast<double>(theta))));
}

void raw_to_reflection(const double* phase, const double* magnitude, const double* gain, int n,
                       cplx* out)
{
    for (int i = 0; i < n; ++i)
        out[i] = raw_to_reflection(phase[i], magnitude[i], gain[i]);
}

// Stays in double, without the roundings of raw_to_reflection, so that raw_magnitude_for_level
// undoes it to within double precision. Magnitude 0.5 at 20 dB is level 0.05.
double raw_level(double magnitude, double gain_db)
{
    return magnitude * std::pow(10.0, -gain_db / 20.0);
}

double raw_magnitude_for_level(double level, double gain_db)
{
    return level * std::pow(10.0, gain_db / 20.0);
}

void resample_standard(const double* x, raw_columns_in in, int n, double from, double to, int count,
                       raw_columns_out out)
{
    // An unusable request returns with the outputs untouched.
    if (!x || !in.phase || !in.magnitude || !in.gain || !out.phase || !out.magnitude || !out.gain || n < 1
        || count < 1)
        return;
    resample_curve(x, in.phase, n, from, to, count, out.phase, curve_kind::phase_deg);
    std::vector<double> level(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        level[static_cast<size_t>(j)] = raw_level(in.magnitude[j], in.gain[j]);
    // out.magnitude holds levels from here until the loop below turns them into magnitudes.
    resample_curve(x, level.data(), n, from, to, count, out.magnitude);
    // A single output point sits at from; the step of 0 also avoids a division by zero.
    const double step = count > 1 ? (to - from) / (count - 1) : 0.0;
    for (int i = 0; i < count; ++i) {
        int nearest = 0;
        if (n > 1) {
            const double q = from + step * i;
            // The samples k and k + 1 around q (the first or last two outside them).
            const int k = static_cast<int>(std::upper_bound(x + 1, x + n - 1, q) - x) - 1;
            // The search leaves out the first and last samples, which keeps k within 0..n-2 and k
            // + 1 a valid index even for q outside the samples. With x = 100, 200, 300, q = 260
            // gives k = 1 and, as 60 > 40, sample 2; q = 250 is a tie and takes sample 1.
            nearest = q - x[k] <= x[k + 1] - q ? k : k + 1;
        }
        out.gain[i] = in.gain[nearest];
        // Needs the gain chosen just above: the level is converted back at the gain the point will
        // carry.
        out.magnitude[i] = raw_magnitude_for_level(out.magnitude[i], out.gain[i]);
    }
}

// The phases scale with frequency. At 2000 MHz, with both settings at 10 degrees per GHz, the open
// stands at -20 degrees and the short at 180 - 20 = 160; the load is 0 throughout.
void kit_model(const double* freq_mhz, int n, double open_phase, double short_phase, cplx* t1,
               cplx* t2, cplx* t3)
{
    for (int i = 0; i < n; ++i) {
        const double f = freq_mhz[i];
        const double th1 = -(f * open_phase / 1000.0) / 180.0 * k_pi;
        const double th2 = (180.0 - short_phase * f / 1000.0) / 180.0 * k_pi;
        t1[i] = cplx(std::cos(th1), std::sin(th1));
        t2[i] = cplx(std::cos(th2), std::sin(th2));
        t3[i] = cplx(0.0, 0.0);
    }
}

// Multiplying the model out gives A*T + B - C*T*X = X, linear in the three terms, so three
// standards make a 3 x 3 system per point. Check with a perfect instrument, X = T = 1, -1, 0: the
// differences are 2, -1, -1, delta is -2, na is -2, nb and nc are 0, hence A = 1, B = 0, C = 0.
bool solve_error_terms(const cplx* x1, const cplx* x2, const cplx* x3, const cplx* t1,
                       const cplx* t2, const cplx* t3, int n, cplx* a, cplx* b, cplx* c)
{
    for (int i = 0; i < n; ++i) {
        const cplx d12 = x1[i] - x2[i], d31 = x3[i] - x1[i], d23 = x2[i] - x3[i];
        const cplx t12 = t1[i] * t2[i], t13 = t1[i] * t3[i], t23 = t2[i] * t3[i];
        const cplx delta = t12 * d12 + t13 * d31 + t23 * d23;
        // Only an exact zero stops here. A NaN determinant compares unequal to zero and is caught
        // by the finite test on the quotients below.
        if (delta == cplx(0.0, 0.0))
            return false;
        const cplx na = t1[i] * x1[i] * d23 + t2[i] * x2[i] * d31 + t3[i] * x3[i] * d12;
        const cplx nb = t12 * x3[i] * d12 + t13 * x2[i] * d31 + t23 * x1[i] * d23;
        const cplx nc = t1[i] * d23 + t2[i] * d31 + t3[i] * d12;
        a[i] = na / delta;
        b[i] = nb / delta;
        c[i] = nc / delta;
        if (!std::isfinite(a[i].real()) || !std::isfinite(a[i].imag()) || !std::isfinite(b[i].real())
            || !std::isfinite(b[i].imag()) || !std::isfinite(c[i].real()) || !std::isfinite(c[i].imag()))
            return false;
    }
    return true;
}

// The error model solved for T: X*(C*T + 1) = A*T + B rearranges to T*(A - C*X) = X - B. A
// vanishing denominator is not tested, so such a point comes out non-finite.
void correct_reflection(const cplx* x, const cplx* a, const cplx* b, const cplx* c, int n,
                        double* gamma_re, double* gamma_im)
{
    for (int i = 0; i < n; ++i) {
        const cplx g = (x[i] - b[i]) / (a[i] - c[i] * x[i]);
        gamma_re[i] = g.real();
        gamma_im[i] = g.imag();
    }
}

void engine_quiet_gsl()
{
    // The handler is process-wide state; call_once makes concurrent first callers wait until it is
    // off.
    static std::once_flag once;
    std::call_once(once, [] { gsl_set_error_handler_off(); });
}

// The caller owns the matrix and normally hands it straight to a term_vector.
gsl_matrix_complex* make_term_vector(const cplx* v, int n)
{
    engine_quiet_gsl();
    if (n <= 0)
        return nullptr;
    gsl_matrix_complex* m = gsl_matrix_complex_alloc(static_cast<size_t>(n), 1);
    if (!m)
        return nullptr;
    for (int i = 0; i < n; ++i)
        gsl_matrix_complex_set(m, i, 0, gsl_complex{{v[i].real(), v[i].imag()}});
    return m;
}

gsl_matrix_complex* make_term_vector(const double* re, const double* im, int n)
{
    std::vector<cplx> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = cplx(re[i], im[i]);
    return make_term_vector(v.data(), n);
}

gsl_matrix_complex* make_filled_term_vector(cplx value, int n)
{
    engine_quiet_gsl();
    if (n <= 0)
        return nullptr;
    gsl_matrix_complex* m = gsl_matrix_complex_alloc(static_cast<size_t>(n), 1);
    if (m)
        gsl_matrix_complex_set_all(m, gsl_complex{{value.real(), value.imag()}});
    return m;
}

int term_length(const gsl_matrix_complex* m)
{
    return (m && m->size2 >= 1) ? static_cast<int>(m->size1) : 0;
}

// Vectors are stored one by one as they succeed, but a failure at a later standard refills all
// three, so new and old X never stay mixed.
void calculate_x1x2x3(calibration_terms& terms)
{
    engine_quiet_gsl();
    const int n = current_points();
    try {
        std::vector<cplx> x(n);
        for (int k = 0; k < 3; ++k) {
            raw_slot_to_reflection(k, n, x.data());
            term_vector v(make_term_vector(x.data(), n));
            if (!v)
                throw std::bad_alloc();
            terms.x[k] = std::move(v);
        }
    } catch (...) {
        qDebug() << "calculate_x1x2x3 err";
        // Three equal standards make the differences in solve_error_terms zero, so with finite T
        // the determinant is zero and calculate_abc reports failure instead of solving from
        // placeholders.
        fill_terms(terms.x, cplx(1.0, 0.0), n);
    }
}

void calculate_t1t2t3(calibration_terms& terms)
{
    engine_quiet_gsl();
    const int n = current_points();
    try {
        std::vector<cplx> t1(n), t2(n), t3(n);
        kit_model(g_freq_axis, n, g_devtest_setting.cal_open_phase, g_devtest_setting.cal_short_phase,
                  t1.data(), t2.data(), t3.data());
        term_vector v3(make_term_vector(t3.data(), n));
        term_vector v1(make_term_vector(t1.data(), n));
        term_vector v2(make_term_vector(t2.data(), n));
        // The set is touched only once all three vectors exist; the moves that follow cannot leave
        // it half updated.
        if (!v1 || !v2 || !v3)
            throw std::bad_alloc();
        terms.t[2] = std::move(v3);
        terms.t[0] = std::move(v1);
        terms.t[1] = std::move(v2);
    } catch (...) {
        qDebug() << "calculate_t1t2t3 err";
        // With T1 = T2 = 0 the products T1*T2, T1*T3 and T2*T3 vanish, so the determinant is zero
        // for finite X and the solve fails whatever T3 holds. T3 is therefore kept if its length
        // fits.
        terms.t[0].reset(make_filled_term_vector(cplx(0.0, 0.0), n));
        terms.t[1].reset(make_filled_term_vector(cplx(0.0, 0.0), n));
        if (term_length(terms.t[2].get()) != n)
            terms.t[2].reset(make_filled_term_vector(cplx(0.0, 0.0), n));
    }
}

bool calculate_abc(calibration_terms& terms, int recompute)
{
    engine_quiet_gsl();
    const int n = current_points();
    // Must precede calculate_t1t2t3, which evaluates the kit at the frequencies in g_freq_axis.
    derive_freq_axis();
    // With another value the X and T already in the set are used, and they may date from a
    // different point count; the size test below rejects those.
    if (recompute == 1) {
        calculate_x1x2x3(terms);
        calculate_t1t2t3(terms);
    }
    bool solved = false;
    try {
        bool sizes_ok = true;
        for (int k = 0; k < 3; ++k)
            sizes_ok = sizes_ok && term_length(terms.x[k].get()) == n && term_length(terms.t[k].get()) == n;
        if (sizes_ok) {
            // One spare per vector: x[] and t[] may point into these, so they live until the solve
            // is done.
            std::vector<cplx> spare[6];
            const cplx* x[3];
            const cplx* t[3];
            for (int k = 0; k < 3; ++k) {
                x[k] = term_values(terms.x[k].get(), spare[k]);
                t[k] = term_values(terms.t[k].get(), spare[3 + k]);
            }
            std::vector<cplx> a(n), b(n), c(n);
            if (solve_error_terms(x[0], x[1], x[2], t[0], t[1], t[2], n, a.data(), b.data(), c.data())) {
                term_vector va(make_term_vector(a.data(), n));
                term_vector vb(make_term_vector(b.data(), n));
                term_vector vc(make_term_vector(c.data(), n));
                // A, B and C are replaced together or not at all, since terms from two solves
                // would not fit each other.
                if (va && vb && vc) {
                    terms.abc[0] = std::move(va);
                    terms.abc[1] = std::move(vb);
                    terms.abc[2] = std::move(vc);
                    solved = true;
                }
            }
        }
    } catch (...) {
        solved = false;
    }
    if (!solved) {
        qDebug() << "calculate_abc err";
        // Covers size mismatch, degenerate standards and exceptions alike, so the set leaves with
        // A, B and C of the current length unless allocation fails again.
        fill_terms(terms.abc, cplx(1.0, 0.0), n);
    }
    // After the fallback, so the dump shows the terms the caller really gets.
    if (g_debug_mode)
        dump_coe(terms, n);
    return solved;
}

void calculate_x1x2x3()
{
    calibration_terms terms = calibration_terms_in_force();
    calculate_x1x2x3(terms);
    commit_calibration_terms(std::move(terms));
}

bool calculate_abc(int recompute)
{
    calibration_terms terms = calibration_terms_in_force();
    const bool solved = calculate_abc(terms, recompute);
    // Committed even when the solve failed: the neutral terms then replace the earlier ones, and
    // the result is the only sign of it to the caller.
    commit_calibration_terms(std::move(terms));
    return solved;
}

bool apply_calibration()
{
    engine_quiet_gsl();
    const int n = current_points();
    bool ok = false;
    std::vector<cplx> x4;
    try {
        // Sized inside the try, so running out of memory ends in the uncalibrated branch.
        x4.resize(n);
        raw_slot_to_reflection(slot_measure, n, x4.data());
        if (term_length(g_abc_terms[0]) == n && term_length(g_abc_terms[1]) == n
            && term_length(g_abc_terms[2]) == n) {
            std::vector<cplx> spare[3];
            correct_reflection(x4.data(), term_values(g_abc_terms[0], spare[0]),
                               term_values(g_abc_terms[1], spare[1]), term_values(g_abc_terms[2], spare[2]),
                               n, g_gamma_re, g_gamma_im);
            ok = true;
        }
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        // Terms of another point count: this sweep is not calibrated.
        qDebug() << "apply_calibration err";
        for (int i = 0; i < n; ++i) {
            g_gamma_re[i] = 1.0;
            g_gamma_im[i] = 0.0;
        }
        turn_calibration_off(calibration_off_cause::terms_off_sweep);
    }
    // Copies the whole buffers, not just n entries, on success and failure alike. apply_dtf_window
    // later starts from this copy, which keeps an unwindowed gamma at hand.
    std::copy(g_gamma_re, g_gamma_re + k_raw_points, g_gamma_copy[0]);
    std::copy(g_gamma_im, g_gamma_im + k_raw_points, g_gamma_copy[1]);
    if (g_debug_mode)
        dump_x4t4(x4, n);
    return ok;
}
