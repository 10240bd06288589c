// Settings copies, trace drawing and panel texts of the spectrum screen.
#include "spectrum/spectrum_core.h"

#include "measure/core/measure_core.h"

#include "app/state/state_globals.h"
#include "app/state/state_settings.h"
#include "app/base/stored_limits.h"

#include <algorithm>
#include <cmath>

namespace spectrum_core {

// Holds the rules of the spectrum screen without touching widgets: which display is allowed, how a
// trace is composed, scaled and held, and how the readouts are worded. draw_trace() is the centre:
// it settles the mode, composes the rows, picks a range, applies the hold and writes the drawn
// data back to page 0. The rows it gets from spectrum_rows() point into the global trace pages, so
// those writes are seen by markers, limit scan and memory copy. The hold depends on the caller
// passing the same shown vectors each time.
frequency_range range_of(const spectrum_setting& s)
{
    frequency_range r;
    r.start = s.start_freq;
    r.stop = s.stop_freq;
    r.center = s.center_freq;
    r.span = s.span_freq;
    return r;
}

// The comparison is exact, without a tolerance: a start of 100.0 against 100.001 is a change.
bool range_changed(const frequency_range& c, const spectrum_setting& s)
{
    // Written as "not equal" so that a NaN on either side reads as a change.
    return !(c.start == s.start_freq) || !(c.stop == s.stop_freq) || !(c.center == s.center_freq)
           || !(c.span == s.span_freq);
}

// A bandwidth for which the lookup gives a negative index falls back to entry 0, so the result can
// index the table directly.
int rbw_index(double rbw)
{
    return std::max(0, spectrum_bw_index(g_spectrum_rbw_table, k_spectrum_rbw_count, rbw));
}

int vbw_index(double vbw)
{
    return std::max(0, spectrum_bw_index(g_spectrum_vbw_table, k_spectrum_vbw_count, vbw));
}

// Turns a requested display mode into a mode and the trace page it reads. Requests outside 0 to 4
// return the default choice, and those needing an absent memory also set refused.
display_choice choose_display(int requested, bool memory_valid)
{
    // Indexed by mode: data and data-with-memory read page 0, memory alone page 1, sum and
    // difference page 3. Mode 4 thus gives page 3.
    static const int pages[5] = {0, 1, 0, 3, 3};
    display_choice c;
    if (requested < 0 || requested > 4)
        return c;
    if (requested != 0 && !memory_valid) {
        c.refused = true;
        return c;
    }
    c.mode = requested;
    c.page = pages[requested];
    return c;
}

void press_scale(int kind, int* scale_mode, measure_tools::y_range* manual)
{
    *scale_mode = kind;
    // Normal and Auto reset the manual range, so a later switch to Manual starts from the
    // defaults. Manual itself leaves the range alone.
    if (kind == scale_normal || kind == scale_auto) {
        manual->bottom = k_default_bottom;
        manual->top = k_default_top;
    }
}

// Copies row 0 to row 1. Since draw_trace() leaves the drawn data in row 0, smoothing and hold are
// part of what is stored.
void data_to_memory(const trace_rows& pages)
{
    std::copy(pages.rows[0], pages.rows[0] + k_points, pages.rows[1]);
}

// Collects pointers to the nine pages of this mode. No samples are copied, so writing through the
// result changes the global data.
trace_rows spectrum_rows()
{
    trace_rows t;
    for (int p = 0; p < 9; ++p)
        t.rows[p] = g_trace_pages[p][k_mode];
    return t;
}

// Merges a new row with the one last drawn. With -60 before and -70 now, max hold keeps -60 and
// min hold takes -70; other types leave y alone.
void apply_hold(int trace_type, const std::vector<double>& previous, double* y, int n)
{
    // An empty or differently sized history cannot be matched point by point, so the new row
    // passes unchanged and the hold starts from it.
    if (previous.size() != static_cast<size_t>(n))
        return;
    if (trace_type == trace_max_hold) {
        for (int i = 0; i < n; ++i)
            y[i] = std::max(y[i], previous[static_cast<size_t>(i)]);
    } else if (trace_type == trace_min_hold) {
        for (int i = 0; i < n; ++i)
            y[i] = std::min(y[i], previous[static_cast<size_t>(i)]);
    }
}

// Finds the common range of the first n rows in the list, at most three. Rows that scan_min_max
// rejects are skipped, and if none is left both results stay 0.0.
void find_min_max(const trace_rows& pages, int n, double out[2])
{
    static const int list[3] = {0, 1, 3};
    out[0] = out[1] = 0.0;
    // The first usable row sets the range outright. Merging it with the initial 0.0 would pull the
    // maximum of an all-negative dBm trace up to 0.
    bool first = true;
    for (int k = 0; k < std::min(n, 3); ++k) {
        double mn = 0.0;
        double mx = 0.0;
        if (!measure_tools::scan_min_max(pages.rows[list[k]], k_points, &mn, &mx))
            continue;
        if (first) {
            out[0] = mn;
            out[1] = mx;
            first = false;
        } else {
            out[0] = std::min(out[0], mn);
            out[1] = std::max(out[1], mx);
        }
    }
}

// Memory alone depends on the memory being valid; the other modes need measured data.
bool shows_measurement(int display_mode, bool data_measured, bool memory_valid)
{
    return display_mode == 1 ? memory_valid : data_measured;
}

draw_output draw_trace(const draw_input& in, const trace_rows& pages, std::vector<double> shown[4])
{
    draw_output out;
    display_choice d;
    // Without a valid memory the choice keeps its defaults, whatever mode was asked for.
    if (in.memory_valid)
        d = choose_display(in.display_mode, true);
    out.display_mode = d.mode;
    out.display_page = d.page;

    double* const page0 = pages.rows[0];
    // Smoothing acts on the data before the memory joins it: the memory holds a trace as
    // it was drawn when it was copied, so Only Memory shows exactly that and Data-Memory
    // is the drawn data minus it. The Auto range below sees the rows as drawn.
    measure_core::compose_display(out.display_mode, pages.rows[2], pages.rows[1], in.smooth_on,
                                  page0, pages.rows[3], pages.rows[5], k_points);
    double both[2] = {0.0, 0.0};
    // Data and memory are drawn as two curves in this mode, so the Auto range needs the extremes
    // of both. It must follow compose_display, which prepares the rows.
    if (out.display_mode == 2)
        find_min_max(pages, 2, both);

    if (in.scale_mode == scale_auto) {
        measure_tools::auto_scale_input a;
        a.trace = pages.rows[out.display_page];
        // A count of 0 keeps a row that is not shown from influencing the range.
        a.n = shows_measurement(out.display_mode, in.data_measured, in.memory_valid) ? k_points : 0;
        a.limit_on = in.limit_on;
        a.limit_type = in.limit_type;
        std::copy(in.limit_y, in.limit_y + measure_tools::k_limit_count, a.limit_y);
        a.has_extra = out.display_mode == 2;
        a.extra_min = both[0];
        a.extra_max = both[1];
        a.factor_min = k_auto_factor_min;
        a.factor_max = k_auto_factor_max;
        a.min_span = k_min_span;
        out.set_range = measure_tools::auto_scale(a, &out.range);
    } else if (in.scale_mode == scale_manual) {
        out.set_range = true;
        // Two manual ends set too close together are spread to the minimum span before they reach
        // the axis.
        out.range = measure_tools::widen_to_min_span(in.manual, k_min_span);
    }

    for (bool& v : out.visible)
        v = false;
    out.visible[0] = shows_measurement(out.display_mode, in.data_measured, in.memory_valid);
    out.visible[1] = out.display_mode == 2;
    // Blue and red act as names for data and memory here; the screen swaps them for the colours of
    // its scheme.
    out.pen[0] = out.display_mode == 0 || out.display_mode == 2 ? Qt::blue : Qt::red;
    out.pen[1] = Qt::red;
    // Clearing also drops the hold history, so the next visible trace does not mix with old
    // values.
    if (!out.visible[0])
        shown[0].clear();
    for (int k = 0; k < 4; ++k) {
        if (!out.visible[k])
            continue;
        // The hold works on a copy, and the swap then makes the result the history for the next
        // call.
        std::vector<double> y(pages.rows[k], pages.rows[k] + k_points);
        apply_hold(in.trace_type, shown[k], y.data(), k_points);
        shown[k].swap(y);
    }
    // The held result replaces the row, so later readers of page 0 see the drawn values. With -62
    // held over a new -70, page 0 receives -62. A cleared shown[0] copies nothing.
    std::copy(shown[0].begin(), shown[0].end(), page0);
    return out;
}

// Looks up whether a key may be used. Rows must stay in the order of the key numbers: key 5,
// single run, gives true in state 0 and false in state 1. Unknown keys or states count as
// disabled.
bool control_enabled(int key, int state)
{
    // Columns: busy single run, busy auto-run, idle, idle with auto-run on.
    static const bool table[k_control_keys][4] = {
        {false, false, true, true},  // trace mode
        {false, false, true, true},  // settings
        {true, true, true, true},    // display
        {true, true, true, true},    // data to memory
        {true, true, true, true},    // auto run
        {true, false, true, true},   // single run
        {false, false, true, true},  // short cut
        {false, false, true, true},  // mode switch
        {true, true, true, true},    // marker
        {true, true, true, true},    // limit
        {true, true, true, true},    // scale
        {true, true, true, true},    // file
        {false, false, true, true},  // home
    };
    if (key < 0 || key >= k_control_keys || state < 0 || state > 3)
        return false;
    return table[key][state];
}

QString number_text(double value)
{
    return measure_tools::general_text(value);
}

left_panel left_panel_texts(const spectrum_setting& s)
{
    const QString mhz = QObject::tr(" [MHz]");
    const QString khz = QObject::tr(" [KHz]");
    left_panel p;
    p.x_min = QStringLiteral("    ") + number_text(s.start_freq);
    p.x_max = number_text(s.stop_freq);
    p.offset = number_text(s.offset_db) + QObject::tr(" [dBm]");
    p.start = number_text(s.start_freq) + mhz;
    p.stop = number_text(s.stop_freq) + mhz;
    p.center = number_text(s.center_freq) + mhz;
    p.span = number_text(s.span_freq) + mhz;
    p.rbw = number_text(s.rbw) + khz;
    p.vbw = number_text(s.vbw) + khz;
    return p;
}

} // namespace spectrum_core

