#include "widgets/range_entry.h"

#include "widgets/keypad_link.h"
#include "widgets/rvx_message_box.h"
#include "widgets/rvx_num_input.h"

#include "app/base/csv_number_text.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"

#include <QObject>
#include <QString>

#include <algorithm>

double shown_bound(double value, int decimals)
{
    return (decimals < 0 ? QString::number(value, 'g', 6) : QString::number(value, 'f', decimals)).toDouble();
}

bool within_shown_range(double x, double lowest, double highest, int decimals)
{
    return x >= std::min(lowest, shown_bound(lowest, decimals)) && x <= std::max(highest, shown_bound(highest, decimals));
}

range_entry_outcome check_range_entry(double x, double fmin, double fmax, int role,
                                      double partner)
{
    // What the field can hold now: an end of a pair stays 1 clear of its partner. A
    // partner outside the range (never left so by an entry) leaves only the one value
    // 1 from it, which keeps the pair in order.
    double lo = fmin;
    double hi = fmax;
    if (role == range_lower_end) {
        hi = std::min(fmax, partner - 1);
        lo = std::min(lo, hi);
    } else if (role == range_upper_end) {
        lo = std::max(fmin, partner + 1);
        hi = std::max(hi, lo);
    }
    range_entry_outcome r;
    // The bound nearest to what was typed, never the far one the user did not come near.
    r.stored = std::min(std::max(x, lo), hi);
    if (!within_shown_range(x, lo, hi)) {
        r.box = true;
        r.box_min = lo;
        r.box_max = hi;
    }
    // As the settings keep it (six significant digits), so that the field shows, and a
    // restart reads, the value in force.
    r.stored = as_written_within(r.stored, lo, hi);
    return r;
}

QString range_entry_min_line(double value, const QString& unit)
{
    return QObject::tr("Minium Input Range: ") + QString::number(value, 'g', 6) + unit;
}

QString range_entry_max_line(double value, const QString& unit)
{
    return QObject::tr("Maxium Input Range: ") + QString::number(value, 'g', 6) + unit;
}

void run_range_box(QObject* owner, double lowest, double highest, const QString& unit, range_box_after after)
{
    run_message_box(owner, 2, range_entry_min_line(lowest, unit), range_entry_max_line(highest, unit));
    if (after == range_box_after::value_held)
        frame_stays_on_entry_key(owner);
}

bool run_range_entry(QObject* owner, double* field, double fmax, double fmin, double partner,
                     int role, const QString& unit)
{
    double x = 0.0;
    if (!run_number_entry(owner, &x))
        return false;
    const range_entry_outcome r = check_range_entry(x, fmin, fmax, role, partner);
    *field = r.stored;
    if (r.box)
        run_range_box(owner, r.box_min, r.box_max, unit, range_box_after::value_held);
    return true;
}

QString dtf_min_span_text(int points_index)
{
    if (points_index >= 0 && points_index < 4)
        return g_min_delta_f_text[points_index];
    return QString::number(dtf_min_span(points_index), 'g', 6) + QStringLiteral(" MHz");
}

QString dtf_min_span_message(double span, int points_index)
{
    return QObject::tr("frequency interval") + QStringLiteral(" [") + QString::number(span, 'g', 6)
        + QStringLiteral(" MHz]") + QObject::tr(" must greater than MinΔF:") + dtf_min_span_text(points_index);
}
