// Marker search, positions, read-outs and the marker keys' state changes.
#include "measure/core/measure_tools.h"

#include <algorithm>
#include <cmath>

namespace measure_tools {

namespace {

// Converts between X positions and point indices, finds trace extremes, formats marker read-outs
// and moves or switches markers. Frequency modes map linearly between start and stop, while
// distance modes look positions up on the axis array. nearest_marker_point joins both directions,
// and step_marker_position builds on it so that a key press reaches another drawn point where
// there is one. Nothing is kept between calls: marker arrays and the active index belong to the
// caller, and the toggles change them in place.
const double k_first_tolerance = 0.0005;
const double k_second_tolerance = 0.001;
// Slack for the rounding that builds up when a position is stepped by 0.1 many times.
const double k_edge = 1e-8;

QString delta_name(int k)
{
    return QString::fromUtf8("\xE2\x96\xB3M%1%2").arg(k + 1).arg(1);
}

}  // namespace

int find_axis_index(const double* axis, int n, double x)
{
    if (!axis)
        return -1;
    // The whole axis is tried with the tight tolerance first, so a point 0.0008 away cannot win
    // over a later one that is 0.0002 away.
    for (int j = 0; j < n; ++j)
        if (std::fabs(axis[j] - x) < k_first_tolerance)
            return j;
    for (int j = 0; j < n; ++j)
        if (std::fabs(axis[j] - x) < k_second_tolerance)
            return j;
    return -1;
}

double position_to_index(double x, int mode, double start, double stop, int n, const double* axis)
{
    // A distance that matches no axis point falls through to the linear formula. Its result may be
    // fractional or outside 0..n-1, so callers have to clamp or round it.
    if (is_dtf_mode(mode)) {
        const int j = find_axis_index(axis, n, x);
        if (j >= 0)
            return j;
    }
    const double span = stop - start;
    if (n < 2 || span == 0.0 || !std::isfinite(span))
        return 0.0;  // a zero span has a single position
    // With start 100, stop 200 and n 101, x = 150.5 gives 50.5.
    return (x - start) * (n - 1) / span;
}

int marker_point_index(double f, int n)
{
    if (n <= 0 || !(f > 0.0))
        return 0;  // negatives and NaN
    // Tested before the cast below, because converting an infinite or huge double to int is
    // undefined.
    if (f >= n - 1)
        return n - 1;
    // Halves go to the lower point: 2.5 gives 2 and 2.6 gives 3. step_to_next_point relies on this
    // rule.
    return static_cast<int>(std::ceil(f - 0.5));
}

int nearest_axis_index(const double* axis, int n, double x)
{
    int best = 0;
    // The search ends at the first drop, so an axis of 0, 1, 2, 0 is searched up to the 2. On
    // equal distance the lower index stays, and a null axis gives 0.
    for (int j = 1; axis && j < n && axis[j] >= axis[j - 1]; ++j)
        if (std::fabs(axis[j] - x) < std::fabs(axis[best] - x))
            best = j;
    return best;
}

marker_point nearest_marker_point(double x, int mode, double start, double stop, int n,
                                  const double* axis)
{
    marker_point p;
    if (n <= 0) {
        p.position = start;
        return p;
    }
    if (is_dtf_mode(mode) && axis) {
        // The distance axis need not start at the span start nor be evenly spaced as
        // the span is, so the nearest point is looked up on the axis itself.
        p.index = nearest_axis_index(axis, n, x);
    } else {
        p.index = marker_point_index(position_to_index(x, mode, start, stop, n, nullptr), n);
    }
    // The position is read back from the index, so both name the same point even if x lay between
    // two.
    p.position = index_to_position(p.index, mode, start, stop, n, axis);
    return p;
}

double limit_point_index(double f, int n)
{
    if (n <= 0 || !(f > 0.0))
        return 0.0;
    if (f > n - 1)
        return n - 1;
    // The fraction is kept, unlike in marker_point_index, since the limit scan compares whole
    // indices against it: an end of 4.7 covers points up to 4.
    return f;
}

int extreme_index_in(const double* values, int n, double sign, bool valley,
                     double drawn_min, double drawn_max)
{
    if (!values || n <= 0)
        return 0;
    // A negative sign turns the trace over, so valley and peak refer to the raw values. Raw 10 and
    // 20 with sign -1 are drawn as -10 and -20; the valley is then the drawn maximum -10, index 0.
    double target;
    if (sign < 0)
        target = valley ? drawn_max : drawn_min;
    else
        target = valley ? drawn_min : drawn_max;
    for (int i = 0; i < n; ++i)
        if (std::fabs(sign * values[i] - target) < k_first_tolerance)
            return i;
    for (int i = 0; i < n; ++i)
        if (std::fabs(sign * values[i] - target) < k_second_tolerance)
            return i;
    // No match gives 0 as well, so a caller cannot tell it from a hit on the first point.
    return 0;
}

int extreme_index(const double* values, int n, double sign, bool valley)
{
    double lo = 0.0;
    double hi = 0.0;
    bool found = false;
    for (int i = 0; values && i < n; ++i) {
        const double d = sign * values[i];
        if (!std::isfinite(d))
            continue;
        if (!found) {
            lo = hi = d;
            found = true;
        } else {
            if (d < lo)
                lo = d;
            if (d > hi)
                hi = d;
        }
    }
    if (!found)
        return 0;
    // The bounds are searched for again with a tolerance, so of several nearly equal extremes the
    // first one is returned.
    return extreme_index_in(values, n, sign, valley, lo, hi);
}

double index_to_position(int index, int mode, double start, double stop, int n, const double* axis)
{
    // An index outside the axis is not read from it but goes through the linear formula below.
    if (is_dtf_mode(mode) && axis && index >= 0 && index < n)
        return axis[index];
    if (n < 2)
        return start;
    return start + (stop - start) / (n - 1) * index;
}

QString marker_plot_label(int k, int type)
{
    // M1 is the reference of the delta markers, so it keeps its plain name even with the delta
    // type.
    if (type == marker_delta && k > 0)
        return delta_name(k);
    return QStringLiteral("M%1").arg(k + 1);
}

QString marker_readout_prefix(int k, int type)
{
    return marker_plot_label(k, type) + QLatin1Char(':');
}

QString marker_entry_title(int k, bool delta)
{
    return marker_plot_label(k, delta ? marker_delta : marker_normal);
}

QString marker_diff_key_text(int k)
{
    if (k <= 0 || k >= k_marker_count)
        return QString();
    return QStringLiteral("M%1 - M1").arg(k + 1);
}

QString position_unit(int mode, int unit_index)
{
    if (is_dtf_mode(mode))
        return unit_index == 1 ? QStringLiteral("ft") : QStringLiteral("m");
    return QStringLiteral("MHz");
}

QString value_unit(int mode)
{
    return (mode == 1 || mode == 3) ? QString() : QStringLiteral("dB");
}

marker_readout marker_readout_texts(int k, int type, const double xs[k_marker_count],
                                    const double ys[k_marker_count], double sign, int mode,
                                    int unit_index, bool active)
{
    double p = xs[k];
    double v = sign * ys[k];
    // The sign is applied to the difference: raw values 10 for M1 and 12.5 for M2 with sign -1
    // read -2.50.
    if (type == marker_delta) {
        p = xs[k] - xs[0];
        v = sign * (ys[k] - ys[0]);
    }
    const QString prefix = marker_readout_prefix(k, type);
    marker_readout r;
    r.position = prefix + fixed_text(p, 3) + position_unit(mode, unit_index);
    // A marker over no measured trace has a place but no value.
    r.value = std::isfinite(v) ? prefix + fixed_text(v, 2) + value_unit(mode)
                               : prefix + QStringLiteral("---");
    if (active) {
        r.position = QLatin1Char('[') + r.position + QLatin1Char(']');
        r.value = QLatin1Char('[') + r.value + QLatin1Char(']');
    }
    return r;
}

double step_to_next_point(double x, int here, double step, bool up, double start, double stop, int n,
                          const std::function<double(int)>& position_of)
{
    double next = up ? x + step : x - step;
    // At either end the clamp makes neighbour equal to here; the plain step is then used and the
    // span limits below cap it.
    const int neighbour = std::clamp(here + (up ? 1 : -1), 0, std::max(n - 1, 0));
    if (n > 0 && position_of && neighbour != here) {
        // A step that ends nearer the point shown than the next one (halfway goes to the
        // lower point, as marker_point_index has it) shows nothing: the next point then.
        const double point = position_of(neighbour);
        const double halfway = (position_of(here) + point) / 2.0;
        // With points at 95, 100 and 105 and x = 100, a step of 1 up gives 101, not beyond the
        // halfway 102.5, so 105 is taken. Downwards 99 is still above 97.5, so 95 is taken.
        if (up ? next <= halfway : next > halfway)
            next = point;
    }
    if (up)
        return next > stop + k_edge ? stop : next;
    if (next < start - k_edge)
        return start;
    if (std::fabs(next) <= k_edge)
        return 0.0;  // lands on the origin rather than a rounding residue
    return next;
}

double step_marker_position(double x, int mode, double start, double stop, bool up, int n,
                            const double* axis)
{
    // A mode that is not valid leaves the marker where it is.
    if (!is_valid_mode(mode))
        return x;
    const marker_point here = nearest_marker_point(x, mode, start, stop, n, axis);
    return step_to_next_point(x, here.index, is_dtf_mode(mode) ? 0.1 : 1.0, up, start, stop, n,
                              [&](int i) { return index_to_position(i, mode, start, stop, n, axis); });
}

double clamp_to_span(double x, double start, double stop)
{
    // Expects start <= stop. A NaN fails both tests and is returned unchanged.
    if (x < start)
        return start;
    if (x > stop)
        return stop;
    return x;
}

bool any_marker_on(const bool on[k_marker_count])
{
    for (int i = 0; i < k_marker_count; ++i)
        if (on[i])
            return true;
    return false;
}

bool toggle_marker(bool on[k_marker_count], int type[k_marker_count], int* active, int edit)
{
    if (edit < 0 || edit >= k_marker_count)
        return false;
    // A stale active index is put back to M1 before it is used as an array index below.
    if (*active < 0 || *active >= k_marker_count)
        *active = 0;
    if (!on[edit]) {
        *active = edit;
        on[edit] = true;
        return true;
    }
    // When edit is already on, the switch acts on the active marker, which need not be edit.
    const int a = *active;
    on[a] = !on[a];
    if (on[a])
        return true;

    if (a == 0) {
        // Without M1 a delta marker has no reference.
        for (int i = 0; i < k_marker_count; ++i)
            if (type[i] == marker_delta)
                type[i] = marker_normal;
        for (int i = 1; i < k_marker_count; ++i)
            if (on[i]) {
                *active = i;
                break;
            }
    } else {
        // The nearest lower marker that is on becomes active, and a higher one only if there is
        // none below. With M3 and M5 on, switching M3 off makes M5 active.
        int next = -1;
        for (int i = a - 1; i >= 0 && next < 0; --i)
            if (on[i])
                next = i;
        for (int i = a + 1; i < k_marker_count && next < 0; ++i)
            if (on[i])
                next = i;
        if (next >= 0)
            *active = next;
    }
    if (!any_marker_on(on))
        *active = 0;
    return false;
}

bool toggle_all_markers(bool on[k_marker_count], bool* all_on, int* active)
{
    *active = 0;
    *all_on = !*all_on;
    // The flag decides, not the single states: if it was false and M2 was already on, all markers
    // end up on.
    for (int i = 0; i < k_marker_count; ++i)
        on[i] = *all_on;
    return *all_on;
}

}  // namespace measure_tools
