#pragma once
// What the next start finds, as the stored files stand now: the sweep and the kits the
// signal and test/DTF settings give, whether the stored calibration comes back with
// them, and the full-band kit's own calibration re-derived for the sweep stored.
#include "app/state/state_settings.h"

// The sweep and the kits the next start would read from the signal and test/DTF settings
// files, by the loaders' own rules; false when either file is missing or cannot be read.
struct stored_start {
    double start = 0.0;
    double stop = 0.0;
    int points_index = 0;
    int kit_type = 0;
    double open_phase = 0.0;
    double short_phase = 0.0;
    int cal_kit_type = -1;
    double cal_open_phase = 0.0;
    double cal_short_phase = 0.0;
};
bool read_stored_start(stored_start* out);

// The kit the stored calibration was measured with, as the next start takes it: its
// record, or the kit the settings hold when none was recorded.
calibration_kit stored_measured_with(const stored_start& next);
// Whether the next start would take the stored calibration, as the settings and the
// last calibration file stand now: the file's sweep is the stored sweep and its kit the
// stored kit. The file's data are not judged.
bool stored_calibration_comes_back();
// Whether the stored calibration is the electronic kit's own (measured_with, its record,
// is the electronic kit `kit` in force) made for another sweep than start..stop at
// points_index: what a stop between the two writes of a sweep change under that kit
// leaves. The kit's files re-derive it for the sweep stored.
bool kit_calibration_of_another_sweep(const calibration_kit& measured_with, const calibration_kit& kit,
                                      double start, double stop, int points_index);

// What the next start comes up with, as the stored files stand now: the sweep the signal
// settings give and whether the stored calibration comes back with it
// (stored_calibration_comes_back); under the stored full-band kit, a sweep beyond its
// reach narrowed into it with the calibration re-derived, as the start does when the
// sweep narrowed is one the settings keep, and so one within its reach whose stored
// calibration is of another sweep (kit_calibration_of_another_sweep). `known` is false
// when those settings cannot be read.
struct next_start_state {
    bool known = false;
    double start = 0.0;
    double stop = 0.0;
    int points_index = 0;
    bool calibrated = false;
};
next_start_state next_start_finds();
