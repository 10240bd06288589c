#pragma once
#include <QColor>
// Numbers and texts of the measurement screen that need no window: the DTF distance
// limits, the run checks, the soft-key states, the trace display combinations, the
// return-loss/VSWR partner form, the DTF distance axis and the panel texts.
#include "app/base/file_io.h"

#include <QString>
#include <QStringList>
#include <qnamespace.h>

struct memory_sweep;

namespace measure_core {

inline bool is_dtf_mode(int mode) { return mode == 0 || mode == 1; }

// ---- DTF distance range -----------------------------------------------------------

// Maximum distance of a DTF sweep of n points over [f0, f1] MHz at velocity factor vf,
// in metres (unit_index 0) or feet (1): (n - 1) / (f1 - f0) x 150 x vf, capped at
// 1500 m / 4921.2 ft and truncated to 0.1 in extended precision (the feet cap gives
// 4921.1). A zero or negative span, or a non-finite result, gives the cap.
double max_distance(int n, double f0, double f1, double vf, int unit_index);
// The same before the truncation: how far the sweep reaches (capped alike). Dmax is what
// is shown and what an entry takes; a distance held (one converted from the other unit,
// one read from a file) is judged against the reach itself, at the digits it is kept
// with (within_reach), or a unit switch would pull it under a Dmax cut down in the other
// unit.
double reach_distance(int n, double f0, double f1, double vf, int unit_index);
// Whether a distance kept at six significant digits lies within `reach`, as the digits
// it is kept with can tell.
bool within_reach(double distance, double reach);

// Keeps the DTF distances inside [0, dmax] with start < stop (for dmax > 0): the start
// at most dmax - 1 and never below 0, the stop at most dmax; a reversed or empty range
// keeps a positive stop with the start at most 1 below it, or becomes 0..dmax. Both are
// left at the one decimal they are shown with (distance_as_kept). Returns true when
// something changed.
bool clamp_distances(double dmax, double* start, double* stop);

// A distance held in one unit (0 metres, 1 feet; any other index reads as metres) in
// another, by this instrument's factor: feet = metres x 3.275. Whatever is kept in the
// distance unit (the DTF range, the markers' and the limit points' positions) moves
// through this one rule when the unit changes, so it stays at the same place on the
// cable, and a change there and back gives the value again (to the last bit or so).
// The files that carry distances convert by the same rule (distance_in_unit).
double convert_distance(double value, int from_unit, int to_unit);

// ---- run checks ---------------------------------------------------------------------

// The minimum-span rule of a DTF sweep as the imports also apply it: dtf_min_span and
// dtf_span_ok (app/base/stored_limits.h), dtf_min_span_text and dtf_min_span_message
// (widgets/range_entry.h), under the names this screen's code knows them by. The span
// is judged from its edges, at the digits a file keeps of them.
double min_delta_f(int points_index);
QString min_delta_f_text(int points_index);
bool span_ok(double start, double stop, int points_index);
QString min_delta_f_message(double span, int points_index);
// Second line of it.
QString min_delta_f_hint();

// Why a sweep request is refused.
enum refusal { refuse_none = 0, refuse_span, refuse_velocity, refuse_calibration, refuse_points };
// The checks of a sweep request in their order: minimum span (DTF modes only),
// velocity factor, a point count the raw buffers can hold, calibration.
refusal check_sweep(int mode, double start, double stop, int points_index, double velocity,
                    bool cal_on);

// Whether soft key k (0..13, in the order of the control-state table) is enabled in
// state auto_run + 2 x idle.
bool control_enabled(int key, int state);
constexpr int k_control_keys = 14;

// Busy mark: "Idle" (translated) when idle, else ">" .. ">>>>>" by step mod 5.
QString busy_mark_text(bool idle, int step);

// ---- trace display ----------------------------------------------------------------

// Fills the displayed row from the data and memory rows by the trace display mode
// (0 data, 1 memory, 2 data and memory, 3 data + memory, 4 data - memory); modes 3 and
// 4 also write the combination row. Returns the page the Auto range scans (0, 1 or 3).
int combine_display(int display_mode, const double* data, const double* memory, double* shown,
                    double* combination, int n);

// The same with smoothing: when smooth is set the data is smoothed (its unsmoothed copy
// into `unsmoothed`) before the memory joins it. The memory itself is never smoothed:
// it holds the trace as it was shown when it was copied, so Only Memory shows exactly
// that and Data-Memory is the shown data minus it.
int compose_display(int display_mode, const double* data, const double* memory, bool smooth,
                    double* shown, double* combination, double* unsmoothed, int n);

// The other representation of a trace: VSWR of a return-loss row (modes 0, 2), return
// loss of a VSWR row (modes 1, 3), within the clamps of the processing (clamp_mode_row:
// return loss -70..-0.25 dB, VSWR 1..70). False for a mode without a partner.
bool partner_trace(int mode, const double* in, double* out, int n);
int partner_mode(int mode);

// Bins of the DTF distance axis for a display range [start_m, stop_m] metres: bin i
// lies at e x (t0 + dt x i) with e = velocity x 150. Writes the bin distances from the
// first to the last bin into out (at most cap values) and returns how many.
int dtf_bin_axis(double start_m, double stop_m, double velocity, double dt, double t0,
                 double* out, int cap);

// ---- colour schemes -----------------------------------------------------------------

// Pen colour of trace curve 0..3 in colour scheme 0..3: blue, red, dark gray, gray in
// the light schemes 0 and 1; green, red, yellow, gray in the dark schemes 2 and 3,
// where blue would not stand out from the dark plot. A scheme outside 0..3 reads as 0.
QColor trace_pen_colour(int scheme, int curve);
// Colour of shown curve 0 or 1 in a trace display mode: the data (curve 0 in Only Data
// and Data Memory) takes the scheme's first trace colour; the memory, Data+Memory and
// Data-Memory take its second.
QColor display_curve_colour(int scheme, int trace_display_mode, int curve);

// ---- panel texts ------------------------------------------------------------------

// Status-row caption of a power-mode index: "[Standard Mode]" (0 and any unknown
// index), "[Power Saving Mode]", "[Standby Mode]".
QString power_mode_caption(int index);
// Title of a measurement mode 0..5 ("DTF Return Loss" ... "Spectrum"); empty otherwise.
QString measure_mode_title(int mode);

// "12.5" style: fixed with one decimal, trimmed.
QString distance_text(double value);
// The word of a distance unit as the plot and the dialogs show it, translated: "m" (0
// and any unknown index) or "Feet" (1).
QString distance_unit_word(int unit_index);

// Why a memory display key of `mode` (0..4) finds no memory to show, in the two lines of
// its box: none was taken in the mode (`stored` false), or the one kept was taken at
// another range, `taken` as its file names it (distances in its own unit, sweep), and it
// shows again once that range is in force; a memory of the range in force that was
// refused is a damaged file. A memory file that could not be read at all (`found`: no
// regular file, too large) is named with its cause and size, not taken for no memory.
QStringList no_memory_lines(int mode, bool stored, const memory_sweep& taken,
                            const bounded_read& found = bounded_read{});
// The two lines of Data->Mem when its file could not be written: that, then why (when the
// disk said) and what stays, the memory before (`had_memory`) or none.
QStringList memory_not_stored_lines(write_failure cause, bool had_memory);
// Shortest form of at most six significant digits ("25", "2500.5").
QString frequency_text(double value);

// Average shown for the cable-loss trace (positive dB), or an empty string when the
// data cannot be averaged (no point, a non-finite value). Values within 0.0001 dB of 0
// read 0; a very lossy (broken) cable reads its real loss.
QString cable_loss_average_text(const double* row, int n);
// Average shown for a Data-Memory cable-loss trace: the mean of the difference as it is
// drawn (losses positive), with its sign; a difference is no loss, so neither the
// near-zero nor any other rule of the loss replaces it.
QString cable_loss_difference_average_text(const double* row, int n);

} // namespace measure_core
