#pragma once
// The numeric entries of the parameter dialogs: the frequency fields under the sweep
// range rule and the signal standards, and the question every sweep dialog asks before
// its Ok turns the calibration off (the numeric entry itself is run_number_entry in
// widgets/rvx_num_input.h, the range box run_range_box in widgets/range_entry.h).
#include <QString>

class QObject;
struct calibration_kit;

namespace measure_setup {

// Start (stop_field false) or stop frequency field: a number entry, then the entry rule
// on the working start and stop, reporting an out-of-range value before it is clamped.
// False when the entry was cancelled (nothing changes).
bool run_frequency_entry(QObject* owner, bool stop_field, double* start, double* stop);

// The signal-standard list, keypad handed over; the chosen standard's name and range
// go into the opener's working copy (apply_standard_range: the list hands on only a
// standard inside the sweep's band and at the digits the sweep in force keeps). False when
// the list was left without a choice (nothing changes).
bool run_standard_pick(QObject* owner, double* start, double* stop, QString* name);

struct sweep_def;
// Before Ok takes the sweep `sweep` (and, from Calibration Parameter, the kit `kit`): when
// that turns the calibration in force off (sweep_change_turns_calibration_off), the
// question "Change the sweep to ...? | The calibration in force goes off", as an import
// of another sweep asks, opening on Cancel as every question that drops something does.
// The keypad is handed over from `owner` (none: the caller has it off its dialog). True
// when nothing goes off or Ok was chosen; false keeps all as it is.
bool calibration_off_agreed(QObject* owner, const sweep_def& sweep);
bool calibration_off_agreed(QObject* owner, const sweep_def& sweep, const calibration_kit& kit);
// After a sweep change taken under the stored full-band kit: when the sweep in force is
// narrower than `wanted` (the kit's reach), a warning that names the kit's reach, the
// sweep asked for and the one in force (kit_narrowed_lines).
void tell_if_narrowed(QObject* owner, const sweep_def& wanted);

} // namespace measure_setup
