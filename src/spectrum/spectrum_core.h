#pragma once
// Numbers and texts of the spectrum screen that need no window: the settings copies
// and the rule that clears the traces, the trace drawing (display modes, Auto and
// Manual scale, smoothing, holds), the soft-key states and the panel texts. The
// screen passes its state in and applies the results.
#include "measure/core/measure_tools.h"

#include <QString>
#include <Qt>

#include <vector>

struct spectrum_setting;

namespace spectrum_core {

constexpr int k_points = 551;      // points of a spectrum trace
constexpr int k_mode = 5;          // row of the spectrum in the per-mode tables
constexpr double k_auto_factor_min = 1.1;
constexpr double k_auto_factor_max = 0.9;
constexpr double k_default_bottom = -120.0;  // the spectrum row of the plot scale table
constexpr double k_default_top = 30.0;
// Narrowest y range the plot is given (dB): a flat trace or equal manual lines.
constexpr double k_min_span = 1.0;

// ---- settings copies ---------------------------------------------------------------

// The frequency range the screen compares at each load of the settings.
struct frequency_range {
    double start = 0.0;
    double stop = 0.0;
    double center = 0.0;
    double span = 0.0;
};
frequency_range range_of(const spectrum_setting& s);
// Exact comparison; a NaN on either side counts as a change.
bool range_changed(const frequency_range& copy, const spectrum_setting& s);

// Position of the list entry nearest to the bandwidth (kHz), as the settings dialog
// takes it; 0 for a bandwidth that is not a positive number. RBW {300, 100, 30, 10, 3,
// 1}, VBW {300, 100, 30, 10, 3, 1, 0.3}.
int rbw_index(double rbw);
int vbw_index(double vbw);

// ---- trace drawing -----------------------------------------------------------------

enum scale_kind { scale_normal = 0, scale_auto = 1, scale_manual = 2 };
enum trace_kind { trace_clear_write = 0, trace_max_hold = 1, trace_min_hold = 2 };

// What a display-mode button leads to.
struct display_choice {
    int mode = 0;       // display mode 0..4
    int page = 0;       // page the Auto scale measures: 0, 1 or 3
    bool refused = false;  // a memory mode without a valid memory: "No Valid Memory"
};
// Modes 1..4 need a valid memory; "Only Data" (0) is always taken.
display_choice choose_display(int requested, bool memory_valid);

// The scale-page buttons: "Default" (scale_normal) and "Auto" (scale_auto) reset the
// manual range to -120..30; "Manual" keeps it.
void press_scale(int kind, int* scale_mode, measure_tools::y_range* manual);

// Everything one drawing reads besides the pages.
struct draw_input {
    int display_mode = 0;
    bool memory_valid = false;
    int scale_mode = scale_normal;
    measure_tools::y_range manual{k_default_bottom, k_default_top};
    bool smooth_on = false;
    int trace_type = trace_clear_write;
    bool limit_on = false;
    int limit_type = 1;  // 1 single segment (point 1), 0 multi-segment (all five)
    double limit_y[measure_tools::k_limit_count] = {0, 0, 0, 0, 0};
    // Whether the data row holds a sweep (or an imported one); an empty row is not drawn.
    bool data_measured = true;
};

struct draw_output {
    int display_mode = 0;  // after the memory check
    int display_page = 0;
    bool set_range = false;  // Auto or Manual: the left axis takes `range`; else the offset axis
    measure_tools::y_range range;
    bool visible[4] = {true, false, false, false};
    Qt::GlobalColor pen[4] = {Qt::blue, Qt::red, Qt::darkGray, Qt::gray};
};

// The rows of the spectrum's pages in the trace memory (page p at rows[p]).
struct trace_rows {
    double* rows[9] = {};
};
trace_rows spectrum_rows();

// "Data->Mem": the displayed trace (page 0, smoothed and held as drawn) becomes the
// memory trace (page 1).
void data_to_memory(const trace_rows& pages);

// One drawing: builds page 0 from the last sweep (page 2) and the memory (page 1) by
// the display mode (modes 3 and 4 also write page 3), the sweep smoothed first when
// smoothing is on (its copy before smoothing in page 5; the memory is never smoothed),
// measures the Auto range on the rows so built, then gives every visible curve k its
// points, page k held against what the curve showed before (shown[k], empty before its
// first drawing), and copies the data curve back into page 0. shown[k] of a hidden
// curve is kept, except the data curve's: hidden because its row is empty, it holds
// nothing to draw or to hold against.
// Whether the data curve shows a measurement: the memory alone when only the memory
// is shown, else the data row.
bool shows_measurement(int display_mode, bool data_measured, bool memory_valid);

draw_output draw_trace(const draw_input& in, const trace_rows& pages,
                       std::vector<double> shown[4]);

// Max Hold keeps the larger, Min Hold the smaller of y[i] and previous[i]; other kinds,
// or a previous drawing of another length, leave y as it is.
void apply_hold(int trace_type, const std::vector<double>& previous, double* y, int n);

// Smallest and largest value over points 0..550 of the first n pages of the list
// {0, 1, 3}; {0, 0} for n < 1.
void find_min_max(const trace_rows& pages, int n, double out[2]);

// ---- sweep state -------------------------------------------------------------------

// Soft keys of the state table, in its order.
enum control_key {
    key_trace_mode = 0, key_set, key_display, key_data_to_memory, key_auto_run, key_single_run,
    key_short_cut, key_mode_switch, key_mark, key_limit, key_scale, key_file, key_home,
    k_control_keys
};
// Whether key k is enabled in state auto_run + 2 x idle.
bool control_enabled(int key, int state);

// ---- panel texts -------------------------------------------------------------------

// Six significant digits, exponent form below 1e-4 and from 1e6 on.
QString number_text(double value);

struct left_panel {
    QString x_min, x_max, offset, start, stop, center, span, rbw, vbw;
};
// The left column and the captions under and over the plot, from the settings.
left_panel left_panel_texts(const spectrum_setting& s);

// ---- markers and limit lines ----------------------------------------------------------

// Point of a frequency for a limit segment's end: the first point whose frequency is
// at or above f; a frequency above the last point (an imported file's axis may end
// below its stop frequency) takes the last point, not point 0.
// (A marker takes the point nearest to its frequency: measure_tools::nearest_axis_index.)
int point_at_or_above(const double* axis, int n, double f);

// Read-outs of marker k on the marker page: "M2:1500.000MHz" and "M2:-45.32dBm"; a
// delta marker shows f - f1 and its own level; the active one is bracketed. A level
// that is not a number (no trace drawn) reads "---".
measure_tools::marker_readout marker_lines(int k, int type, double f, double f1, double level,
                                           bool active);

// Segment ends (point indices) of the five limit X values on an axis.
void limit_ends(const double xs[measure_tools::k_limit_count], const double* axis, int n,
                double ends[measure_tools::k_limit_count]);

} // namespace spectrum_core
