/*
 * Works out distance limits, sweep refusals, display rows, partner traces and the texts that go
 * with them. The reach of a distance sweep is computed in reach_long alone; max_distance cuts it
 * to one decimal and reach_distance passes it on uncut. For a display, compose_display copies and
 * perhaps smooths the data, then lets combine_display bring in the memory and report which kind of
 * row came out. Nothing here keeps state between calls: settings and limits come from the shared
 * globals, and rows go into buffers the caller provides.
 */
#include "measure/core/measure_core.h"
#include "measure/core/measure_tools.h"

#include "widgets/range_entry.h"
#include "widgets/trace_screen_style.h"

#include "app/base/csv_file_names.h"
#include "app/base/csv_number_text.h"
#include "app/calfiles/distance_unit.h"
#include "app/base/file_io.h"
#include "app/calfiles/memory_traces.h"
#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/state/state_tables.h"
#include "app/base/stored_limits.h"
#include "engine/engine_processing.h"
#include "engine/return_loss.h"

#include <QObject>
#include <algorithm>
#include <cmath>

namespace measure_core {

namespace {
// The reach in metres is (n - 1) / span x 150 x vf, where 150 is half the speed of light in metres
// per microsecond and the span is in MHz. With 101 points over 100 MHz and vf 0.66 that is 99 m.
// Unit 1 gives feet.
long double reach_long(int n, double f0, double f1, double vf, int unit_index)
{
    // The cap is the double 4921.2 (just below 4921.2), so at the cap 10 x D truncates
    // to 49211: 4921.1 ft.
    const long double cap = unit_index == 1 ? static_cast<long double>(k_max_distance_cap) : 1500.0L;
    // Starting from the cap means that a zero or reversed span, or a single point, yields the cap
    // and never a division by zero.
    long double d = cap;
    const long double span = static_cast<long double>(f1) - static_cast<long double>(f0);
    if (span > 0.0L && n > 1) {
        d = static_cast<long double>(n - 1) / span * (150.0L * static_cast<long double>(vf));
        if (unit_index == 1)
            d *= static_cast<long double>(g_feet_per_metre);
    }
    // The test for a finite value is needed besides the comparison, since a NaN is not greater
    // than the cap and would slip through.
    if (!std::isfinite(static_cast<double>(d)) || d > cap)
        d = cap;
    if (d < 0.0L)
        d = 0.0L;
    return d;
}
} // namespace

double max_distance(int n, double f0, double f1, double vf, int unit_index)
{
    // Truncated, not rounded, so the limit does not exceed the real reach: 149.96 becomes 149.9.
    // The long double is kept up to this step to hold binary noise off the last digit.
    return static_cast<double>(std::trunc(10.0L * reach_long(n, f0, f1, vf, unit_index)) / 10.0L);
}

double reach_distance(int n, double f0, double f1, double vf, int unit_index)
{
    return static_cast<double>(reach_long(n, f0, f1, vf, unit_index));
}

bool within_reach(double distance, double reach)
{
    // Six digits of a distance at the reach may lie just above it; binary noise too.
    return distance <= as_written_at_least(reach) + 1e-9 * std::max(1.0, std::fabs(reach));
}

// Brings both distances into 0 to dmax with stop above start, and returns whether either one
// changed. With dmax 100, a start of 120 and a stop of 50, start is first cut to 99, then moved
// below the stop to 49.
bool clamp_distances(double dmax, double* start, double* stop)
{
    const double s0 = *start;
    const double e0 = *stop;
    if (!std::isfinite(*start))
        *start = 0.0;
    if (!std::isfinite(*stop))
        *stop = dmax;
    if (*start > dmax - 1.0)
        *start = dmax - 1.0;
    // This comes after the upper limit because dmax - 1 is negative for a dmax below 1.
    if (*start < 0.0)
        *start = 0.0;
    if (*stop > dmax)
        *stop = dmax;
    if (*stop < 0.0)
        *stop = 0.0;
    // A reversed or empty range would run the axis backwards or draw nothing: keep a
    // positive stop and open the range below it, else take the whole range.
    if (!(*stop > *start)) {
        if (!(*stop > 0.0))
            *stop = dmax;
        *start = std::max(0.0, std::min(*start, *stop - 1.0));
    }
    // Held as they are shown (Dmax - 1 comes out of a subtraction): one decimal.
    *start = distance_as_kept(*start);
    *stop = distance_as_kept(*stop);
    // Rounding to one decimal counts as a change too, and so does a NaN input, which is unequal to
    // everything.
    return *start != s0 || *stop != e0;
}

double convert_distance(double value, int from_unit, int to_unit)
{
    return distance_in_unit(value, from_unit, to_unit);
}

double min_delta_f(int points_index)
{
    return dtf_min_span(points_index);
}

QString min_delta_f_text(int points_index)
{
    return dtf_min_span_text(points_index);
}

bool span_ok(double start, double stop, int points_index)
{
    return dtf_span_ok(start, stop, points_index);
}

QString min_delta_f_message(double span, int points_index)
{
    return dtf_min_span_message(span, points_index);
}

QString min_delta_f_hint()
{
    return QObject::tr("Please fix this error in the parameter menu");
}

// Returns the first reason that applies, so the order decides what the user is told: a missing
// calibration is reported only once the settings themselves pass. The span rule holds for the DTF
// modes alone.
refusal check_sweep(int mode, double start, double stop, int points_index, double velocity,
                    bool cal_on)
{
    if (is_dtf_mode(mode) && !span_ok(start, stop, points_index))
        return refuse_span;
    // Written as a negated comparison so that a NaN velocity is refused as well.
    if (!(velocity > 0.0))
        return refuse_velocity;
    // The raw buffers hold 1536 points: a count no dialog offers (2207, from an edited
    // settings file) cannot be swept.
    if (points_index < 0 || points_index > 3)
        return refuse_points;
    if (!cal_on)
        return refuse_calibration;
    return refuse_none;
}

// Rows follow the order of the control keys, so a new key needs its row at the same place. Idle
// enables everything; while busy, the manual and auto-run columns differ only for
// btnMeasureSingleRun (key 6), which is off in auto-run. A key or state outside the table counts
// as disabled.
bool control_enabled(int key, int state)
{
    // Columns: busy manual, busy auto-run, idle manual, idle auto-run.
    static const bool table[k_control_keys][4] = {
        {false, false, true, true}, // btnMeasureCalibration
        {false, false, true, true}, // btnMeasureSet
        {false, false, true, true}, // btnMeasureScanSpeed
        {true, true, true, true},   // btnMeasureDisplay
        {true, true, true, true},   // btnMeasureDtoM
        {true, true, true, true},   // btnMeasureAutoRun
        {true, false, true, true},  // btnMeasureSingleRun
        {false, false, true, true}, // btnShortCut
        {false, false, true, true}, // btnMeasureModeSwitch
        {true, true, true, true},   // btnMeasureMark
        {true, true, true, true},   // btnMeasureLmt
        {true, true, true, true},   // btnMeasureAutoScale
        {true, true, true, true},   // btnMeasureFile
        {false, false, true, true}, // btnMeasureHome
    };
    if (key < 0 || key >= k_control_keys || state < 0 || state > 3)
        return false;
    return table[key][state];
}

QString power_mode_caption(int index)
{
    switch (index) {
    case 1:
        return QObject::tr("[Power Saving Mode]");
    case 2:
        return QObject::tr("[Standby Mode]");
    default:
        return QObject::tr("[Standard Mode]");
    }
}

QString measure_mode_title(int mode)
{
    // QT_TRANSLATE_NOOP only marks the words for translation; the lookup happens at the return, so
    // a change of language takes effect in spite of the static table.
    static const char* const titles[6] = {
        QT_TRANSLATE_NOOP("QObject", "DTF Return Loss"), QT_TRANSLATE_NOOP("QObject", "DTF SWR"),
        QT_TRANSLATE_NOOP("QObject", "Frequency RL"),    QT_TRANSLATE_NOOP("QObject", "Frequency SWR"),
        QT_TRANSLATE_NOOP("QObject", "Cable Loss"),      QT_TRANSLATE_NOOP("QObject", "Spectrum")};
    return mode >= 0 && mode < 6 ? QObject::tr(titles[mode]) : QString();
}

QString busy_mark_text(bool idle, int step)
{
    if (idle)
        return QObject::tr("Idle");
    static const char* const steps[5] = {">", ">>", ">>>", ">>>>", ">>>>>"};
    // The double remainder keeps the index within 0 to 4 for negative steps too: 7 gives 2, and -1
    // gives 4.
    return QString::fromLatin1(steps[((step % 5) + 5) % 5]);
}

// Fills shown and returns what it holds: 0 data, 1 memory, 3 a sum or difference. The combination
// row is written only for display modes 3 and 4. Each element is read before it is written, so
// shown may be the same buffer as data, which compose_display relies on.
int combine_display(int display_mode, const double* data, const double* memory, double* shown,
                    double* combination, int n)
{
    switch (display_mode) {
    case 1:
        for (int i = 0; i < n; ++i)
            shown[i] = memory[i];
        return 1;
    case 3:
        for (int i = 0; i < n; ++i)
            shown[i] = combination[i] = data[i] + memory[i];
        return 3;
    case 4:
        for (int i = 0; i < n; ++i)
            shown[i] = combination[i] = data[i] - memory[i];
        return 3;
    default:
        for (int i = 0; i < n; ++i)
            shown[i] = data[i];
        return 0;
    }
}

int compose_display(int display_mode, const double* data, const double* memory, bool smooth,
                    double* shown, double* combination, double* unsmoothed, int n)
{
    // A negative count would give std::copy an end before its beginning.
    n = std::max(n, 0);
    std::copy(data, data + n, shown);
    if (smooth) {
        // The raw data is saved only when smoothing is on; otherwise unsmoothed keeps its old
        // content.
        std::copy(data, data + n, unsmoothed);
        measure_tools::smooth_trace(shown, n);
    }
    // Smoothing comes before the combination, so it acts on the data alone and the memory enters
    // as it was stored.
    return combine_display(display_mode, shown, memory, shown, combination, n);
}

int partner_mode(int mode)
{
    // Return loss and SWR of the same kind swap places (0 with 1, 2 with 3), and cable loss is its
    // own partner.
    static const int partner[5] = {1, 0, 3, 2, 4};
    return mode >= 0 && mode < 5 ? partner[mode] : mode;
}

// Converts a row between return loss and VSWR. Other modes return false and leave out untouched.
bool partner_trace(int mode, const double* in, double* out, int n)
{
    if (mode < 0 || mode > 3)
        return false;
    const bool from_rl = mode == 0 || mode == 2;
    const int partner = partner_mode(mode);
    // Each value within its own mode's range first, then the other form of it within
    // the partner's: the clamps of the processing, on both sides.
    for (int i = 0; i < n; ++i)
        out[i] = in[i];
    clamp_mode_row(out, n, mode);
    for (int i = 0; i < n; ++i) {
        if (from_rl) {
            // Return loss rows hold negative dB, while the conversion takes the loss as a positive
            // number.
            out[i] = vswr_of_return_loss(-out[i]);
        } else {
            // A VSWR of 1 (rho 0) is no reflection, and no number none: the lowest loss.
            const double rho = (out[i] - 1.0) / (out[i] + 1.0);
            // A VSWR of 3 gives rho 2 / 4 = 0.5 and so -6.02 dB. The test also catches a NaN, for
            // which rho > 0 is false.
            out[i] = rho > 0.0 ? 20.0 * std::log10(rho) : g_mode_clamp_limits[partner][0];
        }
    }
    clamp_mode_row(out, n, partner);
    return true;
}

// Writes the distances of the bins from start to stop and returns their number, 0 when there is no
// usable axis. With velocity 1, dt 0.01 and t0 0 a bin is 1.5 m: 3 to 10 m gives bins 2 to 7, that
// is 3.0 to 10.5 m, as the ends go to the nearest bin.
int dtf_bin_axis(double start_m, double stop_m, double velocity, double dt, double t0,
                 double* out, int cap)
{
    const double e = velocity * 150.0;
    if (!(e > 0.0) || !(dt > 0.0) || cap <= 0)
        return 0;
    const double lf = (start_m / e - t0) / dt + 0.5;
    const double hf = (stop_m / e - t0) / dt + 0.5;
    // Converting an infinite or NaN double to long is undefined, so this test has to precede the
    // casts.
    if (!std::isfinite(lf) || !std::isfinite(hf))
        return 0;
    const long l = static_cast<long>(std::trunc(lf));
    long h = static_cast<long>(std::trunc(hf));
    if (h < l)
        return 0;
    // Too many bins for the buffer drop the far end; the axis still begins at the start distance.
    if (h - l + 1 > cap)
        h = l + cap - 1;
    int count = 0;
    for (long i = l; i <= h; ++i)
        out[count++] = e * (t0 + dt * static_cast<double>(i));
    return count;
}

QString distance_text(double value)
{
    return QStringLiteral("%1").arg(value, 10, 'f', 1).trimmed();
}

QString frequency_text(double value)
{
    return QString::number(value, 'g', 6);
}

QString distance_unit_word(int unit_index)
{
    return unit_index == 1 ? QObject::tr("Feet") : QObject::tr("m");
}

QStringList memory_not_stored_lines(write_failure cause, bool had_memory)
{
    const QString kept = had_memory ? QObject::tr("The memory before is kept") : QObject::tr("No memory is taken");
    const QString why = write_failure_text(cause);
    return {QObject::tr("The memory file could not be written"),
            why.isEmpty() ? kept : QObject::tr("%1. %2", "the cause, then what is kept").arg(why, kept)};
}

// Picks the message by the first case that fits: a file refused unread, a damaged one, nothing
// stored, and last a memory taken over another range. The order matters, since a damaged file also
// has stored false and would otherwise be reported as never copied.
QStringList no_memory_lines(int mode, bool stored, const memory_sweep& taken, const bounded_read& found)
{
    if (found.status == read_status::too_large || found.status == read_status::not_regular)
        return {QObject::tr("No Valid Memory"),
                QObject::tr("%1: %2", "a file, then why it was not read")
                    .arg(memory_trace_file_name(mode).mid(1), read_refusal_text(found))};
    // A file there but no memory of the mode's (garbage, cut short), or one of the range
    // in force yet refused (its numbers are no trace's): what was stored is lost.
    if (found.status == read_status::read && (!stored || memory_sweep_in_force(mode, taken)))
        return {QObject::tr("The stored memory could not be read"),
                QObject::tr("%1 is damaged and kept as it is. No memory is in force")
                    .arg(memory_trace_file_name(mode).mid(1))};
    if (!stored)
        return {QObject::tr("No Valid Memory"),
                QObject::tr("No trace of %1 has been copied to memory").arg(measure_mode_title(mode))};
    QString range = QObject::tr("%1 - %2 MHz, %3 points")
                        .arg(frequency_text(taken.start_mhz), frequency_text(taken.stop_mhz))
                        .arg(points_for_index(taken.points_index));
    if (is_dtf_mode(mode)) {
        // A negative unit in the record falls back to the unit set now.
        const int unit = taken.distance_unit < 0 ? g_system_setting.unit_index : taken.distance_unit;
        range = QStringLiteral("%1 - %2 %3, %4")
                    .arg(distance_text(taken.start_distance), distance_text(taken.stop_distance),
                         distance_unit_word(unit), range);
    }
    return {QObject::tr("The memory was taken at another range: %1").arg(range),
            QObject::tr("It shows again once that range is in force")};
}

namespace {

// Mean of the first n values; false when there is none or it is not finite.
bool row_mean(const double* row, int n, double* mean)
{
    // Besides guarding the division, this leaves mean unwritten. A single NaN in the row makes the
    // sum NaN, so the callers return an empty text.
    if (n <= 0)
        return false;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += row[i];
    *mean = sum / n;
    return std::isfinite(*mean);
}

QString average_text(double shown)
{
    // A value that rounds to zero reads 0.00, never -0.00.
    if (std::fabs(shown) < 0.005)
        shown = 0.0;
    return QStringLiteral("%1").arg(shown, 10, 'f', 2).trimmed() + QStringLiteral(" dB");
}

} // namespace

// Loss is held as negative dB and shown positive: a mean of -3.456 reads 3.46 dB. A mean above
// zero is no loss and reads 0.00 dB.
QString cable_loss_average_text(const double* row, int n)
{
    double mean = 0.0;
    if (!row_mean(row, n, &mean))
        return QString();
    if (mean > -0.0001)
        mean = 0.0;
    return average_text(-mean);
}

// A difference may have either sign, so it has no floor at zero: a mean of 0.2 reads -0.20 dB.
QString cable_loss_difference_average_text(const double* row, int n)
{
    double mean = 0.0;
    if (!row_mean(row, n, &mean))
        return QString();
    return average_text(-mean);
}

// ---- colour schemes (the trace screens' shared table) -----------------------------

QColor trace_pen_colour(int scheme, int curve)
{
    return trace_screen_style::curve_color(scheme, curve);
}

QColor display_curve_colour(int scheme, int trace_display_mode, int curve)
{
    // Curve 0 has the data colour only in display modes 0 and 2, where combine_display shows plain
    // data. With memory or a combination in it, it takes the second colour, like the other curves.
    const bool data = curve == 0 && (trace_display_mode == 0 || trace_display_mode == 2);
    return trace_pen_colour(scheme, data ? 0 : 1);
}

} // namespace measure_core
