#pragma once
// The calibration and memory-trace CSV files of the settings directory g_data_dir:
// the last calibration ("/last_cal_file.csv"), the memory trace of each cable and
// antenna measurement mode ("/last_memory_file_*.csv") and the two files of the stored
// full-band ("RaroDur") calibration ("/ecal_dataT.csv", "/ecal_dataX.csv").
//
// Text form: fields separated by commas, lines ended by "\n", numbers with six
// significant digits as printf's "%g". Files are written whole (temporary file renamed
// into place) or not at all. Readers take a file apart completely before they change
// anything, so a file that is refused leaves the shared state as it was (except where
// stated: a last calibration that does not match the sweep clears the calibration).
#include "app/file_io.h"
#include "app/state/state_settings.h"
#include "app/stored_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

// --- CSV text helpers ---------------------------------------------------------------
// Six significant digits, the shorter of fixed and exponent form (6000 -> "6000",
// 1.5e-05 -> "1.5e-05").
QString csv_number(double value);

// The number a file holds of `value`: csv_number read back. A value kept in force as
// this is the one the settings and every file keep, so a restart changes nothing. A
// value that is no finite number comes back as it is.
double as_written(double value);

// The nearest number a file holds that is not below `value` (999.001 -> 999.001,
// 1000.004 -> 1000.01, not the 1000 as_written makes of it), and the nearest that is not
// above it: for a value that must stay at least a gap from another, or inside a bound.
double as_written_at_least(double value);
double as_written_at_most(double value);

// `value` as a file holds it, kept in [lowest, highest]: a value in range never leaves
// it by its rounding (a bound of more digits than a file keeps is approached from
// inside).
double as_written_within(double value, double lowest, double highest);

// --- values as kept ---------------------------------------------------------------
// The digits a kind of value is kept with in force, in the settings and in every file:
// six significant digits (the sweep's edges, csv_number), or one decimal (the DTF
// distances, which the dialog's fields, the measurement screen's left panel and its
// axis show so: a distance is kept as it is shown, never with digits nobody sees).
enum class kept_digits { six_significant, tenths };
// `value` at those digits (as_written for six digits; 12.34 -> 12.3 for tenths), and the
// nearest such number not below it and not above it. A value that is no finite number
// comes back as it is.
double value_as_kept(double value, kept_digits digits);
double value_as_kept_at_least(double value, kept_digits digits);
double value_as_kept_at_most(double value, kept_digits digits);
// A distance as kept: one decimal.
double distance_as_kept(double value);

// The two edges of a range kept together: each edge in its range, at the digits kept,
// and the stop at least `gap` above the start at those digits.
struct kept_edges_rule {
    value_range start;
    value_range stop;
    double gap;
    kept_digits digits;
};
// The one rule for two edges at the digits kept, at least a gap apart: each edge taken
// at its digits inside its range (a value in range never leaves it by its rounding);
// when that brings them closer than the gap (999.002 .. 1000.004 at six digits would be
// 999.002 .. 1000), the edge the user did not give way, away from the other: the stop
// up (`move_stop`) or the start down, never below its range. The sweep entries, the
// spectrum's, the DTF distances, the signal list and the data-file import all keep
// their edges by it.
void keep_edges(const kept_edges_rule& rule, bool move_stop, double* start, double* stop);
// Whether two edges are kept as they stand: keep_edges leaves both as they are.
bool edges_kept(const kept_edges_rule& rule, double start, double stop);

// Whether a number read from a file stands for the value in force: the same at the six
// significant digits every file is written with (csv_number). A value of more digits (a
// 1234.567 MHz start, 40 ft turned into 12.2137... m) is written rounded, so the file
// written from it must still count as its own; a file of another value never does.
bool same_as_written(double in_file, double in_force);

// Whether a sweep a file names (start and stop in MHz as written, point-count index) is
// the sweep in force, by same_as_written: the one rule by which the last calibration,
// the memory traces and the data-file imports tell their own sweep from another.
bool file_sweep_in_force(double start_mhz, double stop_mhz, int points_index);

// The fields of one line, split at commas. The one comma that ends a line (every file
// of the instrument ends its rows so) adds no field, and an empty line has none; any
// other empty field stays where it is, so the fields after it are never shifted left.
QStringList split_csv_line(const QString& line);

// The longest line of a CSV file the program keeps or imports: a header line (a key
// and a date, a type or a sweep edge) or a row of at most 15 numbers of six digits is
// far shorter. A file is read only within its line cap times this (text_file_bound).
constexpr int k_csv_line_max_bytes = 1024;

