#pragma once
// Numeric entry with a range, as the settings dialogs ask for a value: a typed value
// outside what the field can hold is never refused but replaced by the bound nearest to
// it, and the "Error" box shows that range. A limit pair keeps its lower end at least 1
// below its upper end.
#include <QString>

class QObject;

enum range_role {
    range_plain = 0,       // a value on its own
    range_upper_end = 1,   // the upper end of a pair: must lie above the partner
    range_lower_end = 2    // the lower end of a pair: must lie below the partner
};

struct range_entry_outcome {
    double stored = 0.0;   // what the field holds afterwards
    bool box = false;      // the error box is shown ...
    double box_min = 0.0;  // ... with this range
    double box_max = 0.0;
};

// Bounds as the screens show them: in six significant digits, or with a fixed number of
// decimals (a DTF distance, 98.25 shown "98.3").
constexpr int k_shown_six_digits = -1;
double shown_bound(double value, int decimals);
// Whether x lies in [lowest, highest] when the bounds are read as the screen shows them:
// a value typed as a bound reads is taken, and the caller holds it to the true bounds
// (98.3 typed for a stop of 98.25 shown "98.3" is 98.25). The one rule of every ranged
// entry whose bounds are shown rounded.
bool within_shown_range(double x, double lowest, double highest, int decimals = k_shown_six_digits);

// The rule for a typed value x in [fmin, fmax] with its role and, for the ends of a
// pair, the partner's current value. The field can hold [fmin, fmax], an upper end
// [partner + 1, fmax], a lower end [fmin, partner - 1] (a partner outside the range
// leaves the one value 1 from it):
// - outside what it can hold (its bounds read as shown in six digits): the bound nearest
//   to x (a lower end typed above its range takes partner - 1, not fmin), and the box
//   shows exactly that range;
// - otherwise x, no box.
// The value stored is at the six significant digits the settings keep, inside that range.
range_entry_outcome check_range_entry(double x, double fmin, double fmax, int role,
                                      double partner);

// The box's two lines: "Minium Input Range: " / "Maxium Input Range: " with the bound
// (six significant digits) and the unit text.
QString range_entry_min_line(double value, const QString& unit);
QString range_entry_max_line(double value, const QString& unit);

// What the range box answers: a value just typed and held to the range, or values
// refused as they stand.
enum class range_box_after {
    refused,    // nothing was taken (a date that does not exist, a dialog's OK refused)
    value_held, // the value typed was replaced by a bound: the focus frame then stays on
                // the key of its entry (frame_stays_on_entry_key), so that "=" opens the
                // entry again rather than taking a value nobody typed
};
// The "Error" box of a ranged entry, the keypad handed over from `owner`: the two lines
// above with the range that applied. Every ranged entry says its range with it.
void run_range_box(QObject* owner, double lowest, double highest, const QString& unit,
                   range_box_after after = range_box_after::refused);

// The whole entry: hands the panel keypad from `owner` (its do_uartkeypad_pressed(int)
// slot) to the numeric keypad, applies check_range_entry to an accepted number, stores
// the outcome in *field, shows the box when the rule asks for it, and hands the keypad
// back. Returns true when a number was typed; a cancelled or empty entry changes
// nothing and shows nothing.
bool run_range_entry(QObject* owner, double* field, double fmax, double fmin, double partner,
                     int role, const QString& unit);

// The minimum-span rule of a DTF sweep in words. The label of the smallest span of a
// point-count index ("13.6 MHz" ... "110.2 MHz"; for another count the span of
// dtf_min_span in shortest form), and the line that refuses a narrower span, for
// example "frequency interval [9 MHz] must greater than MinΔF:55 MHz".
QString dtf_min_span_text(int points_index);
QString dtf_min_span_message(double span, int points_index);
