/*
 * Converts distances between metres and feet so that a range survives unit switches and files.
 * distance_in_unit applies the bare factor, distance_kept_in_unit chooses the rounding on top of
 * it, and the file reader and the comparison build on both. Unit 1 means feet; any other value
 * counts as metres.
 */
#include "app/calfiles/distance_unit.h"

#include "app/base/csv_number_text.h"
#include "app/base/csv_table.h"
#include "app/state/state_tables.h"

#include <cmath>

double distance_in_unit(double value, int from_unit, int to_unit)
{
    const bool from_feet = from_unit == 1;
    const bool to_feet = to_unit == 1;
    if (from_feet == to_feet)
        return value;
    return to_feet ? value * g_feet_per_metre : value / g_feet_per_metre;
}

double distance_kept_in_unit(double value, int from_unit, int to_unit)
{
    if ((from_unit == 1) == (to_unit == 1) || !std::isfinite(value))
        return value;
    const double converted = distance_in_unit(value, from_unit, to_unit);
    const double tenths = distance_as_kept(converted);
    // 9.0687 m converts to 29.69999 ft; its tenths, 29.7, lead back to 9.0687 at six digits, so
    // 29.7 is returned. 10 m gives 32.75 ft, whose tenths do not lead back to 10, so 32.75 stays.
    if (same_as_written(value, distance_in_unit(tenths, to_unit, from_unit)))
        return tenths;
    return as_written(converted);
}

QString distance_unit_cell(int unit)
{
    return unit == 1 ? QStringLiteral("ft") : QStringLiteral("m");
}

file_distances read_distance_lines(const QVector<QStringList>& table, int first, int unit)
{
    file_distances d;
    bool start_ok = false;
    bool stop_ok = false;
    const double start = csv_cell_number(table, first, 1, &start_ok);
    const double stop = csv_cell_number(table, first + 1, 1, &stop_ok);
    // The unit cell of each line: 0, 1, -1 for none, -2 for a text no writer uses.
    const auto unit_of = [&table](int row) {
        if (row >= table.size() || table[row].size() < 3)
            return -1;
        const QString cell = table[row][2].trimmed();
        return cell == distance_unit_cell(0) ? 0 : cell == distance_unit_cell(1) ? 1 : -2;
    };
    const int start_unit = unit_of(first);
    // A unit on just one of the two lines also counts as a mismatch, -1 against 0 or 1.
    if (!start_ok || !stop_ok || start_unit == -2 || start_unit != unit_of(first + 1))
        return d;
    d.ok = true;
    d.unit_in_file = start_unit;
    // Without a unit in the file, both units passed on are equal and the numbers stay untouched.
    const int from = start_unit < 0 ? unit : start_unit;
    d.start = distance_kept_in_unit(start, from, unit);
    d.stop = distance_kept_in_unit(stop, from, unit);
    return d;
}

bool same_distance_as_kept(double distance, int unit, double other, int other_unit)
{
    if ((unit == 1) == (other_unit == 1))
        return same_as_written(distance, other);
    const double other_here = distance_in_unit(other, other_unit, unit);
    const double distance_there = distance_in_unit(distance, unit, other_unit);
    // One direction is not enough, because rounding loses digits. For 44.9 ft against 13.7 m, the
    // conversion is 44.8675, which fails the first two tests; its tenths, 44.9, then match.
    return distance == distance_kept_in_unit(other, other_unit, unit)
           || same_as_written(distance, other_here) || same_as_written(distance_there, other)
           || distance == distance_as_kept(other_here) || other == distance_as_kept(distance_there);
}
