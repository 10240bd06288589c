#pragma once
// The arithmetic of the cable-length calibration: the peaks and valleys of a DTF trace
// found with a hysteresis, the strongest of them, and the velocity factor and loss a
// known length gives.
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
// Whether a peak at `peak_m` lies within one resolution cell of the first or last point
// of the range (`first_m`, `last_m`): there the range cuts off a slope that rises beyond
// it, which can be told from no reflection of its own.
bool peak_at_range_edge(double peak_m, double first_m, double last_m, double cell_m);
// Whether the length lies in the distance range, where the calibrated open end shows.
bool length_in_range(double length, double start, double stop);
// Only a loss of 0..coax_loss_max_per_metre(stop_freq_mhz) is a cable's.
bool loss_accepted(double db_per_metre, double stop_freq_mhz);
// Loss in dB per metre of a cable whose open end shows with `peak_db` return loss:
// the signal crosses the length twice.
double cable_loss_per_metre(double peak_db, double length_m);
// Two decimals, as the settings keep them ("%10.2f" read back: 0.8449 -> 0.84,
// 0.1251 -> 0.13).
double two_decimals(double v);

// The length entry: 0.5..10 in the unit of the entry, clamped; true when out of range.
constexpr double k_cable_length_min = 0.5;
constexpr double k_cable_length_max = 10.0;
bool apply_cable_length(double value, double* length);

} // namespace measure_setup
