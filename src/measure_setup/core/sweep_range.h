#pragma once
// The rules every dialog that edits the sweep (frequency, DTF and calibration
// parameters) shares: the limits of the start and stop frequency entries, and what a
// changed sweep does to the calibration. The smallest span a point count allows for a
// DTF sweep, with its message, is measure_core::span_ok / min_delta_f_message.
#include "app/base/stored_limits.h"

#include <QString>
#include <QStringList>

#include <memory>

struct calibration_kit;

enum class box_kind;

namespace measure_setup {

// Puts `value` into [lo, hi] (a NaN becomes lo) in *out; true when it had to: the
// clamp of every numeric entry of the parameter dialogs, which report and clamp but
// never refuse.
bool clamp_entry(double value, double lo, double hi, double* out);

// Entry limits, MHz, both inclusive; stop - start is kept at least k_min_freq_gap. The
// stored sweep's ranges, which the settings loader and the imports hold to as well.
constexpr double k_start_freq_min = k_sweep_start_range.lowest;
constexpr double k_start_freq_max = k_sweep_start_range.highest;
constexpr double k_stop_freq_min = k_sweep_stop_range.lowest;
constexpr double k_stop_freq_max = k_sweep_stop_range.highest;
constexpr double k_min_freq_gap = k_min_sweep_span;

// Start field: *start takes `value` clamped into 1..5999, at the six significant
// digits the sweep in force keeps (sweep_edge of app/base/sweep_in_force.h), so that the
// dialog judges Dmax and the span on the value OK will put in force; when the stop is
// then less than 1 MHz above it, the stop becomes start + 1 (rounded up where the
// digits would bring it closer). Returns true when `value` was out of range, so the
// caller reports range_error_lines(1, 5999, " MHz") (the value is clamped all the same,
// never refused).
bool apply_start_entry(double value, double* start, double* stop);
// Stop field: the same with 2..6000, moving the start to stop - 1 when needed.
bool apply_stop_entry(double value, double* start, double* stop);
// A signal standard's range taken into a dialog's working start and stop: as the list
// row gives it, which the list hands on only when the sweep in force keeps it so
// (check_signal_row: a row of 1182.479 MHz is refused, not taken as 1182.48).
void apply_standard_range(double standard_start, double standard_stop, double* start, double* stop);

// Which field of a range rule was out of range.
enum range_report { range_ok = 0, range_start_out = 1, range_stop_out = 2 };

// The two lines of the range message: "Minium Input Range: " + lowest + unit and
// "Maxium Input Range: " + highest + unit, the captions translated, the limits in
// shortest form with at most six significant digits.
QStringList range_error_lines(double lowest, double highest, const QString& unit);

// Whether a sweep gives no distance to show: a start or stop of 0, equal frequencies,
// velocity 0.
bool dtf_gives_no_distance(double start_freq, double stop_freq, double vf);
// Dmax in the unit (0 metres, 1 feet): 0 for a sweep that gives no distance; otherwise
// the measurement screen's maximum distance (capped at 1500 m / 4921.2 ft, truncated to
// 0.1), so the DTF dialog, the screen and the import of a DTF file never disagree on it.
double dtf_max_distance(int points_index, double start_freq, double stop_freq, double vf, int unit_index);
// How far the sweep reaches in the unit, before Dmax's truncation (0 for a sweep that
// gives no distance): the limit of a distance held rather than typed.
double dtf_reach(int points_index, double start_freq, double stop_freq, double vf, int unit_index);

// A sweep definition: start and stop (MHz) and the index into g_points_table.
struct sweep_def {
    double start;
    double stop;
    int points_index;
};

// The sweep held in the signal settings.
sweep_def stored_sweep();
// Exact comparison of every field: any difference is a change.
bool sweep_equal(const sweep_def& a, const sweep_def& b);

// True when taking the sweep `sweep` under the kit `kit` would switch the calibration in
// force off: one is in force, the kit is not the full-band one (which derives a
// calibration for any sweep, or refuses the change), and the sweep differs from the
// stored one at the digits a file keeps (file_sweep_in_force) or the kit from the one in
// force (a stored calibration comes back only under the kit it was measured with).
// Every dialog and import that would do that asks the user first.
bool sweep_change_turns_calibration_off(const sweep_def& sweep, const calibration_kit& kit);
// The same under the kit in force: a sweep change that leaves the kit as it is.
bool sweep_change_turns_calibration_off(const sweep_def& sweep);

// What a re-derived calibration does to the trace pages: the frequency and DTF
// dialogs zero them, the calibration dialog keeps them while the sweep stays (a swept
// row of another sweep than the one in force goes either way).
enum class traces_on_rederive { zero, keep };

// What a sweep change did to the calibration.
enum class sweep_change {
    rederived,       // re-derived from the stored full-band kit: "Cal.On"
    stored_in_force, // any other kit, and the sweep and kit are those the last
                     // calibration was stored for: that calibration is in force again,
                     // "Cal.On"
    calibration_off, // any other kit: the calibration went off
    kit_refused,     // the full-band kit's files are missing or damaged, or leave no
                     // sweep of this one: nothing changed (kit_refused_lines says so)
    not_stored       // the settings that hold the sweep or the kit could not be stored:
                     // nothing changed, in force or in store (stored_sweep_change)
};
// Whether the change was refused: nothing of it is in force, kit_refused_lines says why.
bool change_refused(sweep_change change);

// Applies a changed sweep: writes it into g_signal_setting; then with the stored
// full-band kit (cal_kit_type 2) re-derives the calibration for the new sweep
// (load_ecal_data, which may narrow start and stop to the files' range), stores it as
// the last calibration and sets "Cal.On" and the three standard flags; with any other
// kit switches the calibration off (flags cleared, raw calibration buffer and every
// trace page zeroed) and, when the sweep and the kit are those the last calibration was
// stored for, puts that calibration in force again (load_last_cal_file), as the next
// start would. With the full-band kit and files that cannot give a calibration
// for the sweep, or a re-derived calibration that cannot be stored, puts the previous
// sweep back and changes nothing: the caller refuses the change with kit_refused_lines,
// as the kit the user chose cannot be had. A trace
// imported from a file belongs to the sweep it was recorded on: whatever the sweep
// becomes, it is dropped. Saves nothing: the caller saves the settings once it has
// written everything it owns.
sweep_change apply_sweep_change(const sweep_def& sweep, traces_on_rederive traces);

// A change of the sweep, and of the kit the calibration dialog sets beside it, taken
// whole or not at all: what cannot be stored is not put in force, or the next start
// would find another sweep, kit or calibration than the one the user saw. Made before
// anything of the change is written; the caller then writes the kit (and the signal
// name) into the settings records and calls apply().
class stored_sweep_change {
public:
    // Takes what is in force now: the sweep with the calibration and the traces
    // (calibration_backup), the signal, cable and test records, the raw buffers, and the
    // stored last calibration.
    stored_sweep_change();
    ~stored_sweep_change();
    stored_sweep_change(const stored_sweep_change&) = delete;
    stored_sweep_change& operator=(const stored_sweep_change&) = delete;
    // apply_sweep_change, then stores the signal settings when they do not hold the sweep
    // now in force and the test settings when the kit changed. A refused change, and one
    // whose settings cannot be stored, puts back everything taken, in force and in
    // store (files written before the failing one are written back); the result then
    // says which (kit_refused_lines the box).
    sweep_change apply(const sweep_def& sweep, traces_on_rederive traces);
    // Puts back in force what was taken (the records, the sweep, the calibration).
    void restore();

private:
    struct kept;
    std::unique_ptr<kept> k;
};

// The sweep as it comes into force under the stored full-band kit: `wanted` narrowed into
// the kit's reach (stored_kit_reach), which *reach_start and *reach_stop receive. False
// when the kit's files give no reach (they are missing or refused).
bool sweep_under_kit(const sweep_def& wanted, sweep_def* coming, double* reach_start, double* reach_stop);
// The two lines of the box that tells a sweep narrowed to the kit's reach: the kit's
// range, and the sweep asked for and the one in force.
QStringList kit_narrowed_lines(const sweep_def& wanted, const sweep_def& coming, double reach_start,
                               double reach_stop);
// The two lines of the box that refuses a sweep the kit's reach would leave too narrow
// (or not at all): the kit's range, that the sweep in force is kept, and the way out: a
// sweep within that range, or another kit.
QStringList kit_reach_refused_lines(double reach_start, double reach_stop);
// A sweep as the questions about it name it: "1 - 6000 MHz, 551 points".
QString sweep_text(const sweep_def& sweep);
// A kit as Calibration Parameter shows it: "RaroDur" (type 2), "Default" (both phases
// the Default kit's, whatever the type), else "User Define (30 / -10)" with its phases.
QString kit_name(const calibration_kit& kit);

// Whether the kit in force holds `sweep` as it stands, so that a file's values stay at
// the frequencies of their own sweep: any kit but the stored full-band one does, and so
// does that one when its files give no reach (the sweep change refuses them); else only a
// sweep within its reach, which *reach_start and *reach_stop then receive.
bool kit_holds_sweep(const sweep_def& sweep, double* reach_start, double* reach_stop);

// At start, once the settings and the stored calibration are read and the language is in
// force: a stored sweep the stored full-band kit in force does not hold (a start after an
// end between the stores of the sweep and the kit) is judged as the parameter dialogs
// judge a sweep they are given. Narrowed into the kit's reach it is taken as a sweep
// change: the calibration re-derived, the sweep and the calibration stored. When that
// leaves no sweep the settings keep, or the change cannot be stored, the stored sweep
// stays in force as it is. A stored sweep the kit holds whose stored calibration, the
// kit's own, is of another sweep (a stop between the two writes of a sweep change) is
// re-derived so too; when the kit's files cannot give it, the calibration stays off.
// Either way the lines of the box that says so are kept for take_start_sweep_lines;
// nothing when the kit holds the sweep and its calibration came back or was re-derived.
void hold_stored_sweep_to_kit();
// The box of the electronic kit's files when they are of two writes (stored_kit_files_of_two_writes):
// that its calibration cannot be had from them, `kept` (what stays in force), and that
// the Ecal is to be run again.
QStringList kit_files_of_two_writes_lines(const QString& kept);
// Those lines, once (empty afterwards, and when there is nothing to say).
QStringList take_start_sweep_lines();

// The two lines of the box that refuses the last sweep change (change_refused): for the
// full-band kit's files, what the kit reaches or that they are missing or damaged, that
// the sweep in force is kept, and the way out (another kit in Calibration Parameter);
// when the calibration re-derived for it could not be stored, why and what is kept; when
// its settings could not be stored, which, why, and that the sweep, the kit and the
// calibration in force are kept.
QStringList kit_refused_lines();
// The kind of that box: where the refused change's put-back left stored files as the
// change wrote them (the next start finds other than what is in force), it tells of
// state lost and waits for Ok; otherwise it reports something not done.
box_kind kit_refused_kind();

// Switches the calibration off: "Cal.On" and the three standard flags cleared, the raw
// calibration buffer and every trace page zeroed.
void switch_calibration_off();

} // namespace measure_setup
