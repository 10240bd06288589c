// Limit lines: samples, alarm test, read-outs and the F7/F8 step.
#include "measure/core/measure_tools.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace measure_tools {

namespace {

const char* const k_limit_titles[k_limit_count][2] = {
    {QT_TRANSLATE_NOOP("QObject", "Limit1[X]"), QT_TRANSLATE_NOOP("QObject", "Limit1[Y]")},
    {QT_TRANSLATE_NOOP("QObject", "Limit2[X]"), QT_TRANSLATE_NOOP("QObject", "Limit2[Y]")},
    {QT_TRANSLATE_NOOP("QObject", "Limit3[X]"), QT_TRANSLATE_NOOP("QObject", "Limit3[Y]")},
    {QT_TRANSLATE_NOOP("QObject", "Limit4[X]"), QT_TRANSLATE_NOOP("QObject", "Limit4[Y]")},
    {QT_TRANSLATE_NOOP("QObject", "Limit5[X]"), QT_TRANSLATE_NOOP("QObject", "Limit5[Y]")},
};

// Tests points first..last (last may be fractional) against a level.
bool segment_violated(const double* trace, int n, int first, double last, double level)
{
    for (int i = first; i < n && i <= last; ++i)
        if (trace[i] >= level)
            return true;
    return false;
}

}  // namespace

QVector<QPointF> limit_samples(int type, const double xs[k_limit_count],
                               const double ys[k_limit_count], double start, double sign)
{
    QVector<QPointF> s;
    if (type == 1) {
        s.append(QPointF(0.0, sign * ys[0]));
        s.append(QPointF(xs[0] - start, sign * ys[0]));
    } else if (type == 0) {
        // Steps: each level holds from the previous point's X up to its own X.
        s.append(QPointF(0.0, sign * ys[0]));
        for (int k = 0; k < k_limit_count; ++k)
            s.append(QPointF(xs[k] - start, sign * ys[k]));
    }
    return s;
}

bool limit_violated(int type, const double xs[k_limit_count], const double ys[k_limit_count],
                    const double* trace, int n, int mode, double start, double stop,
                    const double* axis)
{
    double ends[k_limit_count];
    for (int k = 0; k < k_limit_count; ++k)
        ends[k] = limit_point_index(position_to_index(xs[k], mode, start, stop, n, axis), n);
    return limit_scan(type, ends, ys, trace, n);
}

bool limit_scan(int type, const double ends[k_limit_count], const double ys[k_limit_count],
                const double* trace, int n)
{
    if (!trace || n <= 0)
        return false;
    if (type == 1)
        return segment_violated(trace, n, 0, ends[0], ys[0]);
    if (type != 0)
        return false;
    bool violated = false;
    double previous = 0.0;
    for (int k = 0; k < k_limit_count; ++k) {
        const double end = ends[k];
        const int first = static_cast<int>(previous);
        // A point on the boundary of two segments is tested against both levels.
        if (end >= first && segment_violated(trace, n, first, end, ys[k]))
            violated = true;
        previous = end;
    }
    return violated;
}

QString limit_value_text(double value, const QString& unit)
{
    return general_text(value) + unit;
}

QString limit_entry_title(int point, int axis)
{
    if (point < 0 || point >= k_limit_count)
        return QString();
    return QCoreApplication::translate("QObject", k_limit_titles[point][axis == 1 ? 1 : 0]);
}

double step_limit_level(double y, double end, double direction)
{
    if (std::fabs(10.0 * y - 10.0 * end) < 1.0)
        return end;
    // A level already past the end (kept from the partner mode) is not pushed further out.
    if ((direction > 0 && y > end) || (direction < 0 && y < end))
        return y;
    return (10.0 * y + direction) / 10.0;
}

void order_limit_x(double xs[k_limit_count])
{
    for (int j = 0; j < k_limit_count - 1; ++j)
        if (xs[j] > xs[j + 1])
            xs[j + 1] = xs[j];
}

double follow_span(double x, double old_stop, double start, double stop)
{
    // The same stop seen through a unit conversion may differ in its last bits.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(old_stop));
    if (std::fabs(x - old_stop) <= tolerance)
        return stop;
    return clamp_to_span(x, start, stop);
}

double default_limit_level(int mode)
{
    return mode == 1 || mode == 3 ? 50.0 : -10.0;
}

}  // namespace measure_tools
