#pragma once
// The calibration data file: the sweep, the raw sweeps of the open, short and load
// standards and the error terms A, B, C, one row of 15 values per point (rows of 9
// raw values only are accepted too; the terms are then solved from them).
#include "app/state/state_settings.h"
#include "files/data_file.h"

#include <QByteArray>
#include <QString>

namespace cal_data_file {

// The file text of the calibration in force; empty when none is (calibration_in_force
// of cal_transaction.h), whatever the buffers hold.
QByteArray file_text(const QString& date_time);

// Writes the file whole or not at all; false when nothing was written.
bool write_file(const QString& path, const QString& date_time);

// The longest file of this format: five header lines and one row per point of the
// largest listed point count.
int max_lines();

// The question asked before a calibration is replaced: the file's sweep and the
// kit found for it (kit_reproducing_terms; k_cal_kit_unknown when none reproduces its
// terms). True lets the import go on.
using kit_question = std::function<bool(const data_file::sweep_header& file_sweep, const calibration_kit& file_kit)>;

// Makes the file's calibration the current one: sweep, raw data and terms replaced, the
// kit whose standards its raw sweeps solve to its terms with (kit_reproducing_terms)
// taken into force (a manual kit's type and phases, the electronic kit's type); raw sweeps
// alone are solved with the "Default" kit, which they bring. A calibration whose terms no
// kit here reproduces keeps them under the manual kit in force (the Default kit in place
// of the electronic one). Every trace cleared, "Cal.On"; stored as the last calibration
// (commit_calibration), then the settings are saved. A calibration the disk cannot store
// is not taken (not_stored, with the cause and what was kept in `why`): the one before
// stays in force and in store. Refused, with nothing changed: not a calibration file
// (wrong_type); 2207 points, a count this instrument does not sweep
// (points_not_available); a sweep the settings could not keep (out_of_range; its edges taken
// at the digits of the sweep in force); a line with an empty field, rows other than the point count,
// data the calibration data rule of calibration_data_rule.h refuses (all-zero standards, terms that cannot
// correct a sweep) or raw sweeps from which no terms can be solved (incomplete); more
// lines than max_lines (too_long). `ask` is asked first, with the file's sweep, where it
// replaces a calibration (below); without its yes the import is declined and changes nothing.
// `why`, when given, names the line and value of a row refused for a number that is none
// or lies outside its column's range (stored_cal_raw_range, stored_cal_term_range).
// A calibration of the electronic kit is judged against that kit's own standards (an
// open of 0.98), as the start-up's reader judges it stored. Terms that follow the raw
// sweeps only at the fewer significant digits they are written with are refused as that
// (few_digits), not as damage: every calibration here is held to six, and a start would
// refuse it stored. `ask` is asked whenever the file's calibration would replace one
// (calibration_a_new_one_replaces): the one in force, or a stored one that its own kit
// and sweep bring back.
data_file::import_status import_file(const QString& path, const data_file::calibration_question& ask = {},
                                     data_file::refusal* why = nullptr);
// The same, the question told the kit found too.
data_file::import_status import_file(const QString& path, const kit_question& ask, data_file::refusal* why = nullptr);

} // namespace cal_data_file
