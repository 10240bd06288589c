#pragma once
// Trace tools of the measurement screen as plain functions: y scale, smoothing,
// spike filter, clamping, markers, limit lines with their alarm, key dispatch and
// plot picking. Nothing here touches a widget or a global; the screen passes the
// trace rows and its state in and applies the results.
//
// Conventions shared by every function:
//  - mode: measurement mode 0 DTF RL, 1 DTF VSWR, 2 freq RL, 3 freq VSWR, 4 cable loss.
//  - stored values are trace units (return/cable loss as negative dB, VSWR as a ratio);
//    the plot and the read-outs show stored value x sign (-1 for losses, +1 for VSWR).
//  - positions are absolute (distance in the current unit, or MHz); the span is
//    [start, stop] and plot x = position - start.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVector>

#include <functional>

namespace measure_tools {

constexpr int k_marker_count = 5;
constexpr int k_limit_count = 5;

// Marker types.
enum marker_kind { marker_normal = 0, marker_delta = 1, marker_peak = 2, marker_valley = 3 };

inline bool is_dtf_mode(int mode) { return mode == 0 || mode == 1; }
inline bool is_valid_mode(int mode) { return mode >= 0 && mode <= 4; }

// Formatting that never prints a negative zero ("-0.00" for a value that rounds to 0).
QString fixed_text(double value, int decimals);
QString general_text(double value);  // QString::number(value, 'g', 6) without "-0"

// ---------------------------------------------------------------- y scale

struct y_range {
    double bottom = 0.0;  // trace units
    double top = 0.0;
};

// Smallest and largest finite value among the first n values; false when there is none.
bool scan_min_max(const double* values, int n, double* min_out, double* max_out);

// Widens [min, max] so that it holds v.
void widen_min_max(double v, double* min_io, double* max_io);

// Auto range from the data extremes and the mode's factors (bottom = min x factor_min,
// top = max x factor_max). Where the factors would cut into the data (data crossing
// zero, e.g. a Data-Memory trace) that edge is moved out by the same fraction of the
// span instead, so the whole trace stays visible. A range narrower than min_span (a
// flat zero trace) is widened about its middle to min_span, so the axis never collapses.
y_range auto_range(double min, double max, double factor_min, double factor_max,
                   double min_span = 0.0);

// Widens r about its middle to at least min_span (equal manual lines, a flat trace).
y_range widen_to_min_span(y_range r, double min_span);

// Everything the Auto y range looks at (one redraw).
struct auto_scale_input {
    const double* trace = nullptr;  // the scanned page's row (after the combination step)
    int n = 0;
    bool limit_on = false;
    int limit_type = 1;             // 1 single line (point 1 only), 0 multi-segment (all five)
    double limit_y[k_limit_count] = {0, 0, 0, 0, 0};
    bool has_extra = false;         // Data Memory: extremes over data and memory
    double extra_min = 0.0;
    double extra_max = 0.0;
    double factor_min = 1.0;
    double factor_max = 1.0;
    double min_span = 0.0;          // see auto_range
};
// False when there was nothing to scan (the caller then keeps the normal range).
bool auto_scale(const auto_scale_input& in, y_range* out);

// 1-2-3-4-3-2-1 smoothing in place over points 3..n-4 (no change for n <= 6). It works
// in place on purpose: the points before i already hold smoothed values.
void smooth_trace(double* values, int n);

// Spike threshold of a mode in trace units (9999 for the DTF modes, else 5).
double spike_threshold(int mode);

// Replaces an isolated point that lies more than threshold from both neighbours by
// their mean, points 1..n-3 in order, in place.
void despike_trace(double* values, int n, double threshold);

// ---------------------------------------------------------------- markers

// First index whose axis value lies within 0.0005 of x, else within 0.001; -1 when none.
int find_axis_index(const double* axis, int n, double x);

// Real point index of a position (not truncated, not clamped). DTF modes look the
// position up on the distance axis first; otherwise (and when it is not found) the
// position is mapped linearly over the span. A zero span gives 0.
double position_to_index(double x, int mode, double start, double stop, int n, const double* axis);

// Marker point index: the point nearest to f, clamped into 0..n-1; halfway goes to the
// lower point. Rounding, not truncation: a position that is exactly a point's but comes
// out of the arithmetic as 5.99999... must read point 6, not point 5.
int marker_point_index(double f, int n);

// Index of the point of an ascending axis nearest to x (halfway goes to the lower one).
// Only the leading ascending part counts (a short axis is followed by zeros); 0 when
// there is no axis.
int nearest_axis_index(const double* axis, int n, double x);

// The trace point a marker at position x reads and shows: the nearest point (halfway
// goes to the lower one) and that point's own position, which the read-out and the
// marker line show in place of x. DTF modes search the distance axis
// (nearest_axis_index); otherwise the point comes from the frequency grid over the span.
struct marker_point {
    int index = 0;
    double position = 0.0;
};
marker_point nearest_marker_point(double x, int mode, double start, double stop, int n,
                                  const double* axis);

// Limit point index: f below 0 becomes 0, above n-1 becomes n-1 (not truncated).
double limit_point_index(double f, int n);

// Index of the highest (peak) or lowest (valley) drawn point of the first n values,
// drawn value = sign x stored value. Two passes with the tolerances 0.0005 and 0.001
// around the extreme; ties go to the lowest index; 0 when nothing matches.
int extreme_index(const double* values, int n, double sign, bool valley);
// The same against given extremes of the drawn curve (ymin, ymax in drawn units).
int extreme_index_in(const double* values, int n, double sign, bool valley,
                     double drawn_min, double drawn_max);

// Position of a point index: the distance axis in DTF modes, the frequency grid otherwise.
double index_to_position(int index, int mode, double start, double stop, int n, const double* axis);

// Fixed texts of the markers (not translated).
QString marker_plot_label(int k, int type);      // "M2" or "△M21"
QString marker_readout_prefix(int k, int type);  // "M2:" or "△M21:"
QString marker_entry_title(int k, bool delta);   // "M2" or "△M21"
QString marker_diff_key_text(int k);             // "" for M1, "M2 - M1" ...

// Read-out units: "m"/"ft"/"MHz" for positions, "dB" or none for values.
QString position_unit(int mode, int unit_index);
QString value_unit(int mode);

struct marker_readout {
    QString position;
    QString value;
};
// The two read-outs of marker k: a delta marker reads against M1's x and y. A value
// that is not a number (no measured trace) reads "---".
marker_readout marker_readout_texts(int k, int type, const double xs[k_marker_count],
                                    const double ys[k_marker_count], double sign, int mode,
                                    int unit_index, bool active);

// Where one press of F9 (up = false) or F10 (up = true) puts a marker at x that shows the
// trace point `here` (the nearest): `step` that way, or onto the next point that way where
// the step would still show `here` (the point's position by position_of, for points
// 0..n-1), so that every press moves what the marker shows; kept within [start, stop],
// and a step down that leaves a rounding residue next to 0 lands on 0.
double step_to_next_point(double x, int here, double step, bool up, double start, double stop, int n,
                          const std::function<double(int)>& position_of);

// F9 (up = false) and F10 (up = true) on the measurement's markers: a step of 0.1
// distance unit (DTF) or 1 MHz, and at least onto the next of the sweep's n points
// (step_to_next_point), kept within the span. 0.1 ft is a small part of a point apart at
// the longer distances: the read-out, which shows the nearest point, stood still for
// press after press.
double step_marker_position(double x, int mode, double start, double stop, bool up, int n,
                            const double* axis);

// Clamps a position into [start, stop].
double clamp_to_span(double x, double start, double stop);

// The marker on/off key of the settings page. Switches marker edit on, or the active
// marker off, and picks the next active marker. Returns true when a marker was switched
// on. When M1 goes off every delta marker becomes normal.
bool toggle_marker(bool on[k_marker_count], int type[k_marker_count], int* active, int edit);

// The all-markers key: all five follow the new state; the active marker becomes M1.
// Returns the new state.
bool toggle_all_markers(bool on[k_marker_count], bool* all_on, int* active);

bool any_marker_on(const bool on[k_marker_count]);

// ---------------------------------------------------------------- limit lines

// Samples of the limit curve in plot coordinates (x - start, sign x y): two for the
// single line, six for the multi-segment line; empty for another type.
QVector<QPointF> limit_samples(int type, const double xs[k_limit_count],
                               const double ys[k_limit_count], double start, double sign);

// Alarm test of the displayed trace against the limit (stored units): a point violates
// a level when its value is at or above it. Every segment, the single line included,
// is tested up to and including the point at its end.
bool limit_violated(int type, const double xs[k_limit_count], const double ys[k_limit_count],
                    const double* trace, int n, int mode, double start, double stop,
                    const double* axis);

// The same scan over point indices: ends[k] is the (possibly fractional) last point of
// limit point k's segment; the single line uses ends[0] and ys[0] from point 0.
bool limit_scan(int type, const double ends[k_limit_count], const double ys[k_limit_count],
                const double* trace, int n);

// Read-out of one limit coordinate: shortest form of up to 6 digits and the unit ("1500m").
QString limit_value_text(double value, const QString& unit);

// Title of the entry panel for limit point (0..4) and coordinate (0 X, 1 Y), translated.
QString limit_entry_title(int point, int axis);

// F7/F8 on the single line: snap to the end e when closer than 0.1, else one step of
// 0.1 in the direction d (+1 or -1); a level already beyond e does not move further out.
double step_limit_level(double y, double end, double direction);

// Makes the X values non-decreasing: a point below its predecessor takes its X.
void order_limit_x(double xs[k_limit_count]);

// A limit X when the span changes from one that ended at old_stop to [start, stop]: a
// point at the old stop (where a limit starts, and where "to the end" is set) moves to
// the new stop, so that the line goes on covering the range shown; any other point
// keeps its place, clamped into the new span.
double follow_span(double x, double old_stop, double start, double stop);

// The level a limit starts at in a measurement mode, as a stored trace value: 10 dB
// return loss or cable loss (-10), a VSWR of 50.
double default_limit_level(int mode);

// ---------------------------------------------------------------- keys and picking

// What a key does on the measurement screen.
enum key_command {
    key_none = 0,
    // entry panel (panel open and its field focused)
    key_entry_digit,   // digit in key_action::digit
    key_entry_dot,
    key_entry_minus,
    key_entry_enter,
    key_entry_clear,
    // screen keys
    key_escape,        // Escape/Home: stop auto run, else leave
    key_backlight,     // F1
    key_display_mode,  // F2
    key_screenshot,    // F3
    key_save_data,     // F4
    key_side_bar,      // F5
    key_single_run,    // F6
    key_limit_up,      // F7
    key_limit_down,    // F8
    key_marker_down,   // F9
    key_marker_up,     // F10
    key_commit         // "=" with the panel showing and a target set
};

struct key_action {
    key_command command = key_none;
    int digit = -1;
};

// entry_focused: the panel is open and its field has the focus.
key_action classify_key(int qt_key, bool entry_focused);

// Whether "=" on the screen commits: the entry panel shows and the target is 0, 1 or 2.
bool commit_allowed(bool input_visible, int top_menu_page);

// Hit test of a point against the canvas rectangle, all four edges inclusive.
bool point_on_canvas(const QPoint& p, const QPoint& canvas_top_left,
                     const QPoint& canvas_bottom_right);

// Text that a pick writes into the entry field: the picked x for markers and limit X,
// the picked y for limit Y, with two decimals; false for the scale and no target.
bool pick_text(int top_menu_page, int limit_edit_axis, double picked_x, double picked_y,
               QString* text);

}  // namespace measure_tools
