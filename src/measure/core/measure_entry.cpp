// Range table and checks of the measurement screen's numeric entry panel.
#include "measure/core/measure_entry.h"

#include "measure/core/measure_tools.h"
#include "widgets/range_entry.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace measure_tools {

namespace {

QString generic(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString position_unit_text(const entry_context& c)
{
    if (is_dtf_mode(c.mode))
        return c.unit_index == 1 ? generic(" Feet") : generic(" m");
    return generic(" MHz");
}

QString level_unit_text(const entry_context& c)
{
    // VSWR is a ratio; the spectrum's levels (mode 5) are shown without a unit here.
    return (c.mode == 1 || c.mode == 3 || c.mode == 5) ? QString() : generic(" dB");
}

// The screens show DTF distances with one decimal, frequencies and levels in six
// significant digits.
int position_decimals(const entry_context& c)
{
    return is_dtf_mode(c.mode) ? 1 : k_shown_six_digits;
}

// Checks n against [min, max] and returns it, moved onto a bound it touches. A number
// typed as the screen shows a bound is that bound (`decimals` as within_shown_range).
// Bounds that come from arithmetic on positions (a delta marker's shifted range,
// distances from the DTF axis) carry rounding residue, so a number typed exactly as the
// bound the box shows is accepted: the tolerance is far below the three decimals the
// field admits.
double check(entry_result* r, double min, double max, double n, int decimals = k_shown_six_digits)
{
    r->min = min;
    r->max = max;
    const double tolerance = 1e-9 * std::max({1.0, std::fabs(min), std::fabs(max)});
    if (within_shown_range(n, min - tolerance, max + tolerance, decimals)) {
        r->status = entry_accepted;
        return std::min(std::max(n, min), max);
    }
    r->status = entry_refused;
    r->write = write_nothing;
    // The bounds as the screen shows them: a stop held at 98.25 ft reads 98.3 there.
    r->line1 = generic("Minium Input Range: ") + general_text(shown_bound(min, decimals)) + r->unit;
    r->line2 = generic("Maxium Input Range: ") + general_text(shown_bound(max, decimals)) + r->unit;
    return n;
}

}  // namespace

QString entry_input_pattern()
{
    return QStringLiteral("^-?[0-9]{1,4}(?:\\.\\d{1,3})?$|(^\\t?$)");
}

bool parse_entry_text(const QString& text, double* number)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *number = v;
    return true;
}

entry_result evaluate_entry(const QString& text, const entry_context& c)
{
    entry_result r;
    double n = 0.0;
    if (!parse_entry_text(text, &n)) {
        r.status = entry_empty;
        return r;
    }
    r.has_number = true;
    r.number = n;
    const double s = c.row_sign;

    switch (c.target) {
    case entry_marker:
        r.unit = position_unit_text(c);
        r.write = write_marker_x;
        if (c.marker_type == marker_delta) {
            // A delta marker is typed as its offset from M1.
            r.value = c.marker1_x + check(&r, c.start - c.marker1_x, c.stop - c.marker1_x, n, position_decimals(c));
        } else {
            r.value = check(&r, c.start, c.stop, n, position_decimals(c));
        }
        break;
    case entry_limit:
        if (c.limit_axis == 1) {
            // Levels are typed as drawn (losses positive) and held as typed x sign.
            r.unit = level_unit_text(c);
            r.write = write_limit_y;
            r.value = s * check(&r, std::min(c.row_bottom * s, c.row_top * s),
                                std::max(c.row_bottom * s, c.row_top * s), n);
        } else {
            r.unit = position_unit_text(c);
            r.write = write_limit_x;
            r.value = check(&r, c.start, c.stop, n, position_decimals(c));
        }
        break;
    case entry_scale: {
        r.unit = level_unit_text(c);
        r.number = n * s;  // a scale line's input is its held value
        double lo, hi;     // range of the held value
        // The range keeps a height: a line stays one step of the field (its third
        // decimal) clear of the other, so the box names exactly what the field takes.
        if (c.scale_target == 1) {
            r.write = write_scale_max;
            lo = c.scale_min + k_scale_line_step;
            hi = c.row_top;
        } else {
            r.write = write_scale_min;
            lo = c.row_bottom;
            hi = c.scale_max - k_scale_line_step;
        }
        // Multiplying by the sign is exact, so testing the typed number against the
        // typed range equals testing the held value; the box shows the typed range, whose
        // bounds are the held bounds times the sign (smaller first).
        r.value = s * check(&r, s < 0 ? hi * s : lo * s, s < 0 ? lo * s : hi * s, n);
        break;
    }
    default:
        r.status = entry_untargeted;
        r.write = write_nothing;
        break;
    }
    return r;
}

int right_page_after_enter(int target)
{
    switch (target) {
    case entry_marker: return 3;
    case entry_limit: return 4;
    case entry_scale: return 5;
    default: return -1;
    }
}

int right_page_after_cancel(int target)
{
    switch (target) {
    case entry_marker: return 2;
    case entry_limit: return 4;
    case entry_scale: return 5;
    default: return -1;
    }
}

}  // namespace measure_tools
