/*
 * Rounds numbers to the digits a file or a field shows and decides how they may move when rounding
 * would break a limit. Rounding goes through text and back, so a kept number is exactly what
 * reading its printed form gives. The directed roundings build on value_as_kept, kept_within adds
 * a range to them, and keep_edges applies both to a start and a stop.
 */
#include "app/base/csv_number_text.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------
// CSV text

QString csv_number(double value)
{
    return QString::number(value, 'g', 6);
}

void append_csv_number(QByteArray& out, double value)
{
    out += csv_number(value).toLatin1();
}

int significant_digits(const QString& text)
{
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (!c.isDigit())
            continue;
        // Zeros count only after the first other digit: "0.050" has two, "100" three.
        if (leading && c == QLatin1Char('0'))
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

double as_written(double value)
{
    return value_as_kept(value, kept_digits::six_significant);
}

double value_as_kept(double value, kept_digits digits)
{
    if (!std::isfinite(value))
        return value;
    // Tenths as the fields show them ("%.1f" read back), so what is kept is what is shown.
    return digits == kept_digits::tenths ? QString::number(value, 'f', 1).toDouble() : csv_number(value).toDouble();
}

namespace {
// The step of the last digit kept of `kept`.
double last_kept_digit(double kept, kept_digits digits)
{
    if (digits == kept_digits::tenths)
        return 0.1;
    // Six digits put the last one five places below the first: 1000 has log10 3, so the step is
    // 0.01. Zero has no logarithm and takes a fixed step.
    return kept == 0.0 ? 1e-5 : std::pow(10.0, std::floor(std::log10(std::fabs(kept))) - 5.0);
}
} // namespace

double value_as_kept_at_least(double value, kept_digits digits)
{
    const double kept = value_as_kept(value, digits);
    // Binary noise of a sum (1234.57 + 1, 12.7 - 1) is no lost digit.
    const double noise = 1e-9 * (digits == kept_digits::tenths ? std::max(std::fabs(value), 1.0) : std::fabs(value));
    if (!std::isfinite(kept) || kept >= value - noise)
        return kept;
    // 1000.004 is first kept as 1000, which is below it, so one step gives 1000.01. Rounding again
    // removes the binary noise of the addition.
    return value_as_kept(kept + last_kept_digit(kept, digits), digits);
}

double value_as_kept_at_most(double value, kept_digits digits)
{
    // Negating turns "not below" into "not above", so both directions share one rule.
    return -value_as_kept_at_least(-value, digits);
}

double distance_as_kept(double value)
{
    return value_as_kept(value, kept_digits::tenths);
}

double as_written_at_least(double value)
{
    return value_as_kept_at_least(value, kept_digits::six_significant);
}

double as_written_at_most(double value)
{
    return value_as_kept_at_most(value, kept_digits::six_significant);
}

namespace {
double kept_within(double value, const value_range& range, kept_digits digits)
{
    const double kept = value_as_kept(value, digits);
    // With a highest of 1234.567, that same value would round to 1234.57, so 1234.56 is returned.
    // A value already outside the range is only rounded, not pulled in.
    if (kept > range.highest && value <= range.highest)
        return value_as_kept_at_most(range.highest, digits);
    if (kept < range.lowest && value >= range.lowest)
        return value_as_kept_at_least(range.lowest, digits);
    return kept;
}
} // namespace

double as_written_within(double value, double lowest, double highest)
{
    return kept_within(value, {lowest, highest}, kept_digits::six_significant);
}

void keep_edges(const kept_edges_rule& rule, bool move_stop, double* start, double* stop)
{
    *start = kept_within(*start, rule.start, rule.digits);
    *stop = kept_within(*stop, rule.stop, rule.digits);
    // Rounding noise of the subtraction is no lack of gap.
    if (*stop - *start >= rule.gap - 1e-9)
        return;
    // For 999.002 and 1000.004 with a gap of 1, the stop was rounded to 1000; 1000.002 is then
    // rounded up to 1000.01.
    if (move_stop)
        *stop = value_as_kept_at_least(*start + rule.gap, rule.digits);
    else
        *start = std::max(value_as_kept_at_most(*stop - rule.gap, rule.digits), rule.start.lowest);
}


bool same_as_written(double in_file, double in_force)
{
    // The texts tell 0 and -0 apart; the numbers do not.
    return in_file == in_force || csv_number(in_file) == csv_number(in_force);
}