// The file's lines as rows of fields (split_csv_line, a trailing "\r" dropped), at most
// `columns` fields per row and `rows` rows. `cut`, when given, tells whether a line
// that holds more than blanks stands past the `rows`th: lines the table leaves out.
QVector<QStringList> parse_csv_table(const QByteArray& text, int rows, int columns, bool* cut = nullptr);

// A row whose every field is empty or blanks: a blank line, no row of data.
bool csv_row_blank(const QStringList& row);
// A row with an empty (or blank) field among fields that hold something: a damaged row,
// whichever field is missing. True when any row of the table is one.
bool csv_row_has_gap(const QStringList& row);
bool csv_table_has_gap(const QVector<QStringList>& table);

// A cell as a number: missing, unparsable or non-finite cells give 0 (ok false).
double csv_cell_number(const QVector<QStringList>& table, int row, int column, bool* ok = nullptr);

// --- distances and their unit --------------------------------------------------------
// A distance in metres (unit 0) or feet (unit 1) in the other unit; feet are metres x
// g_feet_per_metre (3.275), the instrument's own factor. Dividing by the factor rather
// than multiplying by its rounded inverse keeps a round trip from drifting.
double distance_in_unit(double value, int from_unit, int to_unit);

// Whether `distance` in `unit` and `other` in `other_unit` stand for one distance: in one
// unit the same as written; across units the one converted is the other as written, or
// as kept (a unit switch keeps 13.7 m as 44.9 ft, which is 13.7099 m back again), either
// way round.
bool same_distance_as_kept(double distance, int unit, double other, int other_unit);

// The distance lines of a file ("Start Distance:,0,m", "Stop Distance:,4,m") carry the
// unit of the file's distances, and of its rows' distance column, as a third cell: "m"
// or "ft". A reader that knows no such cell reads the same numbers; a file without it
// (written before the cell) is read in the unit in force, as it always was.
QString distance_unit_cell(int unit);

// The two distance lines from line `first` (0-based) of a table, given in `unit`:
// `unit_in_file` is the unit the file names (0 or 1) or -1 for a file that names none.
// ok is false when a distance is no finite number, when a line names a unit other than
// "m" and "ft", or when the two lines name different units.
struct file_distances {
    bool ok = false;
    double start = 0.0;
    double stop = 0.0;
    int unit_in_file = -1;
};
file_distances read_distance_lines(const QVector<QStringList>& table, int first, int unit);

// --- file names ----------------------------------------------------------------------
extern const QString k_last_cal_file;   // "/last_cal_file.csv"
extern const QString k_ecal_t_file;     // "/ecal_dataT.csv"
extern const QString k_ecal_x_file;     // "/ecal_dataX.csv"
// The line caps of their readers: a larger file (text_file_bound with
// k_csv_line_max_bytes) is refused unread, as damage.
constexpr int k_cal_file_max_lines = 2048;    // last calibration and both e-cal files
constexpr int k_memory_file_max_lines = 4096; // each memory trace
// The bound of a last calibration or e-cal file as a reader takes it.
constexpr qint64 k_cal_file_max_bytes = text_file_bound(k_cal_file_max_lines, k_csv_line_max_bytes);
// Memory file and tag of a measurement mode 0..4 (empty for any other mode).
QString memory_trace_file_name(int mode);
QString memory_trace_tag(int mode);

// --- calibration data ---------------------------------------------------------------
// The one validity rule for calibration data, whichever way it comes in (an imported
// calibration file, the last calibration at start-up, the stored full-band calibration
// once its terms are solved): the raw open/short/load sweeps hold a measurement (not all
// zero, every value in stored_cal_raw_range of its column), and the terms, when given,
// are the ones those sweeps give (calibration_terms_follow_raw). `raw` holds 9 columns
// of n values (column = standard x 3 + phase/magnitude/gain), `terms` 6 columns of n
// (real and imaginary of A, B, C) or is null for raw sweeps whose terms are still to be
// solved.
bool calibration_data_usable(const double* raw, const double* terms, int n);

