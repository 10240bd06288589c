/*
 * Interpolates sampled curves with cubic splines. The constructor copies the samples and solves
 * once for the slope at each of them; evaluate and resample then find the interval around an
 * abscissa and blend its two samples and two slopes. Because the object works on its own copies,
 * spline_resample_to can write its result over the arrays it read. resample_curve uses the same
 * class, unwraps phases beforehand and falls back to straight lines where no spline fits.
 */
#include "engine/engine_spline.h"

#include "app/state/state_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr double k_min_pivot = 1e-7;
}

CCubicSplineInterpolation::CCubicSplineInterpolation(const double* xs, const double* ys, int count)
{
    if (!xs || !ys || count <= 2)
        return;
    n = count - 1;
    const int len = n + 1;
    x = new double[len];
    y = new double[len];
    h = new double[len];
    upper = new double[len];
    slope = new double[len];
    lower = new double[len];
    diagonal = new double[len];
    std::copy(xs, xs + len, x);
    std::copy(ys, ys + len, y);
    valid = fit();
}

CCubicSplineInterpolation::~CCubicSplineInterpolation()
{
    release();
}

// The nulled pointers make a second call harmless and a later fit() return false. x_out and y_out
// point into the caller's arrays, so they are dropped, not deleted.
void CCubicSplineInterpolation::release()
{
    delete[] x;
    delete[] y;
    delete[] h;
    delete[] upper;
    delete[] slope;
    delete[] lower;
    delete[] diagonal;
    x = y = h = upper = slope = lower = diagonal = nullptr;
    x_out = y_out = nullptr;
    n = m = 0;
    valid = false;
}

// Each inner sample gives one equation: lower * left slope + 2 * own slope + upper * right slope =
// right-hand side. The array slope holds the right-hand sides first and the solved slopes at the
// end, so each call rebuilds the coefficients from x and y.
bool CCubicSplineInterpolation::fit()
{
    if (!x || n < 2)
        return false;
    for (int i = 0; i < n; ++i) {
        h[i] = x[i + 1] - x[i];
        // Equal or falling neighbours (or a NaN) have no spline through them.
        if (!(h[i] > 0.0) || !std::isfinite(h[i]))
            return false;
    }
    h[n] = 0.0;
    for (int i = 1; i < n; ++i) {
        upper[i] = h[i - 1] / (h[i - 1] + h[i]);
        lower[i] = 1.0 - upper[i];
        slope[i] = 3.0 * (lower[i] * (y[i] - y[i - 1]) / h[i - 1] + upper[i] * (y[i + 1] - y[i]) / h[i]);
    }
    // A zero second derivative at the ends gives 2 * slope[0] + slope[1] = 3 * secant, and its
    // mirror image at n.
    upper[0] = 1.0;
    lower[0] = 0.0;
    slope[0] = 3.0 * (y[1] - y[0]) / h[0];
    upper[n] = 0.0;
    lower[n] = 1.0;
    slope[n] = 3.0 * (y[n] - y[n - 1]) / h[n - 1];
    for (int i = 0; i <= n; ++i)
        diagonal[i] = 2.0;

    // Forward elimination: row 0 is divided by 2, so upper[0] becomes 0.5, and with equal spacing
    // the next pivot is 2 - 0.5 * 0.5 = 1.75.
    for (int i = 1; i <= n; ++i) {
        const double p = diagonal[i - 1];
        if (std::fabs(p) <= k_min_pivot)
            return false;
        upper[i - 1] /= p;
        slope[i - 1] /= p;
        diagonal[i] -= lower[i] * upper[i - 1];
        slope[i] -= lower[i] * slope[i - 1];
    }
    if (std::fabs(diagonal[n]) <= k_min_pivot)
        return false;
    slope[n] /= diagonal[n];
    for (int i = n - 1; i >= 0; --i)
        slope[i] -= upper[i] * slope[i + 1];
    return true;
}

