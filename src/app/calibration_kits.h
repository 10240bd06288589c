#pragma once
#include "app/state/state_settings.h"

// --- the kit of a calibration ----------------------------------------------------------
// A stored calibration comes back into force only under the kit it was measured with:
// that kit (type and both phases) is recorded beside the kit in force in the test/DTF
// settings (g_stored_cal_kit), written with the calibration, and read by every start.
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