// Whether terms A, B, C are what the raw sweeps of the three standards give. Every
// calibration of this instrument solves its terms from its measured standards against a
// kit of an open and a short that reflect fully and a load that reflects nothing (only
// their phases vary with the kit), so the standards the terms make of the raw sweeps,
// T = (X - B) / (A - C X), are such a kit again: |T open| = |T short| = 1, T load = 0,
// at every point, within what the six significant digits of the stored numbers allow.
// Terms of another calibration, or damaged ones (A = 1e-30 with C = 0, B = 3e38), make
// standards no kit has; a trace corrected with them lies flat or nowhere. Same layout
// as calibration_data_usable, terms not null; every part finite and in
// stored_cal_term_range.
bool calibration_terms_follow_raw(const double* raw, const double* terms, int n);

// --- the kit of a calibration ----------------------------------------------------------
// A stored calibration comes back into force only under the kit it was measured with:
// that kit (type and both phases) is recorded beside the kit in force in the test/DTF
// settings (g_stored_cal_kit), written with the calibration, and read by every start.
// The phases of the two kits the kit radios choose: "Default" (open and short 12) and
// "User Define" as it is first chosen (both -20).
constexpr double k_default_kit_phase = 12.0;
constexpr double k_user_kit_phase = -20.0;
// The "Default" kit, type and phases together: what a calibration file brings.
constexpr calibration_kit k_default_kit{0, k_default_kit_phase, k_default_kit_phase};
// The kit in force: cal_kit_type and the two phases of the test/DTF settings.
calibration_kit calibration_kit_in_force();
// One kit: the same type (a kit type, never unrecorded or unknown) and the same phases
// as the settings keep them (same_as_written).
bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b);
// Whether the stored calibration's recorded kit is the kit in force.
bool stored_calibration_kit_in_force();
// At start, once the settings are read: a stored calibration whose kit was never
// recorded (written before the kit was) counts as measured under the kit the settings
// hold, so that an upgrade keeps it; it is recorded so with the next save of those
// settings. Nothing is written here.
void take_unrecorded_calibration_kit();
// Whether the next start would take the stored calibration, as the settings and the
// last calibration file stand now: the file's sweep is the stored sweep and its kit the
// stored kit. The file's data are not judged.
bool stored_calibration_comes_back();
// Whether a calibration is stored that a kit brings back: the last calibration file is
// there and the kit it was measured with is recorded. A calibration stored and not in
// force (another kit or sweep in force) is still the user's: what replaces it asks.
bool calibration_stored_under_a_kit();

// What the next start comes up with, as the stored files stand now: the sweep the signal
// settings give and whether the stored calibration comes back with it
// (stored_calibration_comes_back); under the stored full-band kit, a sweep beyond its
// reach narrowed into it with the calibration re-derived, as the start does when the
// sweep narrowed is one the settings keep. `known` is false when those settings cannot
// be read.
struct next_start_state {
    bool known = false;
    double start = 0.0;
    double stop = 0.0;
    int points_index = 0;
    bool calibrated = false;
};
next_start_state next_start_finds();

// What a calibration change that was not taken leaves, for the box that says so.
struct calibration_left {
    bool in_force = false; // a calibration is in force (the one before)
    bool stored = false;   // a calibration is stored (the last calibration file is there)
    // What the change had stored is all put back; when not, the files left as the change
    // wrote them ("SignalSetting.ini", "ecal_dataX.csv") and what the next start comes up
    // with, the stored calibration or none.
    bool put_back = true;
    QStringList not_put_back;
    next_start_state next_start;
};

// --- the calibration in force ---------------------------------------------------------
// Whether a calibration is in force: "Cal.On" with the three standards measured, and
// terms of one value per point of the sweep in force. Whatever the buffers hold without
// it (standards zeroed, the terms of a calibration switched off or of the start-up
// computation) is no calibration, and nothing saves it as one.
bool calibration_in_force();

