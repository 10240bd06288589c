#pragma once
// Numbers of the DTF parameter dialog that need no window: the maximum distance and
// the resolution a sweep gives, the distance and loss entries, and what OK writes.
//
// Distances are in the unit of the dialog (metres or feet, feet = metres x 3.275); the
// cable loss is held in dB per metre everywhere (the distance transform reads it so)
// and shown and typed per foot only while the unit is feet.
#include "measure_setup/core/param_list.h"

#include "app/base/stored_limits.h"

#include <QString>
#include <QStringList>

namespace measure_setup {

// The ranges of the stored velocity and loss, which the settings loader holds to too.
constexpr double k_loss_max_per_metre = k_cable_loss_range.highest;
constexpr double k_velocity_min = k_velocity_range.lowest;
constexpr double k_velocity_max = k_velocity_range.highest;

// Dmax is dtf_max_distance of measure_setup/core/sweep_range.h, which the import of a DTF
// file judges its stop distance by too.
// ΔD in the unit: vf x 150 / span (x 3.275 in feet), truncated to 0.01, or below 0.01 to
// two significant digits; 0 for a sweep that gives no distance (dtf_gives_no_distance).
double dtf_resolution(double start_freq, double stop_freq, double vf, int unit_index);

// Start distance entry: range 0..Dmax - 1 (0..0 when Dmax < 1); the stop moves to
// start + 1 when closer. Stop entry: range 1..Dmax (1..1 when Dmax < 1); the start
// moves to stop - 1 when closer, never below 0. True when the value was out of range
// (reported with the bounds of start_/stop_distance_bounds, then clamped). The distance
// typed is taken at the one decimal its field shows; the other end stays as it is held
// unless it has to move.
bool apply_start_distance(double value, double dmax, double* start, double* stop);
bool apply_stop_distance(double value, double dmax, double* start, double* stop);
void start_distance_bounds(double dmax, double* lowest, double* highest);
void stop_distance_bounds(double dmax, double* lowest, double* highest);

// The distances held for a Dmax, from the ones the user wants: with Dmax of 1 or more
// the range as it is held (six significant digits) where the sweep reaches it (the
// reach, before Dmax's truncation: a range converted from the other unit may lie just
// past this unit's Dmax), the start at least 1 below the stop; a stop beyond the reach
// becomes the nearest its entry takes. Below that, pulled under Dmax as the screen does
// (OK refuses such a Dmax anyway). fit_distances judges by Dmax alone.
void fit_distances(double dmax, double wanted_start, double wanted_end, double* start, double* stop);
void fit_distances_in_reach(double dmax, double reach, double wanted_start, double wanted_end, double* start,
                            double* stop);
// Whether the range is one the dialog holds under `limit` (the reach, or Dmax).
bool distances_ok(double limit, double start, double stop);
// A distance field's text: one decimal, a distance held past Dmax (within the reach)
// shown at Dmax (the start at Dmax - 1).
QString distance_field_text(double distance, double dmax, bool stop_field);

// Velocity entry: 0.01..1, clamped silently (*clamped, when given, says whether it was),
// at the six significant digits the settings keep (as_written of app/base/csv_number_text.h), as the
// sweep's edges are: a velocity of more digits would move Dmax at the next start.
double velocity_entry(double value, bool* clamped = nullptr);
// The loss as shown and typed in the unit (dB/m or dB/ft) from dB/m, and back; a typed
// loss is converted, then clamped silently to 0..5 dB/m, so the limit per foot is 5 / 3.275
// (1.527 as shown) by the one factor that shows the loss (*clamped, when given, says
// whether it was).
double loss_in_unit(double db_per_metre, int unit_index);
double loss_entry(double value, int unit_index, bool* clamped = nullptr);
// The loss, dB/m, and a cable's loss line as the settings keep them (six significant
// digits): a loss typed per foot, measured by a cable calibration or taken from the cable
// list comes into force so, or the next start would give another.
double loss_as_kept(double db_per_metre);
cable_loss_points loss_points_as_kept(const cable_loss_points& points);
// The cable's loss line taken at the centre of the sweep, clamped to 0..5 dB/m
// (app/base/cable_loss.h).
using ::loss_at_centre;


// Everything the DTF dialog edits.
struct dtf_params {
    int points_index = 2;
    int unit_index = 0;
    int window_index = 0;
    QString cable_name;
    double start_freq = 1.0;
    double stop_freq = 6000.0;
    double start_distance = 0.0; // in the unit
    double end_distance = 4.0;
    double cable_vf = 1.0;
    double cable_rl = 0.0;       // dB/m
    // The line the loss is taken from at every change of the sweep: the chosen cable's,
    // or flat at a loss typed or found by a cable calibration.
    cable_loss_points loss_points = flat_loss_points(0.0);
};

// The dialog's working copy of the shared settings (a stored point count outside
// 137..1103 shows as 551).
dtf_params stored_dtf_params();

// Why OK refuses: the span is below the minimum of the point count, the sweep gives
// less than 1 (metre or foot) of distance to show, or the distances are outside what
// their entries accept (never stored: the settings must hold what the fields allow).
enum class dtf_refusal { none, span, max_distance, distances };
dtf_refusal check_dtf_params(const dtf_params& p);
// The parameters as OK puts them into force: under the stored full-band kit (kit type 2)
// a changed sweep is narrowed into the kit's reach (sweep_under_kit), which
// *reach_start and *reach_stop receive. True when it is narrowed, so that OK judges
// `*coming` (check_dtf_params) and tells or refuses the narrowing.
bool dtf_under_kit(const dtf_params& p, dtf_params* coming, double* reach_start, double* reach_stop);

// The distances of `p` for its own sweep, from the ones the user set (wanted_start,
// wanted_end): those where the sweep reaches them, else as near as it allows
// (fit_distances). OK takes them for the sweep that comes into force, which the full-band
// kit may have narrowed: a stop distance that only the wider sweep typed shortened comes
// back once the narrowed one reaches it.
void distances_for_sweep(dtf_params* p, double wanted_start, double wanted_end);
// The two lines that say the distances taken (`taken`, for its own sweep) are not the
// ones set, in `unit_word` ("ft"): what they are now and how far the sweep reaches.
// Empty when they are the ones set.
QStringList distances_cut_lines(const dtf_params& taken, double wanted_start, double wanted_end,
                                const QString& unit_word);

// OK after the checks passed: a changed sweep goes through the sweep range rule
// (traces zeroed); a changed window alone keeps the calibration, which belongs to the
// sweep; changed distances zero the measurement sweep and the traces, while the same
// distances in the other unit keep them (a unit switch changes no sweep: the data
// trace's distance axis is converted, as the screen converts its markers, limits and
// memories); distances, unit, window and cable name are written; a changed velocity or loss is
// written and, as after any change, the last sweep is processed again with the new
// values; the loss line is kept with the cable (its loss follows a sweep that the
// full-band kit narrowed); the files of the records OK changed are stored, no other. Returns whether the sweep,
// the window, the distances, the velocity or the loss changed (the unit alone is none); kit_refused, with nothing
// written or saved, when the sweep range rule refuses the change for the full-band
// kit's files.
enum class dtf_applied { unchanged, changed, kit_refused };
dtf_applied apply_dtf_params(const dtf_params& p);

} // namespace measure_setup
