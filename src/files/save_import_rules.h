#pragma once
// The rules of the save / import / delete dialog that need no window: the texts,
// folder and filter of each file-operation code (category x 4 + action), the parts of a
// proposed file name and the listing of a folder (names obey data_file_name.h).
#include "files/data_file.h"
#include "app/state/state_settings.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "app/calfiles/calibration_kits.h"

namespace save_import {

enum action { save_picture = 0, save_data = 1, import_data = 2, delete_files = 3 };
enum category { calibration = 0, measurement = 1, power_meter = 2, spectrum = 3 };

// The code's action and category; an out-of-range code reads as 5 (save measurement data).
int checked_code(int code);
inline int action_of(int code) { return checked_code(code) % 4; }
inline int category_of(int code) { return checked_code(code) / 4; }
inline bool is_save(int code) { return action_of(code) <= save_data; }

// The message lines when a trace is to be saved or copied before any sweep gave it (at
// start, or after a change of range cleared it): zeros are no measurement, and a file
// of them would not read back. Without a calibration in force (`calibrated` false) no
// sweep runs at all, so waiting for a trace is no advice: the lines name the missing
// calibration instead.
QStringList unmeasured_trace_lines(bool calibrated = true);

// The message lines of a save of the code that has nothing to write: no calibration,
// no reading recorded (power meter), or nothing at all (a picture not handed over).
QStringList nothing_to_save_lines(int code);

// The message of an import of the code's category refused for a whole header without
// one row (data_file::no_rows): the file holds no reading, trace or calibration.
QString no_rows_text(int code);
// The second line of "File Operation Finished" after a save: the file saved and the
// storage it is on (0 local, 1 external).
QString saved_line(const QString& name, int storage);
// A file and its storage as a question names it: "a.csv (Local Storage)".
QString stored_place(const QString& name, int storage);
// Which trace a data file saved under trace display mode `display_mode` (0 Only Data,
// 1 Only Memory, 2 Data Memory, 3 Data+Memory, 4 Data-Memory) holds, for the save's box;
// empty for Only Data, where it holds the one trace shown. `combination_stored`: the
// screen stores a Data+Memory or Data-Memory trace as drawn (the spectrum), not the
// measured trace in its place (the measurement screen).
QString stored_trace_line(int display_mode, bool combination_stored);
// After an import of operation `code`: the file imported and what it replaced, then
// `kit_line` (kit_left_line) when the kit changed. A calibration file names what it
// replaced (`replaced`, as calibration_a_new_one_replaces found it before): the
// calibration in force, a stored one, or none; and the sweep only where it changed.
QString imported_line(int code, const QString& name, const QString& kit_line,
                      calibration_replaced replaced = calibration_replaced::in_force, bool sweep_changed = true);
// The title of the box of a file refused as incomplete (data_file::incomplete): that it
// is damaged or incomplete, or, for a calibration held to fewer digits (few_digits),
// "The file's calibration is written to 4 significant digits, where a calibration file
// holds 6".
QString incomplete_title(const data_file::refusal& why);

// The two lines of the question an import of the code's category asks before it drops
// the calibration in force, naming the file's sweep ("700 - 1000 MHz, 551 points"): a
// calibration file replaces it, or a stored one its kit and sweep bring back (which the
// second line names: calibration_a_new_one_replaces), a measurement file of another
// sweep switches it off.
// A calibration file brings the kit found for it (`kit_brought`): where `kit_before` (the
// kit in force) is another, the second line names that change too, so that OK is known
// to change both. A kit none found (k_cal_kit_unknown) is said, with what it means.
QStringList calibration_question_lines(int code, double start, double stop, int points_index,
                                       const calibration_kit& kit_before, const calibration_kit& kit_brought);
// What a calibration whose terms no kit here reproduces means: no standard is measured
// alone over it.
QString kit_not_found_line();

// The second line of the "damaged or incomplete" box: the line the import refused and
// what is wrong in it (data_file::refusal): "Line 20: -0.1 lies outside -70 to -0.25",
// "Line 20: x1 is no number", "Line 12 holds 5 values where 4 belong"; empty when no
// line was named.
QString refusal_line(const data_file::refusal& why);
// The two lines of a DTF file refused for its stop distance. At the velocity in force
// (`at_velocity`): that the cable's velocity in force reaches only so far over the
// file's sweep, and the file's stop distance, which another velocity reaches; else the
// file's own: its sweep reaches less than its stop distance at any velocity.
QStringList beyond_reach_lines(const data_file::refusal& why, bool at_velocity);

// The two lines of a measurement file refused for a sweep the stored full-band kit in
// force does not hold (data_file::beyond_kit_reach): the file's sweep and the kit's reach,
// then that nothing was imported and the way to import it.
QStringList beyond_kit_reach_lines(double start, double stop, double reach_start, double reach_stop);
// The second line of a calibration import's box when the kit in force changed from
// `before` to `now`: "The calibration kit is now Default, in place of RaroDur"; empty
// when the dialog shows the same kit.
QString kit_left_line(const calibration_kit& before, const calibration_kit& now);

// Untranslated title (context "QObject") of the code.
const char* title_source(int code);
// Folder of the code's category on local storage ("MeasureData/" ...).
QString local_folder(int code);
// The folder every code uses on external storage, as listed, and as written to.
QString usb_list_folder();
QString usb_path_prefix();
// Name filter ("*.jpg", "*.csv", "*"), and the untranslated file-type text of the combo
// box (context "QObject").
QString name_filter(int code);
const char* file_type_source(int code);
// Extension the action adds to a composed name (".jpg", ".csv", none).
QString extension(int code);
// Capture file a screenshot of the category writes (the full-size picture), by category.
QString capture_file(int code);

// Type part of a proposed name, from the current measurement mode or meter type;
// empty for import and delete.
QString type_part(int code);
// Whether the name has start, stop and point-count parts (codes 0, 1, 4, 5, 12, 13).
bool has_sweep_parts(int code);
// Start, stop and point-count parts of the code's sweep (signal or spectrum settings).
QStringList sweep_parts(int code);
// Number in the general form: six significant digits, no trailing zeros (2500.5,
// 1234.57, 1e+06).
QString general_number(double value);
// The time-stamp part of `when` with the pattern the language's catalogue gives for
// "MMddyyyyhhmmss" (year first in Chinese).
QString time_stamp(const QDateTime& when);
// type[_start_stop_points]_stamp + extension.
QString composed_name(int code, const QString& type, const QStringList& sweep, const QString& stamp);

// Full path of `name` for the code on storage 0 (local) or 1 (external).
QString target_path(int code, int storage, const QString& name);

// Regular, visible files of `folder` matching `filter` without regard to case: by name
// (sort_order 0, character codes ascending) or newest first (1; equal times by name).
// Empty for a missing or unreadable folder.
QStringList list_folder(const QString& folder, const QString& filter, int sort_order);

} // namespace save_import
