#pragma once
// The power-meter settings' value rules without the dialog: entry ranges by meter type
// (0 TPM, 1 DPM), the bounds that sample interval and total time set each other, the
// limit groups shown for a type and mode, and the whole units that are kept. The
// ranges are those of the stored settings (app/base/stored_limits.h), which the settings
// loader and the power-meter import hold to as well.
#include "app/base/stored_limits.h"

#include <QStringList>

#include <cstdint>

struct pm_setting;

struct pm_range {
    double lowest;
    double highest;
};

// User-defined frequency, MHz: 300..4200 for a DPM, 50..4000 for any other meter.
pm_range pm_frequency_range(int dev_type);
// CCDF threshold, dBm: -40..20 for a TPM, 17..57 for a DPM; any other type as a TPM.
pm_range pm_ccdf_range(int dev_type);
// Sample interval, s: 1 .. min(60, total), never an empty range (at least 1..1).
pm_range pm_interval_range(double total_seconds);
// Total time, s: max(2, interval) .. 7200 (never below its lower end).
pm_range pm_total_range(double interval_seconds);

// Limit ranges of the three limit groups, dBm, [type][mode] {min, max}: readings 0 and
// 6 (forward / average / burst power), 2 and 7 (peak power), 1 (reflected power), are
// g_pm_limit_range_forward, g_pm_limit_range_peak and g_pm_limit_range_reflected.
// A table's range for the meter; a type or mode outside 0..1 reads as 0.
pm_range pm_limit_range(const double (&table)[2][2][2], int dev_type, int mode);

// Brings every stored limit pair into its group's range for the meter type and mode,
// in order and with the lower end below the upper, at least 1 dB inside the range's
// ends: limits kept from another meter type may lie outside, and an entry (which keeps
// its end 1 dB clear of the other) would then offer an upside-down range.
void pm_fit_limits(pm_setting& s);
// Brings the CCDF threshold into the range of the meter type (pm_ccdf_range), to its
// nearer end: a DPM's 57 dBm becomes a TPM's 20, a TPM's -40 a DPM's 17. One that is no
// number takes the defaults' 17 dBm, which every meter takes.
void pm_fit_ccdf_threshold(pm_setting& s);
// What a setting may hold from another meter type (the limits and the CCDF threshold)
// fitted to the type in s.dev_type_idx: whenever a meter names its type, and after an
// import, so that the meter is never sent, nor the screen shows, a value outside its
// range.
// Returns what it changed, which the user is told (pm_fit_lines): a value the program
// moved is no longer the one the user set.
struct pm_fit_change {
    bool threshold = false;        // the CCDF threshold was moved
    double threshold_before = 0.0; // NaN when none was held
    double threshold_after = 0.0;
    int limit_pairs = 0;           // limit pairs moved into their ranges
};
pm_fit_change pm_fit_to_meter_type(pm_setting& s);
// The two lines that tell a change of pm_fit_to_meter_type for the meter type
// `dev_type`: which values moved, from what to what, and that they are the ones in force
// now. Empty when nothing changed.
QStringList pm_fit_lines(const pm_fit_change& change, int dev_type);

// Titles and visibility of the limit groups gpbLmtRange1..3 for a type and mode. The
// titles are source texts of the dialog's translation context; a null title leaves the
// group's title as it is. A type other than 0 and 1 keeps the form's titles and shows
// all three groups.
struct pm_limit_groups {
    const char* title[3];
    bool visible[3];
};
pm_limit_groups pm_limit_groups_for(int dev_type, int mode);

// Type name of the version page: "TPM", "DPM", "SPM"; empty for any other index.
const char* pm_type_name(int dev_type);

// Whole units kept for a value held in the dialog: the seconds of the interval and the
// total time, which the settings store as integers, and the user frequency, MHz, which
// the meter is set to in whole MHz. Truncated toward zero, within the range of the
// stored integer.
int32_t pm_whole_units(double value);
