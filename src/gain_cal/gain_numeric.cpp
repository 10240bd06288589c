/*
 * Computes square roots and logarithms by iteration. safe_ln and safe_log10 settle the special
 * arguments and pass the rest to agm_ln, which scales them into the range agm_ln_inv works in.
 */
#include "gain_cal/gain_numeric.h"

#include <cmath>
#include <limits>

namespace {
constexpr double k_ln10 = 2.302585092994046;
}

double newton_sqrt(double x)
{
    if (x < 0)
        return -1.0;
    // Zero has to leave here, since x / s below would be 0 / 0.
    if (x == 0)
        return 0.0;
    const double s = std::sqrt(x);
    return (s + x / s) * 0.5;
}

double safe_ln(double x)
{
    if (x <= 0)
        return -1.0;
    if (x == 1)
        return 0.0;
    return agm_ln(x);
}

double safe_log10(double x)
{
    // This is safe_ln's -1 divided by ln 10.
    if (x <= 0)
        return -0.43429448190325176;
    if (x == 1)
        return 0.0;
    return agm_ln(x) / k_ln10;
}

double agm_ln(double x)
{
    // The scaling loops below would never end on zero, a negative number or an infinity.
    // ln is undefined for x <= 0 (and for -inf): that is NaN, not a number to go on with.
    if (std::isnan(x) || x <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(x))
        return x;
    // For x = 50, c ends at 0.05 with n = 3, and 3 x 2.302585 - 2.995732 gives 3.912023.
    int n = 0;
    double c = x;
    while (c > 0.1) {
        c /= 10.0;
        ++n;
    }
    while (c <= 0.01) {
        c *= 10.0;
        --n;
    }
    return n * k_ln10 - agm_ln_inv(c);
}

double agm_ln_inv(double q)
{
    long double s = q;
    long double t = q;
    long double d = static_cast<long double>(q) * q * q * q;
    long double b = static_cast<long double>(q) * q * q;
    const long double q2 = static_cast<long double>(q) * q;
    bool negative = true;
    // d runs through q^4, q^9, q^16 and so on; t takes the same terms with alternating signs.
    while (d > 1e-28L) {
        s += d;
        t += negative ? -d : d;
        negative = !negative;
        b *= q2;
        d *= b;
    }
    const long double theta3 = 1 + 2 * s;
    const long double theta4 = 1 - 2 * t;
    const long double h = theta4 / theta3;
    const long double k2 = 1 - h * h * h * h;
    double a = 1.0;
    double g = newton_sqrt(static_cast<double>(k2));
    while (a - g > 1e-14) {
        // a_next is held aside because g still needs the old a.
        const double a_next = (a + g) * 0.5;
        g = newton_sqrt(a * g);
        a = a_next;
    }
    return static_cast<double>(6.283185307179586L / (a + g) / theta3 / theta3);
}
