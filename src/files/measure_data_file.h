#pragma once
// The measurement data file: one trace of a cable and antenna measurement with the
// sweep settings it was taken with (header lines "key,value", then one row per point).
#include "app/base/stored_limits.h"
#include "files/data_file.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace measure_data_file {

using import_status = data_file::import_status;
using data_file::cannot_open;
using data_file::declined;
using data_file::imported;
using data_file::incomplete;
using data_file::out_of_range;
using data_file::wrong_type;

// Type tag of a measurement mode 0..4 ("DTF", "VSWR", "FreqRL", "FreqVSWR", "CableRL").
QString type_tag(int mode);

// A distance of a DTF row: with the three decimals a marker shows ("1234.272"), and
// never fewer than the six significant digits of every other number ("0.0145",
// "12.3457"), which files before this form held and which still read.
QString distance_text(double distance);

// The file text of the current mode's displayed trace (page 0), with `date_time` as
// the value of the "Date Time:" line. Empty for a mode outside 0..4. The distance
// lines name the unit in force (distance_unit.h: distance_unit_cell).
QString file_text(int mode, const QString& date_time);

// Writes the file whole or not at all; false when it could not be written.
bool write_file(const QString& path, int mode, const QString& date_time);

// The longest file of this format: seven header lines and one row per point of the
// largest listed point count. A longer one is refused (too_long) before anything is
// read from it.
int max_lines();

// What a measurement data file holds, taken apart by read_contents.
struct contents {
    double start = 0.0; // MHz
    double stop = 0.0;
    int points_index = 0;
    bool distances_held = false; // false: a frequency-mode file whose distances the settings cannot hold
    double start_distance = 0.0;
    double end_distance = 0.0;
    QVector<double> x;     // modes 0, 1: the distance of each point
    QVector<double> value; // the trace value of each point
    QVector<double> phase; // modes 2, 3: the phase of each point, degrees
};

// The numbers field 0..2 of a data row of mode 0..4 may hold: the distance axis (modes
// 0, 1) or the sweep's band, the mode's trace values, the phase.
value_range column_range(int mode, int field);

// The one validity rule of a measurement data file of `mode` (0..4), for every path
// that lets one in: only a whole file with finite numbers is taken. In this order:
// the first line carries the mode's tag (else wrong_type); no line holds an empty
// field among its fields (else incomplete); the point count is not a listed one this
// instrument does not sweep, 2207 (else points_not_available); the sweep is one the
// settings could keep, its edges taken at the digits of the sweep in force (else
// out_of_range); a DTF or DTF VSWR
// file's span is at least the smallest its point count allows (dtf_span_ok, the rule
// the DTF entry and the DTF screen apply; else span_below_minimum); the header lines 2..6 are there with their
// keys, their values are finite numbers and the point count is a text of the point
// table (else incomplete); the distance lines name no unit, or both the same, "m" or
// "ft" (else incomplete); a DTF file's distances, in `unit` (0 metres, 1 feet; a file
// of the other unit is converted, one that names none is taken in `unit`), satisfy
// 0 <= start < stop <= 4921.2 (else distance_out_of_range; another mode's file is
// taken without them) and its stop distance, in the file's unit, is one the file's sweep
// reaches at the velocity in force (dtf_max_distance; else beyond_reach_at_velocity
// when it reaches it at the highest velocity, distance_beyond_reach when not even then).
// After the header (its "Date Time:" line may be missing) come
// exactly as many rows as the point count, blank lines at the end aside, each of the
// mode's fields (x and value in modes 0, 1; frequency, value and phase in modes 2, 3;
// frequency and value in mode 4), every one a finite number in its column's range
// (column_range; else incomplete); the distance column comes in `unit` as the distances
// do. `rows` are the file's lines split as data_file::read_rows splits them; `out` is
// filled only when the file is whole. `why`, when given, names the value of a row that
// is no number or lies outside its column's range, and the stop distance and reach of a
// refused DTF file.
import_status read_contents(const QVector<QStringList>& rows, int mode, int unit, contents* out,
                            data_file::refusal* why = nullptr);

// Reads a file of the current mode by the rule above, in the distance unit in force,
// into the settings and the trace of that mode (page 0 and 2, the distance axis or the
// phase) and saves the settings.
// A sweep other than the current one (file_sweep_in_force of sweep_in_force.h: the current
// one as the file writes it is no other) goes through the sweep change rule (sweep_range.h):
// the calibration goes off, or with the full-band kit is derived for the file's sweep;
// kit_refused when that kit's files cannot give it, beyond_kit_reach when they reach less
// than the file's sweep (measure_setup::kit_holds_sweep; `why` receives the reach), for
// taken narrowed its values would stand at other frequencies. Before the calibration in force
// goes off (sweep_change_turns_calibration_off) `ask` is asked with the file's sweep;
// without its yes the import is declined. A file longer than max_lines is too_long. A
// refused or declined file changes nothing. `sweep`, when given, receives the file's
// sweep as its header states it, and `why` what read_contents names (for the message
// of a refusal).
import_status import_file(const QString& path, int mode, data_file::sweep_header* sweep = nullptr,
                          const data_file::calibration_question& ask = {}, data_file::refusal* why = nullptr);

} // namespace measure_data_file
