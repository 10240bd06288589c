#pragma once
// The stored full-band calibration taken into force from its two kit files.
#include <vector>

// --- stored full-band calibration ----------------------------------------------------
// Reads and checks both files before it changes anything: each (point count 1..2044 for
// T and 1..1536 for X, a grid inside the 1..6000 MHz band with its stop above its start,
// every data line complete and numeric, a sweep range whose part inside the file's grid
// is still a sweep the settings keep, stored_sweep_ok), and that they are one pair (one
// grid, written together: their stamps the same). Only then narrows the sweep range of
// the signal settings into the grid, stores the module identity and resamples both
// files onto the current point count: T1..T3 (T file; each by its modulus and its phase
// the short way round, so that a kit's open and short stay on the unit circle between
// file points), the raw open/short/load sweeps and X1..X3 (X file), each standard as
// resample_standard re-derives one: its phase the short way round between file points,
// its level (magnitude with the gain taken out) interpolated whole, its gain never
// splined across a step. Then solves A, B, C from the measured standards (X1..X3 from
// the raw sweeps) against the kit model the T file holds, never the manual kit's phases
// in force: the same two files give the same terms. False, with nothing changed, when either file is missing or bad,
// the two grids differ or the two were not written together; also false, with
// everything put back, when the standards of the files do not determine terms the
// calibration data rule takes.
bool load_ecal_data();

// The standards of the stored kit (T) file at n points from start to stop (MHz), as
// load_ecal_data takes them: 6 columns of n (real and imaginary of the open, short and
// load). The calibration stored under the electronic kit was solved against them. False
// when the file is missing or refused, or its grid does not reach the sweep.
bool stored_kit_standards(double start, double stop, int n, std::vector<double>* kit);