namespace spectrum_core {

// Returns the first index whose frequency reaches f, which suits a rising axis. On 100.0, 100.2,
// 100.4 a value of 100.3 gives 2. A value above the whole axis gives the last index, and a null or
// empty axis gives 0.
int point_at_or_above(const double* axis, int n, double f)
{
    if (!axis || n <= 0)
        return 0;
    for (int i = 0; i < n; ++i)
        if (axis[i] >= f)
            return i;
    return n - 1;
}

measure_tools::marker_readout marker_lines(int k, int type, double f, double f1, double level,
                                           bool active)
{
    // The first marker is never shown as a delta, even if its type says so, because it is the
    // reference.
    const bool delta = type == measure_tools::marker_delta && k > 0;
    const QString prefix = measure_tools::marker_readout_prefix(k, delta ? type : 0);
    measure_tools::marker_readout r;
    // Only the position is relative: f = 105.5 and f1 = 100.25 give 5.25, while the level below
    // stays absolute.
    r.position = prefix + measure_tools::fixed_text(delta ? f - f1 : f, 3) + QStringLiteral("MHz");
    // A NaN level, meaning no trace under the marker, is shown as dashes.
    r.value = std::isfinite(level) ? prefix + measure_tools::fixed_text(level, 2) + QStringLiteral("dBm")
                                   : prefix + QStringLiteral("---");
    if (active) {
        r.position = QLatin1Char('[') + r.position + QLatin1Char(']');
        r.value = QLatin1Char('[') + r.value + QLatin1Char(']');
    }
    return r;
}

// Converts the limit frequencies to point indices. Each is rounded up to the next point, and one
// beyond the sweep lands on the last point.
void limit_ends(const double xs[measure_tools::k_limit_count], const double* axis, int n,
                double ends[measure_tools::k_limit_count])
{
    for (int k = 0; k < measure_tools::k_limit_count; ++k)
        ends[k] = point_at_or_above(axis, n, xs[k]);
}

} // namespace spectrum_core
