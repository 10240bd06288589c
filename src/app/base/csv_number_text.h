#pragma once
// Numbers as every stored file writes them (six significant digits) and as values are
// kept in force (those digits, or the tenths of a distance), the two edges of a range
// kept apart at those digits, and whether a number read from a file stands for the
// value in force.
#include "app/base/stored_limits.h"

#include <QByteArray>
#include <QString>

// --- CSV text helpers ---------------------------------------------------------------
// Six significant digits, the shorter of fixed and exponent form (6000 -> "6000",
// 1.5e-05 -> "1.5e-05").
QString csv_number(double value);
// Appends csv_number(value) to a file being built.
void append_csv_number(QByteArray& out, double value);
// The significant digits a number's text is written with ("0.01235" 4, "-1.2e-05" 2,
// "0" none).
int significant_digits(const QString& text);

// The number a file holds of `value`: csv_number read back. A value kept in force as
// this is the one the settings and every file keep, so a restart changes nothing. A
// value that is no finite number comes back as it is.
double as_written(double value);

// The nearest number a file holds that is not below `value` (999.001 -> 999.001,
// 1000.004 -> 1000.01, not the 1000 as_written makes of it), and the nearest that is not
// above it: for a value that must stay at least a gap from another, or inside a bound.
double as_written_at_least(double value);
double as_written_at_most(double value);

// `value` as a file holds it, kept in [lowest, highest]: a value in range never leaves
// it by its rounding (a bound of more digits than a file keeps is approached from
// inside).
double as_written_within(double value, double lowest, double highest);

// --- values as kept ---------------------------------------------------------------
// The digits a kind of value is taken with: six significant digits (the sweep's edges,
// csv_number, and a DTF distance as held in force, in the settings and in every file),
// or one decimal (a DTF distance as its field, the measurement screen's left panel and
// its axis show it, and so as it is typed).
enum class kept_digits { six_significant, tenths };
// `value` at those digits (as_written for six digits; 12.34 -> 12.3 for tenths), and the
// nearest such number not below it and not above it. A value that is no finite number
// comes back as it is.
double value_as_kept(double value, kept_digits digits);
double value_as_kept_at_least(double value, kept_digits digits);
double value_as_kept_at_most(double value, kept_digits digits);
// A distance as its field shows and takes it: one decimal.
double distance_as_kept(double value);

// The two edges of a range kept together: each edge in its range, at the digits kept,
// and the stop at least `gap` above the start at those digits.
struct kept_edges_rule {
    value_range start;
    value_range stop;
    double gap;
    kept_digits digits;
};
// The one rule for two edges at the digits kept, at least a gap apart: each edge taken
// at its digits inside its range (a value in range never leaves it by its rounding);
// when that brings them closer than the gap (999.002 .. 1000.004 at six digits would be
// 999.002 .. 1000), the edge the user did not give way, away from the other: the stop
// up (`move_stop`) or the start down, never below its range. The sweep entries, the
// spectrum's, the DTF distances, the signal list and the data-file import all keep
// their edges by it.
void keep_edges(const kept_edges_rule& rule, bool move_stop, double* start, double* stop);

// Whether a number read from a file stands for the value in force: the same at the six
// significant digits every file is written with (csv_number). A value of more digits (a
// 1234.567 MHz start, 40 ft turned into 12.2137... m) is written rounded, so the file
// written from it must still count as its own; a file of another value never does.
bool same_as_written(double in_file, double in_force);