int CCubicSplineInterpolation::interval_of(double xv) const
{
    if (xv < x[0] || xv <= x[1])
        return 0;
    if (xv > x[n])
        return n - 1;
    // Smallest k >= 1 with xv <= x[k+1].
    const double* it = std::lower_bound(x + 2, x + n + 1, xv);
    // With samples at 0, 1, 2, 3 and xv = 2 the search stops at index 2 and gives interval 1: an
    // inner sample belongs to the interval on its left.
    return static_cast<int>(it - x) - 1;
}

// Hermite form: a + b equals hk, so at x[k], where b is 0, the sum reduces to y[k].
double CCubicSplineInterpolation::segment(int k, double xv) const
{
    const double a = x[k + 1] - xv;
    const double b = xv - x[k];
    const double hk = h[k];
    return (y[k] * (3.0 * a * a * hk - 2.0 * a * a * a) + y[k + 1] * (3.0 * b * b * hk - 2.0 * b * b * b))
               / (hk * hk * hk)
           + (slope[k] * a * a * b - slope[k + 1] * b * b * a) / (hk * hk);
}

double CCubicSplineInterpolation::evaluate(double xv) const
{
    if (!valid || std::isnan(xv))
        return std::numeric_limits<double>::quiet_NaN();
    return segment(interval_of(xv), xv);
}

bool CCubicSplineInterpolation::resample(int count, double* xo, double* yo)
{
    if (!valid || count < 2 || !xo || !yo)
        return false;
    m = count - 1;
    x_out = xo;
    y_out = yo;
    const double step = (x[n] - x[0]) / m;
    xo[0] = x[0];
    yo[0] = y[0];
    for (int i = 1; i <= m; ++i) {
        // Rounding may put the last abscissa just past x[n]; interval_of then still gives the last
        // interval.
        const double xv = x[0] + i * step;
        xo[i] = xv;
        yo[i] = segment(interval_of(xv), xv);
    }
    return true;
}

bool spline_resample_to(int n, double* x, double* y, int count)
{
    // The count arrives as a 16-bit sample number in the callers' buffers.
    if (n <= 2 || n > 0xFFFF || count < 2)
        return false;
    CCubicSplineInterpolation spline(x, y, n);
    return spline.resample(count, x, y);
}

void spline_resample(int n, double* x, double* y)
{
    spline_resample_to(n, x, y, current_points());
}

void resample_curve(const double* x, const double* y, int n, double from, double to, int count, double* out,
                    curve_kind kind)
{
    if (!x || !y || !out || n < 1 || count < 1)
        return;
    if (n == 1) {
        std::fill_n(out, count, y[0]);
        return;
    }
    const bool phase = kind == curve_kind::phase_deg;
    std::vector<double> v(y, y + n);
    std::vector<double> turns(static_cast<size_t>(n), 0.0);
    if (phase) {
        for (size_t j = 1; j < v.size(); ++j) {
            // Measured from the neighbour already unwrapped, so turns accumulate: 355 then 5 gives
            // 360 * round(350 / 360) = 360, and the sample becomes 365.
            turns[j] = 360.0 * std::round((v[j - 1] - y[j]) / 360.0);
            v[j] = y[j] + turns[j];
        }
    }
    const CCubicSplineInterpolation spline(x, v.data(), n);
    const double step = count > 1 ? (to - from) / (count - 1) : 0.0;
    for (int i = 0; i < count; ++i) {
        // Searching only the inner samples keeps k within 0...n - 2, so k + 1 is a valid index for
        // any q.
        const double q = from + step * i;
        // The samples k and k + 1 around q (the first or last two outside them).
        const int k = static_cast<int>(std::upper_bound(x + 1, x + n - 1, q) - x) - 1;
        double value = 0.0;
        if (spline.is_valid()) {
            value = spline.evaluate(q);
        } else {
            const double t = (q - x[k]) / (x[k + 1] - x[k]);
            value = v[static_cast<size_t>(k)] + (v[static_cast<size_t>(k + 1)] - v[static_cast<size_t>(k)]) * t;
        }
        // The result is not wrapped again: halfway between just two samples, 2 and 350 (unwrapped
        // to -10), it is -4.
        if (phase)
            value -= turns[static_cast<size_t>(q - x[k] <= x[k + 1] - q ? k : k + 1)];
        out[i] = value;
    }
}
