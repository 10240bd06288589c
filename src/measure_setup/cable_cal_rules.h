#pragma once
// The arithmetic of the cable-length calibration: the peaks and valleys of a DTF trace
// found with a hysteresis, the strongest of them, and the velocity factor and loss a
// known length gives, and where a sweep looks for the open end of a cable.
#include "measure_setup/core/sweep_range.h"

#include <QVector>
#include <cstdint>

namespace measure_setup {

struct peak_valley {
    uint16_t position; // index into the trace
    double value;      // the trace value there
};

constexpr int k_pv_capacity = 1200;
constexpr int k_pv_best = 10;
constexpr double k_pv_threshold = 0.2; // dB

// Peaks and valleys of trace[0..n-1] with hysteresis `threshold`: a peak is recorded
// once the trace has fallen more than the threshold below its running maximum, a
// valley once it has risen more than the threshold above its running minimum; the scan
// starts at index 1. Every hit is recorded (at most 1200 of each kind); a trace of
// fewer than two points gives none.
void find_peaks_valleys(double threshold, int n, const double* trace, QVector<peak_valley>* peaks,
                        QVector<peak_valley>* valleys);

// The hits ordered by value, highest first (equal values in detection order), at most
// k_pv_best of them.
QVector<peak_valley> best_hits(QVector<peak_valley> hits);

// Lengths and distances in metres. The velocity factor a length gives when its open end
// shows at `apparent_distance` with velocity 1.
double cable_velocity(double length_m, double apparent_distance_m);
// What a coaxial cable can have. Its velocity factor is 1/sqrt(er) of its dielectric:
// solid polyethylene 0.66, PTFE 0.70, foam 0.80..0.88, air lines up to 1; no cable
// dielectric has er above 4, hence 0.5. A velocity below that is an open end the sweep
// placed wrong (a ripple or a far echo), not a cable, and would shrink the DTF reach.
constexpr double k_coax_velocity_min = 0.5;
constexpr double k_coax_velocity_max = 1.0;
// Its loss grows with the square root of the frequency (skin effect); the thinnest
// cables in use (1.8 mm, RG-178 class) lose about 1.5 dB/m at 1 GHz. So
// k_coax_loss_at_1ghz x sqrt(f / 1 GHz) at the sweep's stop frequency, where the loss is
// highest, and never more than the loss entry takes.
constexpr double k_coax_loss_at_1ghz = 2.0; // dB/m
double coax_loss_max_per_metre(double stop_freq_mhz);
// Whether a measured velocity is a coaxial cable's: as stored (two decimals) within
// k_coax_velocity_min..max (not a number or infinite is none). Inside the entry's range.
bool velocity_accepted(double v);
// The distance transform's resolution cell in metres at `velocity` over the sweep:
// velocity x 150 / span (MHz); 0 for no span.
double resolution_cell_m(double velocity, double start_freq, double stop_freq);
// Only a loss of 0..coax_loss_max_per_metre(stop_freq_mhz) is a cable's.
bool loss_accepted(double db_per_metre, double stop_freq_mhz);
// Loss in dB per metre of a cable whose open end shows with `peak_db` return loss:
// the signal crosses the length twice.
double cable_loss_per_metre(double peak_db, double length_m);
// Two decimals, as the settings keep them ("%10.2f" read back: 0.8449 -> 0.84,
// 0.1251 -> 0.13).
double two_decimals(double v);

// --- The open end of a cable of known length ------------------------------------------
// At velocity 1 the open end of a cable of length L shows at L / velocity: between L (an
// air line) and L / k_coax_velocity_min, whatever distances the DTF screen shows. It is
// taken there and nowhere else, from a transform of its own over the sweep's whole reach,
// which must reach k_open_end_margin_cells resolution cells beyond 2L for an open end at
// 2L to show whole.
constexpr double k_open_end_margin_cells = 4.0;
// The open end is told from the near end (and its place read to a fraction of a cell)
// when the length spans at least this many cells.
constexpr double k_open_end_length_cells = 6.0;

// Why a cable calibration gives no velocity and loss.
enum class cable_cal_cause {
    none,
    short_reach,    // the sweep's frequency step is too coarse: it does not reach L / 0.5
    narrow_span,    // the sweep's span is too narrow to tell the open end from the near end
    not_calibrated, // the sweep was not corrected by a calibration: it shows no cable
    no_open_end,    // no open end between L and L / 0.5
    loss,           // a loss no coaxial cable has
};

// Where the open end of a cable of `length_m` may show, metres at velocity 1: from L to
// 2L, as far as velocity_accepted takes the velocity it gives.
struct open_end_span {
    double from_m;
    double to_m;
};
open_end_span open_end_search_span(double length_m);
// How far the sweep must reach for that, metres at velocity 1.
double open_end_reach_needed_m(double length_m, const sweep_def& sweep);
// What the sweep reaches at velocity 1, metres.
double sweep_reach_m(const sweep_def& sweep);
// Before measuring: whether the sweep can show the open end of a cable of `length_m`
// (none), or else short_reach or narrow_span.
cable_cal_cause open_end_in_sight(double length_m, const sweep_def& sweep);
// What mends short_reach: the widest span (MHz) that reaches, with the sweep's points ...
double widest_span_reaching(double length_m, const sweep_def& sweep);
// ... or the fewest points of g_points_table (index 0..3) that reach over the sweep's
// span; -1 when none does.
int fewest_points_reaching(double length_m, const sweep_def& sweep);
// What mends narrow_span: the narrowest span (MHz) that tells the open end.
double narrowest_span_telling(double length_m);

struct cable_cal_result {
    cable_cal_cause cause = cable_cal_cause::no_open_end;
    double open_end_m = 0.0;  // where the strongest bump showed, metres at velocity 1
    double open_end_db = 0.0; // its return loss, without loss compensation
    double velocity = 0.0;    // length over open_end_m (cause none)
    double loss = 0.0;        // dB per metre, two decimals (cause none, loss)
};
// The open end of a cable of `length_m` in one corrected sweep (`gamma_re`, `gamma_im`:
// the points of `sweep`, unwindowed), transformed with window `window_kind` at velocity 1
// without loss compensation over the sweep's reach beyond the near end: the strongest
// bump there, taken only within open_end_search_span. Its velocity and loss, or why none.
// Reads and writes no settings: the screen's distances and transform play no part.
cable_cal_result find_open_end(const double* gamma_re, const double* gamma_im, const sweep_def& sweep,
                               int window_kind, double length_m);

// The length entry: 0.5..10 in the unit of the entry, clamped; true when out of range.
constexpr double k_cable_length_min = 0.5;
constexpr double k_cable_length_max = 10.0;
bool apply_cable_length(double value, double* length);

} // namespace measure_setup