// Everything that taking over a calibration may change, kept while the object lives so
// that restore() puts it back as it was: the sweep (start, stop, points index, and the
// frequency axis and the cable's loss that follow it), the module identity, the kit
// type, the raw open/short/load sweeps, every term vector (X1..X3, T1..T3, A, B, C),
// "Cal.On" with the three standard flags, and the trace pages with their flags. A stored
// calibration that is refused, and a calibration sequence that is cancelled or fails,
// put it back: only a complete new calibration replaces the one in force.
class calibration_backup {
public:
    calibration_backup();
    ~calibration_backup();
    calibration_backup(const calibration_backup&) = delete;
    calibration_backup& operator=(const calibration_backup&) = delete;
    // May be called again: each call puts back what the object kept.
    void restore();
    // Whether a calibration was in force ("Cal.On") when the object was made.
    bool was_in_force() const;
    // Keeps the two full-band kit files as they are stored now (or that they are
    // missing), for a change that rewrites them before its calibration is stored.
    void keep_stored_kit_files();
    // Keeps the last calibration file as it is stored now (or that it is missing), for a
    // change that may rewrite it before it fails.
    void keep_stored_calibration();
    // Puts back in store what a change stored before its calibration failed to be: the
    // last calibration file and the kit files (when kept), the sweep of the signal
    // settings and the kits of the test/DTF settings, written again when they no longer
    // hold what restore() put in force. A last calibration file that cannot be put back
    // is recorded as of an unknown kit, so that no start takes it. False when one cannot
    // be written.
    bool restore_stored();
    // What is left after restore() and restore_stored(): a calibration in force, one
    // stored, and what could not be put back.
    calibration_left left() const;

private:
    struct kept;
    std::unique_ptr<kept> k;
};

// The one path by which a changed calibration comes into force: every standard of the
// kit, the full-band and electronic sequences, an import, a calibration re-derived at
// start. `before` was taken before anything of the calibration changed; the new one is
// in force. Stores it as the last calibration (save_last_cal_file). When it cannot be
// stored, nothing of the change stays: `before` is put back in force and in store
// (restore, restore_stored), so that the calibration in force and the stored one are
// always one and a restart finds the one the user worked with. Returns none when stored,
// else the cause (other when the disk named none).
write_failure commit_calibration(calibration_backup& before);

// --- last calibration ---------------------------------------------------------------
// Writes the current sweep (start, stop, points index), the raw open/short/load sweeps
// and the terms A, B, C. The signal settings file is written first when it holds
// another sweep, so that the calibration is stored only together with the settings the
// next start matches it against. The kit in force is recorded as the calibration's
// (g_stored_cal_kit) in the test/DTF settings: when the record changes it is first
// written as unknown, then the file, then the kit, so that no start ever finds a
// calibration under a kit it was not measured with. Writes nothing and returns false
// when the terms do not hold one value per point of the current sweep (so terms of
// another point count are never stored as a calibration), when those settings cannot
// be stored (the stored calibration, which matches the stored settings, is kept) or
// when the file cannot be written; the last two count as a calibration store failure.
bool save_last_cal_file();

// What load_last_cal_file found: the file taken; no file; a file of another sweep (a
// calibration kept for the sweep it was made on, which comes back with that sweep); a
// file that cannot be a calibration of any sweep (unreadable, cut short, holes, text
// where numbers belong, numbers no calibration gives), each kind logged as it is found.
// A file measured under another kit than the one in force stays as it is, off, and
// comes back under its kit.
enum class last_cal_outcome { taken, missing, other_sweep, other_kit, damaged };

// Restores the calibration of the current sweep. Returns true and sets "Cal.On" (and
// the three standard flags) only for a file made for this start, stop and points
// index (file_sweep_in_force) under the kit in force (stored_calibration_kit_in_force)
// that carries a full sweep the calibration data rule above accepts.
// Any file that is opened clears the calibration first (flags off, raw calibration
// buffer and trace pages zero); A, B, C change only when the file is taken.
// A missing file clears only the calibration state (flags off, raw buffer zero) and
// writes nothing; the settings are not touched. The frequency axis is left to the
// settings loaders, which derive it from the sweep they set. The file itself is never
// changed here. `outcome`, when given, receives what was found, and `read` how the file
// was read (its size, or why it was not: read_file_within).
bool load_last_cal_file(last_cal_outcome* outcome = nullptr, bounded_read* read = nullptr);

