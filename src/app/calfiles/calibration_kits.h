#pragma once
#include "app/state/state_settings.h"

// --- the kit of a calibration ----------------------------------------------------------
// A stored calibration comes back into force only under the kit it was measured with:
// that kit (type and both phases) is recorded beside the kit in force in the test/DTF
// settings (g_stored_cal_kit), written with the calibration, and read by every start.
// The phases of the two kits the kit radios choose: "Default" (open and short 12) and
// "User Define" as it is first chosen (both -20).
constexpr double k_default_kit_phase = 12.0;
constexpr double k_user_kit_phase = -20.0;
// The "Default" kit, type and phases together: what a calibration file brings.
constexpr calibration_kit k_default_kit{0, k_default_kit_phase, k_default_kit_phase};
// The kit in force: cal_kit_type and the two phases of the test/DTF settings.
calibration_kit calibration_kit_in_force();
// The kit in force as a calibration measured now records it. The electronic kit's
// calibration comes from its two files alone, the kit model it stored included: the
// manual kit's phases play no part in it, and its record holds none (0, 0).
calibration_kit calibration_kit_recorded();
// The User Define kit of the phases the user typed last (user_open_phase,
// user_short_phase): the phases in force when they are a User Define kit's, else the ones
// kept while another kit is in force (both -20 until any were typed).
calibration_kit user_defined_kit();
// Puts `kit` into force: its type and, for a manual kit, its phases. User Define phases in
// force that it replaces (by Default's) are kept as the user's (user_defined_kit), and a
// User Define kit put in force is kept so too. The electronic kit leaves the manual
// phases as they are. Stores nothing.
void put_calibration_kit_in_force(const calibration_kit& kit);
// One kit: the same type (a kit type, never unrecorded or unknown) and, for the manual
// kits, the same phases as the settings keep them (same_as_written). Two electronic kits
// are one whatever phases they carry (records of earlier versions carry the manual ones).
bool same_calibration_kit(const calibration_kit& a, const calibration_kit& b);
// Whether the stored calibration's recorded kit is the kit in force.
bool stored_calibration_kit_in_force();
// At start, once the settings are read: a stored calibration whose kit was never
// recorded (written before the kit was) counts as measured under the kit the settings
// hold, so that an upgrade keeps it; it is recorded so with the next save of those
// settings. Nothing is written here.
void take_unrecorded_calibration_kit();
// Whether a calibration is stored that a kit brings back: the last calibration file is
// there and the kit it was measured with is recorded. A calibration stored and not in
// force (another kit or sweep in force) is still the user's: what replaces it asks.
bool calibration_stored_under_a_kit();


// --- what a new calibration replaces -------------------------------------------------
// A new calibration, made (the standards, the full-band sequence, Ecal) or brought in (a
// calibration file, the electronic kit chosen), is stored over the last calibration: it
// replaces the calibration in force, which is stored too; else a stored one that its own
// kit and sweep bring back (calibration_stored_under_a_kit), in force or not; else none.
// The one rule every such path asks by: unless none, it asks first, and says which.
enum class calibration_replaced { none, stored, in_force };
calibration_replaced calibration_a_new_one_replaces();
