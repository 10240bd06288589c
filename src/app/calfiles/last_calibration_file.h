#pragma once
#include "app/base/file_io.h"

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


// The sweep the stored calibration was made over, as its first three lines give it:
// start and stop (MHz) and the points index. False when there is none, or those lines
// cannot be read as a sweep. Reads only.
bool stored_calibration_sweep(double* start, double* stop, int* points_index);