// --- stored full-band calibration ----------------------------------------------------
// Each reads its file, checks it (point count 1..2044 for T and 1..1536 for X, a grid
// inside the 1..6000 MHz band with its stop above its start, every data line complete
// and numeric, a sweep range whose part inside the file's grid is still a sweep the
// settings keep, stored_sweep_ok) and only then narrows the
// sweep range of the signal settings into the file's grid, stores the module identity
// and resamples the file onto the current point count: T1..T3 (T file) or the raw
// open/short/load sweeps and X1..X3 (X file), each standard as resample_standard
// re-derives one: its phase the short way round between file points, its level (magnitude
// with the gain taken out) interpolated whole, its gain never splined across a step.
// False, with nothing changed, when the file is missing or refused.
bool load_ecal_data_t();
bool load_ecal_data_x();
// File points F..L of a grid of m points evenly from sf to ef that a sweep from start
// to stop (already narrowed into the grid) covers: F = trunc((m-1)(start-sf)/(ef-sf)),
// L the same for stop. False when the sweep range leaves the grid.
bool ecal_point_span(int m, double sf, double ef, double start, double stop, int* first, int* last);
// Reads and checks both files before it changes anything; when both are good and cover
// one grid (they are written as a pair), narrows the sweep range into it, takes over
// both and computes A, B, C (calculate_abc(1)). False, with nothing changed, when either
// file is missing or bad, the two grids differ or the two were not written together
// (their stamps differ); also false, with everything put back,
// when the standards of the files do not determine terms the calibration data rule
// takes.
bool load_ecal_data();
// The frequencies the stored full-band kit reaches: its files' grid, the edges as the
// sweep keeps them (rounded into the grid), which load_ecal_data narrows a sweep into.
// False when a file is missing or refused or the two cover different grids.
bool stored_kit_reach(double* start, double* stop);
// The sweep start..stop with its edges moved into the stored full-band kit's reach, as a
// sweep change and the start narrow a sweep under that kit; the reach in *reach_start,
// *reach_stop. False when the kit's files give no reach (stored_kit_reach).
bool narrowed_to_kit_reach(double start, double stop, double* to_start, double* to_stop, double* reach_start,
                           double* reach_stop);
// The pair stamp of the stored measured (X) file: the stamp a kit (T) file written alone
// takes, so that it pairs with the measurements it joins. Empty when that file is missing
// or refused, or of an earlier version.
QString stored_kit_x_stamp();

// --- memory traces ---------------------------------------------------------------------
// The memory trace of a measurement mode (0..4) is page 1 of its row with its own
// distances and phases (g_memory_x_axis, g_memory_phase_deg); no memory path touches
// the displayed trace's g_x_axis or g_phase_deg.
// Data->Mem: the displayed trace of `mode` (page 0), with the distance axis and the
// phases of the data, becomes the memory of `mode`; other modes are ignored.
void copy_data_to_memory(int mode);
// The settings a memory trace was taken with, as its file's header names them: the
// sweep (start and stop in MHz, point-count index) and, in the DTF modes, the distance
// range in `distance_unit` (0 metres, 1 feet; -1 for a file that names no unit, whose
// distances are read in the unit in force).
struct memory_sweep {
    double start_mhz = 0.0;
    double stop_mhz = 0.0;
    int points_index = -1;
    double start_distance = 0.0;
    double stop_distance = 0.0;
    int distance_unit = -1;
};
// The settings in force, as a memory taken now records them.
memory_sweep current_memory_sweep();
// The one rule by which a memory trace of `mode` (0..4) still belongs to the settings in
// force, for its file as the measurement screen opens and for the screen's memory after
// each dialog it runs: the sweep by file_sweep_in_force and, in the DTF modes, each
// distance by same_as_written, converted when the memory was taken in the other unit, so
// that it is the same range converted. Nothing else (window, velocity, cable loss)
// makes a memory another one.
bool memory_sweep_in_force(int mode, const memory_sweep& sweep);
// Writes the memory trace of the current measurement mode (0..4) with its header;
// false for other modes (cause other) or when the file cannot be written.
write_result save_memory_trace_file();
// Data->Mem of the current mode, kept whole or not at all: the displayed trace becomes
// the memory (copy_data_to_memory) and its file is written; when the file cannot be
// written, the memory before (its values, distances and phases) stays in force, as it
// stays in store, and the result says why.
write_result store_data_as_memory();
// Loads the memory trace of the current mode when its file carries the mode's tag,
// names settings memory_sweep_in_force takes and holds a complete trace whose numbers
// lie in the ranges of stored_limits.h; its distances are converted into the unit in
// force. `taken`, when given, receives the file's settings. Otherwise returns false and
// changes nothing; a file refused unread (no regular file, too large) is noted for the
// user (note_refused_file) and left as it is.
bool load_memory_trace_file(memory_sweep* taken = nullptr);
// The settings the stored memory trace of `mode` (0..4) was taken with, as its file's
// header names them, whether or not they are in force: false when the mode keeps no
// memory file or its header is not one of the mode's. `found`, when given, receives how
// the file was read (a file refused unread: no regular file, too large).
bool stored_memory_sweep(int mode, memory_sweep* taken, bounded_read* found = nullptr);
