#pragma once
// The rule the sweep parameter dialogs share: the entry limits of the start and stop
// frequency, and what a changed sweep does to the calibration and the traces.

namespace measure_setup {

// Frequency entry rule of the start field (1..5999 MHz) and the stop field (2..6000 MHz):
// clamps the edited value and keeps the other at least 1 MHz away. Returns true when
// the edited value was out of range (the dialog reports it).
bool apply_start_entry(double value, double* start, double* stop);
bool apply_stop_entry(double value, double* start, double* stop);

// Writes a changed sweep into the signal settings and switches the calibration off
// (flags cleared, raw calibration data and every trace page zeroed). Returns true when
// start, stop or points index differed from the stored sweep.
bool apply_sweep_change(double start, double stop, int points_index);

} // namespace measure_setup
