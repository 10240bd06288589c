// Y scale, smoothing, spike filter and clamping of the measurement traces.
#include "measure/core/measure_tools.h"

#include <algorithm>
#include <cmath>

namespace measure_tools {

namespace {

// Drops the sign of a text that reads as zero, so a trace of 0 dB never shows "-0.00".
QString strip_negative_zero(QString s)
{
    if (!s.startsWith(QLatin1Char('-')))
        return s;
    for (int i = 1; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Digits of the exponent say nothing about the value being zero, so the search ends here.
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (c.isDigit() && c != QLatin1Char('0'))
            return s;
    }
    return s.mid(1);
}

}  // namespace

QString fixed_text(double value, int decimals)
{
    return strip_negative_zero(QString::number(value, 'f', decimals));
}

QString general_text(double value)
{
    return strip_negative_zero(QString::number(value, 'g', 6));
}

bool scan_min_max(const double* values, int n, double* min_out, double* max_out)
{
    bool found = false;
    double mn = 0.0;
    double mx = 0.0;
    // Null, empty or wholly non-finite input returns false and leaves both outputs untouched.
    for (int i = 0; values && i < n; ++i) {
        const double v = values[i];
        if (!std::isfinite(v))
            continue;
        if (!found) {
            mn = mx = v;
            found = true;
        } else {
            if (v < mn)
                mn = v;
            if (v > mx)
                mx = v;
        }
    }
    if (found) {
        *min_out = mn;
        *max_out = mx;
    }
    return found;
}

void widen_min_max(double v, double* min_io, double* max_io)
{
    if (!std::isfinite(v))
        return;
    if (v < *min_io)
        *min_io = v;
    if (v > *max_io)
        *max_io = v;
}

y_range widen_to_min_span(y_range r, double min_span)
{
    if (r.top - r.bottom >= min_span)
        return r;
    // Grows evenly around the middle: 3..4 with a minimum span of 5 becomes 1..6.
    const double middle = (r.top + r.bottom) / 2.0;
    r.bottom = middle - min_span / 2.0;
    r.top = middle + min_span / 2.0;
    return r;
}

y_range auto_range(double min, double max, double factor_min, double factor_max, double min_span)
{
    y_range r;
    r.bottom = min * factor_min;
    r.top = max * factor_max;
    // Data of 1..2 with factors 0.9 and 1.1 give 0.9..2.2 and end here. Data of -10..10 with 1.1
    // and 0.9 give -11..9, which cuts the top off, so the code below sets it to 10 + 0.1 * 20 =
    // 12.
    if (r.bottom <= min && r.top >= max)
        return widen_to_min_span(r, min_span);
    // The factors only widen data that lie on one side of zero; elsewhere widen by
    // the same fraction of the span (or of the level, for a flat trace).
    double span = max - min;
    if (span <= 0.0)
        span = std::max(std::fabs(min), std::fabs(max));
    if (r.bottom > min)
        r.bottom = min - std::fabs(factor_min - 1.0) * span;
    if (r.top < max)
        r.top = max + std::fabs(factor_max - 1.0) * span;
    return widen_to_min_span(r, min_span);
}

bool auto_scale(const auto_scale_input& in, y_range* out)
{
    double mn = 0.0;
    double mx = 0.0;
    bool found = scan_min_max(in.trace, in.n, &mn, &mx);
    // The first finite value seeds both bounds, so limit levels or extra values alone can set a
    // scale when the trace has no finite point.
    auto take = [&](double v) {
        if (!std::isfinite(v))
            return;
        if (!found) {
            mn = mx = v;
            found = true;
        } else {
            widen_min_max(v, &mn, &mx);
        }
    };
    if (in.limit_on) {
        // Type 1 has a single level, so the other stored levels must not stretch the scale.
        if (in.limit_type == 1) {
            take(in.limit_y[0]);
        } else if (in.limit_type == 0) {
            for (double y : in.limit_y)
                take(y);
        }
    }
    if (in.has_extra) {
        take(in.extra_min);
        take(in.extra_max);
    }
    if (!found)
        return false;
    *out = auto_range(mn, mx, in.factor_min, in.factor_max, in.min_span);
    return true;
}

void smooth_trace(double* v, int n)
{
    if (!v || n <= 6)
        return;
    // The filter works in place: the three points before i are already smoothed, the three after
    // it are still raw. The weights add up to 16 and 0.0625 is 1/16, so a constant trace keeps its
    // level. The first and last three points stay as they are.
    for (int i = 3; i <= n - 4; ++i) {
        v[i] = (v[i - 3] + 2.0 * v[i - 2] + 3.0 * v[i - 1] + 4.0 * v[i] + 3.0 * v[i + 1]
                + 2.0 * v[i + 2] + v[i + 3])
               * 0.0625;
    }
}

double spike_threshold(int mode)
{
    return is_dtf_mode(mode) ? 9999.0 : 5.0;
}

void despike_trace(double* v, int n, double threshold)
{
    // Traces of fewer than four points are left alone.
    if (!v || n - 2 <= 1)
        return;
    for (int i = 1; i <= n - 3; ++i) {
        // Only a point that stands apart from both neighbours is replaced: with threshold 5, the
        // run 1, 9, 2 becomes 1, 1.5, 2. In 1, 9, 9, 2 the two high points protect each other and
        // stay.
        if (std::fabs(v[i] - v[i - 1]) > threshold && std::fabs(v[i] - v[i + 1]) > threshold)
            v[i] = (v[i - 1] + v[i + 1]) / 2.0;
    }
}

}  // namespace measure_tools
