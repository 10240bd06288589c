#include "app/calfiles/calibration_data_rule.h"

#include "app/base/stored_limits.h"
#include "engine/engine_calibration.h"

#include <algorithm>
#include <cmath>

bool calibration_data_usable(const double* raw, const double* terms, int n, const double* kit)
{
    if (n < 1)
        return false;
    // All-zero standards were never measured: such data is no calibration.
    if (std::all_of(raw, raw + 9 * n, [](double v) { return v == 0.0; }))
        return false;
    // Numbers no reflectometer reports were never measured.
    for (int f = 0; f < 9; ++f)
        if (!stored_cal_raw_range(f % 3).holds_all(raw + f * n, n))
            return false;
    return !terms || calibration_terms_follow_raw(raw, terms, n, kit);
}

namespace {
// Half a unit in the sixth significant digit, relative: how far a stored number may lie
// from the one that was written.
constexpr double k_six_digits = 5e-6;
// What the reflectometer's single-precision steps add to a measured reflection.
constexpr double k_single_step = 1.2e-7;
// First-order bounds taken three times over.
constexpr double k_bound_margin = 3.0;

double part_error(cplx z, double digits = k_six_digits)
{
    return digits * (std::fabs(z.real()) + std::fabs(z.imag()));
}


// The standards the terms make of the raw sweeps, T = (X - B) / (A - C X), each against
// the kit's standard at every point: by modulus alone (`modulus_only`), or as a complex
// value. The kit as calibration_terms_follow_raw takes it.
// `digits`: half a unit in the last significant digit the numbers were written with.
bool terms_make_kit(const double* raw, const double* terms, int n, const double* kit, bool modulus_only,
                    double digits = k_six_digits)
{
    if (n < 1 || !stored_cal_term_range().holds_all(terms, 6 * n))
        return false;
    constexpr double k_deg = 3.14159265358979323846 / 180.0;
    const double db = std::log(10.0) / 20.0;
    for (int i = 0; i < n; ++i) {
        const cplx a(terms[i], terms[n + i]);
        const cplx b(terms[2 * n + i], terms[3 * n + i]);
        const cplx c(terms[4 * n + i], terms[5 * n + i]);
        for (int s = 0; s < 3; ++s) {
            const double phase = raw[(3 * s) * n + i];
            const double gain = raw[(3 * s + 2) * n + i];
            const cplx x = raw_to_reflection(phase, raw[(3 * s + 1) * n + i], gain);
            // How far the stored numbers let the measured reflection and the standard
            // the terms make of it move.
            const double dx = std::abs(x)
                              * (digits * (1.0 + db * std::fabs(gain) + k_deg * std::fabs(phase))
                                 + 4.0 * k_single_step);
            const cplx num = x - b;
            const cplx den = a - c * x;
            const cplx t = num / den;
            const double dnum = dx + part_error(b, digits);
            const double dden = part_error(a, digits) + part_error(c, digits) * std::abs(x) + std::abs(c) * dx;
            const double tolerance = k_bound_margin * (dnum + std::abs(t) * dden) / std::abs(den);
            // A = C X divides by zero whatever is measured; written so that NaN and
            // infinities fail.
            // The kit's own standard, as its file held it with six digits.
            const cplx k = kit ? cplx(kit[2 * s * n + i], kit[(2 * s + 1) * n + i]) : cplx(s == 2 ? 0.0 : 1.0, 0.0);
            const double off = (modulus_only ? std::fabs(std::abs(t) - std::abs(k)) : std::abs(t - k))
                               - (kit ? part_error(k) : 0.0);
            if (!(std::abs(den) > 0.0) || !std::isfinite(tolerance) || !(off <= tolerance))
                return false;
        }
    }
    return true;
}
} // namespace

bool calibration_terms_follow_raw(const double* raw, const double* terms, int n, const double* kit)
{
    return terms_make_kit(raw, terms, n, kit, true);
}

bool calibration_terms_follow_raw_to_digits(const double* raw, const double* terms, int n, int digits,
                                            const double* kit)
{
    if (digits < 1 || digits > 6)
        return false;
    return terms_make_kit(raw, terms, n, kit, true, 0.5 * std::pow(10.0, 1 - digits));
}

bool calibration_terms_solved_with_kit(const double* raw, const double* terms, int n, const double* kit)
{
    return kit && terms_make_kit(raw, terms, n, kit, false);
}

bool kit_standard_possible(double re, double im)
{
    // Written so that NaN fails.
    return std::hypot(re, im) <= 1.0 + part_error(cplx(re, im)) + 1e-12;
}
