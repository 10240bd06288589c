#pragma once
// The stored full-band calibration taken into force from its two kit files.

// --- stored full-band calibration ----------------------------------------------------
// Each reads its file, checks it (point count 1..2044 for T and 1..1536 for X, a grid
// inside the 1..6000 MHz band with its stop above its start, every data line complete
// and numeric, a sweep range whose part inside the file's grid is still a sweep the
// settings keep, stored_sweep_ok) and only then narrows the
// sweep range of the signal settings into the file's grid, stores the module identity
// and resamples the file onto the current point count: T1..T3 (T file) or the raw
// open/short/load sweeps and X1..X3 (X file), each standard as resample_standard
// re-derives one: its phase the short way round between file points, its level (magnitude
// with the gain taken out) interpolated whole, its gain never splined across a step.
// False, with nothing changed, when the file is missing or refused.
bool load_ecal_data_t();
bool load_ecal_data_x();
// Reads and checks both files before it changes anything; when both are good and cover
// one grid (they are written as a pair), narrows the sweep range into it, takes over
// both and computes A, B, C (calculate_abc(1)). False, with nothing changed, when either
// file is missing or bad, the two grids differ or the two were not written together
// (their stamps differ); also false, with everything put back,
// when the standards of the files do not determine terms the calibration data rule
// takes.
bool load_ecal_data();
