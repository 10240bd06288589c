#pragma once
// The numeric entries of the parameter dialogs: the keypad handed from the dialog to
// the numeric entry and back, the range message box, and the frequency fields under the
// sweep range rule.
#include <QString>

class QObject;

namespace measure_setup {

// Hands the panel keypad from `owner` (its do_uartkeypad_pressed slot) to a numeric
// entry, runs it and hands the keypad back. True, with the number in *value, when the
// entry was confirmed; *value is untouched otherwise.
bool run_number_entry(QObject* owner, double* value);

// The "Error" box with the two range lines (range_error_lines), keypad handed over.
void report_range(QObject* owner, double lowest, double highest, const QString& unit);

// Start (stop_field false) or stop frequency field: a number entry, then the entry rule
// on the working start and stop, reporting an out-of-range value before it is clamped.
// False when the entry was cancelled (nothing changes).
bool run_frequency_entry(QObject* owner, bool stop_field, double* start, double* stop);

// A signal standard's range under the same rule, each out-of-range end reported.
void take_standard_range(QObject* owner, double standard_start, double standard_stop,
                         double* start, double* stop);

// The signal-standard list, keypad handed over; the list stores the chosen standard's
// name itself, and its range is taken as take_standard_range does. False when the list
// was left without a choice (nothing changes).
bool run_standard_pick(QObject* owner, double* start, double* stop);

} // namespace measure_setup
